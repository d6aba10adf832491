import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brisko

// Body of the statistics screen: the choice, then QSOs per band and mode,
// per month and UTC hour, and the entities (per band, and the list). The
// figures are TStatistikCtrl's; the sections stack on narrow screens and
// sit two side by side from 900 px.
Rectangle {
    id: schirm
    objectName: "rectStatistik"
    color: Stil.flaeche

    readonly property var st: TStatistikCtrl
    readonly property real rand: width < 480 ? 8 : 12
    readonly property bool zweiSpalten: width >= 900
    // The keys go to the screen when it opens: Tab walks its controls.
    function fokusHolen() {
        auswahl.fokusHolen()
    }
    Component.onCompleted: Qt.callLater(fokusHolen) // qmllint disable type
    onVisibleChanged: if (visible) Qt.callLater(fokusHolen) // qmllint disable type
    // A control reached with Tab scrolls into view.
    readonly property Item fokus: Window.activeFocusItem
    onFokusChanged: {
        let i = fokus
        while (i && i !== spalte)
            i = i.parent
        if (!i)
            return
        const y = fokus.mapToItem(flStatistik.contentItem, 0, 0).y
        if (y < flStatistik.contentY)
            flStatistik.contentY = Math.max(0, y - rand)
        else if (y + fokus.height > flStatistik.contentY + flStatistik.height)
            flStatistik.contentY = Math.min(flStatistik.contentHeight - flStatistik.height,
                                            y + fokus.height + rand - flStatistik.height)
    }

    Flickable {
        id: flStatistik
        objectName: "flStatistik"
        anchors.fill: parent
        contentWidth: width
        contentHeight: spalte.height + 2 * schirm.rand
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: spalte
            x: schirm.rand
            y: schirm.rand
            width: flStatistik.width - 2 * schirm.rand
            spacing: schirm.rand

            StatistikAbschnitt {
                width: parent.width
                titel: "Auswahl"
                StatistikAuswahl {
                    id: auswahl
                    width: parent.width
                }
                Label {
                    objectName: "lStatistikZusammenfassung"
                    width: parent.width
                    text: schirm.st.zusammenfassung
                    font.pixelSize: Math.round(Stil.basis * Stil.faktorKopf)
                    color: Stil.text
                    wrapMode: Text.Wrap
                }
            }

            GridLayout {
                width: parent.width
                columns: schirm.zweiSpalten ? 2 : 1
                columnSpacing: schirm.rand
                rowSpacing: schirm.rand
                visible: schirm.st.bereit && schirm.st.lesbar

                StatistikAbschnitt {
                    objectName: "abschnittBaender"
                    titel: "QSOs je Band"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    BalkenDiagramm {
                        width: parent.width
                        werte: schirm.st.baender
                    }
                }
                StatistikAbschnitt {
                    objectName: "abschnittModi"
                    titel: "QSOs je Betriebsart"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    BalkenDiagramm {
                        width: parent.width
                        werte: schirm.st.modi
                    }
                }
                StatistikAbschnitt {
                    objectName: "abschnittMonate"
                    titel: "QSOs je Monat"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    SaeulenDiagramm {
                        width: parent.width
                        werte: schirm.st.monate
                    }
                    Label {
                        objectName: "lOhneDatum"
                        visible: schirm.st.ohneDatum > 0
                        text: "ohne Datum: " + schirm.st.ohneDatum
                        color: Stil.nebenText
                    }
                }
                StatistikAbschnitt {
                    objectName: "abschnittStunden"
                    titel: "QSOs je Stunde (UTC)"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    SaeulenDiagramm {
                        id: stunden
                        width: parent.width
                        werte: schirm.st.stunden
                        // The whole day fits from 360 px wide.
                        mindestBreite: 12
                        // Every hour where there is room, else every third.
                        schritt: width / 24 >= 22 ? 1 : 3
                    }
                    Label {
                        objectName: "lOhneZeit"
                        visible: schirm.st.ohneZeit > 0
                        text: "ohne Zeit: " + schirm.st.ohneZeit
                        color: Stil.nebenText
                    }
                }
                StatistikAbschnitt {
                    objectName: "abschnittLaenderJeBand"
                    titel: !schirm.st.laenderDa ? "Länder je Band"
                           : schirm.st.laenderAnzahl === 1 ? "Länder je Band (1 Land)"
                           : "Länder je Band (" + schirm.st.laenderAnzahl + " Länder)"
                    // The whole width: every band's column fits side by side.
                    Layout.columnSpan: schirm.zweiSpalten ? 2 : 1
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    Label {
                        objectName: "lLaenderHinweis"
                        visible: !schirm.st.laenderDa
                        width: parent.width
                        text: schirm.st.laenderHinweis
                        color: Stil.nebenText
                        wrapMode: Text.Wrap
                    }
                    LaenderMatrix {
                        visible: schirm.st.laenderDa
                        width: parent.width
                        height: implicitHeight
                        modell: schirm.st.laender
                    }
                    Label {
                        objectName: "lOhneLand"
                        visible: schirm.st.laenderDa && schirm.st.ohneLand > 0
                        text: "ohne Land: " + schirm.st.ohneLand
                        color: Stil.nebenText
                    }
                }
                StatistikAbschnitt {
                    objectName: "abschnittLaender"
                    titel: "Gearbeitete Länder"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    visible: schirm.st.laenderDa
                    LaenderListe {
                        width: parent.width
                        modell: schirm.st.laender
                        onGewaehlt: (row) => schirm.st.zeigeLand(row)
                    }
                }
            }
        }
    }
}
