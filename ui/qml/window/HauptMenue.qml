import QtQuick
import QtQuick.Controls
import Brisko

// The main menu (PanelMenue): title picture, grouped entries; the selected
// row marks the open screen.
Item {
    id: panel
    objectName: "PanelMenue"
    // All menu rows together: headers 60, entries 54.
    readonly property real zeilenHoehe: {
        let summe = 0
        for (const z of Thauptwin.menueZeilen)
            summe += zeileHoehe(z.kopf)
        return summe
    }
    function zeileHoehe(kopf) {
        return Math.round((kopf ? 60 : 54) * Stil.schriftFaktor)
    }
    // The keys go to the marked row (else the first entry) when the menu drawer opens.
    function fokusHolen() {
        const z = liste.currentItem && liste.currentItem.enabled ? liste.currentItem : null
        if (z) {
            z.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        for (let i = 0; i < liste.count; ++i) {
            const k = liste.itemAtIndex(i)
            if (k && k.enabled) {
                k.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }

    Rectangle {
        objectName: "RectMenue"
        anchors.fill: parent
        color: Stil.seitenFlaeche
    }
    Rectangle {
        id: rectmenueTop
        objectName: "rectmenueTop"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 44
        color: Stil.toolbarFarbe
        visible: Thauptwin.rectmenueTopSichtbar
    }
    Item {
        id: kopf
        objectName: "LayoutTRVKopf"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: rectmenueTop.visible ? rectmenueTop.bottom : parent.top
        anchors.topMargin: Thauptwin.LayoutTRVKopfObenAbstand
        // The picture gives way so that every menu row fits below it.
        readonly property real platz: panel.height - y - panel.zeilenHoehe
        height: visible ? Math.max(100, Math.min(193, platz)) : 0
        visible: Thauptwin.LayoutTRVKopfSichtbar
        SvgIcon {
            objectName: "imgTRVKopfSchmalWin"
            name: "brisko"
            height: Math.min(160, kopf.height - 20)
            width: Math.round(height * 172 / 160)
            anchors.centerIn: parent
        }
    }
    ListView {
        id: liste
        objectName: "ListViewHauptmenue"
        anchors.top: kopf.visible ? kopf.bottom : (rectmenueTop.visible ? rectmenueTop.bottom : parent.top)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: Thauptwin.menueZeilen
        Accessible.role: Accessible.List
        Accessible.name: "Hauptmenü"
        currentIndex: Thauptwin.menueAuswahl
        delegate: ItemDelegate {
            id: zeile
            required property var modelData
            required property int index
            objectName: "menue_" + modelData.text
            width: ListView.view.width
            // As zeilenHoehe counts them. Delegates see this file's ids at run time;
            // Qt 6.4's qmllint does not resolve them here.
            height: panel.zeileHoehe(modelData.kopf) // qmllint disable unqualified
            enabled: !modelData.kopf
            // An entry says where it leads; a group caption (disabled) is its text.
            Accessible.name: modelData.kopf ? modelData.text : "Menü: " + modelData.text
            highlighted: ListView.isCurrentItem && !modelData.kopf
            leftPadding: 10
            rightPadding: 10
            font.capitalization: Font.MixedCase
            contentItem: Item {
                SvgIcon {
                    name: zeile.modelData.bild
                    visible: !zeile.modelData.kopf
                    width: 28
                    height: 28
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    x: zeile.modelData.kopf ? 0 : 44
                    width: parent.width - x
                    anchors.verticalCenter: zeile.modelData.kopf ? undefined : parent.verticalCenter
                    anchors.bottom: zeile.modelData.kopf ? parent.bottom : undefined
                    anchors.bottomMargin: 6
                    text: zeile.modelData.text
                    // The row carries the name.
                    Accessible.ignored: true
                    font.pixelSize: Math.round(Stil.basis * Stil.faktorMenue)
                    font.bold: zeile.modelData.kopf
                    color: zeile.modelData.kopf ? Stil.menueKopfFarbe : Stil.menueText
                    elide: Text.ElideNone
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
            }
            onClicked: Thauptwin.ListViewHauptmenueItemClick(modelData.tag)
            // Reached by Tab; Enter or Space opens the screen.
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
    }
    Rectangle {
        objectName: "lineMenueRechts"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: Stil.linienFarbe
        visible: Thauptwin.lineMenueRechtsSichtbar && !Thauptwin.menueImDrawer
    }
}
