import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brisko

// The QSO entry screen (LayoutQSOEingabe): page header, the three entry pages
// and the summary below them. The rules live in TQSOEingabe; the sizes
// follow the content area this item fills.
Item {
    id: screen
    objectName: "LayoutQSOEingabe"

    required property TQSOEingabe eingabe
    // The radio and the rotator; without them (null) their parts stay hidden.
    property TFunkgeraetCtrl funk: null
    // Content area the pickers' boxes cover (defaults to this screen).
    property Item inhalt: screen
    // The QSO view of the logbook list borrows the body; its pages collapse.
    property bool qsoAnsichtOffen: false
    readonly property EinstellungenDrawer einstellungen: drawer
    // The settings drawer follows this flag and reports its own changes.
    property bool einstellungenOffen: false
    signal einstellungenOffenGeaendert(bool offen)
    onEinstellungenOffenChanged: einstellungenOffen ? drawer.open() : drawer.close()
    readonly property alias body: rectQSOEingabe

    readonly property real basis: Stil.basis
    readonly property real cw: width
    readonly property real ch: height
    readonly property real p: 15
    readonly property real spaltenBreite: spalte.width
    readonly property bool breit: cw > 500
    readonly property bool zweiSpalten: cw > 700
    readonly property real wFeld: breit ? 0.8 * cw : cw - 15
    // Below 400 the summary gives way to the fields, except in change mode.
    readonly property bool niedrig: ch < 400 && !eingabe.aendernqso
    // Four rows of fields and the margins between them.
    readonly property real seitenHoehe: 5 * p + 4 * Stil.feldHoehe
    readonly property real boxBreite: breit ? wFeld - 2 * p : cw - 2 * p
    readonly property TAppComboBoxTabelle pk: eingabe.picker

    // Every picker, including those of the own-data and export screens,
    // writes at 1.3 × base like the entry edits.
    function pickerSchrift() {
        for (var c of [pk.comboeditFreq, pk.comboeditMode, pk.comboeditRSTs, pk.comboeditDatum,
                       pk.comboeditUTC, pk.comboeditLoc, pk.comboeditDok, pk.comboeditRSTr,
                       pk.comboeditMeinCall, pk.comboeditMeinLoc, pk.comboeditExportVon,
                       pk.comboeditExportBis])
            c.fontSize = basis * 1.3
    }
    Component.onCompleted: pickerSchrift()
    onBasisChanged: pickerSchrift()

    // Focus that moves into a dialog or drawer is not a leave of the field
    // (the field gets it back when the dialog closes); anything else is.
    function imOverlay(item) {
        for (var i = item; i; i = i.parent)
            if (i === Overlay.overlay)
                return true
        return false
    }
    function verlassen(feld, aktion) {
        // Qt.callLater is a method; Qt 6.4's qmllint types it as a plain property.
        Qt.callLater(function() { // qmllint disable type
            var a = screen.Window.activeFocusItem
            if (feld.activeFocus || (a && imOverlay(a)))
                return
            aktion()
        })
    }

    // A suggestion taken: typing goes on at the end of the call.
    function vorschlagNehmen(nr) {
        eingabe.VorschlagNehmen(nr)
        eCall.cursorPosition = eCall.length
    }

    function feld(name) {
        switch (name) {
        case "eCall": return eCall
        case "eName": return eName
        case "eQTH": return eQTH
        case "MemoBemerkung": return memo
        }
        return null
    }

    // A field asked for while a dialog or drawer holds the keys gets the
    // focus once that has closed, so typing goes on where the rules said.
    property string fokusWartet: ""
    function fokusAnwenden(name) {
        var a = screen.Window.activeFocusItem
        if (a && imOverlay(a)) {
            fokusWartet = name
            return
        }
        fokusWartet = ""
        // Only into a field of the open page.
        if (!screen.visible)
            return
        if (name.startsWith("comboedit")) {
            var c = screen.pk[name]
            if (c && c.enabled)
                c.setFocus()
            return
        }
        var f = screen.feld(name)
        if (f && f.enabled)
            f.forceActiveFocus()
    }
    function fokusNachholen() {
        if (fokusWartet !== "")
            fokusAnwenden(fokusWartet)
    }
    Connections {
        target: screen.Window.window
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() {
            if (screen.fokusWartet !== "")
                // Qt.callLater is a method; Qt 6.4's qmllint types it as a plain property.
                Qt.callLater(screen.fokusNachholen) // qmllint disable type
        }
    }

    Connections {
        target: screen.eingabe
        function onFokusSetzen(name) { screen.fokusAnwenden(name) }
        function onFokusNehmen() {
            for (var f of [eCall, eName, eQTH, memo])
                if (f.activeFocus)
                    f.focus = false
        }
        function onSeiteChanged() { liste.contentY = 0 }
        function onEinstellungenSchliessen() { drawer.close() }
    }

    // ---- header ----
    Item {
        id: layoutQSOEingabeTop
        objectName: "layoutQSOEingabeTop"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: screen.qsoAnsichtOffen ? 0 : Math.round((screen.zweiSpalten ? 50 : 40) * Stil.schriftFaktor)
        visible: !screen.qsoAnsichtOffen
        readonly property real titelSchrift: screen.cw <= 500 ? 1.3 : (screen.cw <= 700 ? 1.6 : 1.8)
        readonly property real labelSchrift: screen.cw <= 500 ? 0.8 : (screen.cw <= 700 ? 1.2 : 1.4)
        readonly property real labelRand: screen.cw <= 500 ? 0 : 10

        Rectangle {
            id: rectQSOEingabeTop
            objectName: "rectQSOEingabeTop"
            anchors.fill: parent
            color: Stil.seitenFarben[screen.eingabe.seitenFarbIndex]
            border.width: 0
        }
        Item {
            id: layoutqsoeingabeTopInner
            objectName: "layoutqsoeingabeTopInner"
            anchors.fill: parent
            anchors.leftMargin: screen.breit ? 0.1 * screen.cw + screen.p + 2 : screen.p + 2
            anchors.rightMargin: anchors.leftMargin

            PfeilSymbol {
                id: imgqsozurueck
                objectName: "imgqsozurueck"
                links: true
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 17; height: 40
            }
            Label {
                id: lqsozurueck
                objectName: "lqsozurueck"
                anchors.left: imgqsozurueck.right
                anchors.leftMargin: layoutQSOEingabeTop.labelRand
                anchors.verticalCenter: parent.verticalCenter
                text: screen.eingabe.lqsozurueck
                Accessible.ignored: true
                color: Stil.kopfText
                wrapMode: Text.NoWrap
                font.pixelSize: Math.max(Stil.kleinsteSchrift, screen.basis * layoutQSOEingabeTop.labelSchrift)
            }
            Label {
                id: lQSOEingabeTop
                objectName: "lQSOEingabeTop"
                anchors.left: lqsozurueck.right
                anchors.right: lqsoweiter.left
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: screen.eingabe.seitenTitel
                color: Stil.kopfText
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                font.bold: true
                font.pixelSize: screen.basis * layoutQSOEingabeTop.titelSchrift
            }
            Label {
                id: lqsoweiter
                objectName: "lqsoweiter"
                anchors.right: imgqsoweiter.left
                anchors.rightMargin: layoutQSOEingabeTop.labelRand
                anchors.verticalCenter: parent.verticalCenter
                text: screen.eingabe.lqsoweiter
                Accessible.ignored: true
                color: Stil.kopfText
                wrapMode: Text.NoWrap
                font.pixelSize: Math.max(Stil.kleinsteSchrift, screen.basis * layoutQSOEingabeTop.labelSchrift)
            }
            PfeilSymbol {
                id: imgqsoweiter
                objectName: "imgqsoweiter"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 20; height: 40
            }
            // Arrow and label of a side are one touch target, the bar's full height.
            Item {
                objectName: "tippqsozurueck"
                anchors.left: imgqsozurueck.left
                anchors.right: lqsozurueck.right
                height: parent.height
                Accessible.role: Accessible.Button
                Accessible.name: "Zurück zu: " + screen.eingabe.lqsozurueck
                Accessible.onPressAction: screen.eingabe.lqsozurueckClick()
                TapHandler { onTapped: screen.eingabe.lqsozurueckClick() }
                activeFocusOnTab: true
                Keys.onSpacePressed: screen.eingabe.lqsozurueckClick()
                Keys.onReturnPressed: screen.eingabe.lqsozurueckClick()
                Keys.onEnterPressed: screen.eingabe.lqsozurueckClick()
            }
            Item {
                objectName: "tippqsoweiter"
                anchors.left: lqsoweiter.left
                anchors.right: imgqsoweiter.right
                height: parent.height
                Accessible.role: Accessible.Button
                Accessible.name: "Weiter zu: " + screen.eingabe.lqsoweiter
                Accessible.onPressAction: screen.eingabe.lqsoweiterClick()
                TapHandler { onTapped: screen.eingabe.lqsoweiterClick() }
                activeFocusOnTab: true
                Keys.onSpacePressed: screen.eingabe.lqsoweiterClick()
                Keys.onReturnPressed: screen.eingabe.lqsoweiterClick()
                Keys.onEnterPressed: screen.eingabe.lqsoweiterClick()
            }
        }
    }

    // ---- body ----
    Rectangle {
        id: rectQSOEingabe
        objectName: "RectQSOEingabe"
        // Lent to the QSO view it fills its new parent from the top.
        anchors.top: parent === screen ? layoutQSOEingabeTop.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: Stil.flaeche

        Flickable {
            id: liste
            objectName: "ListboxQSOEingabe"
            anchors.fill: parent
            contentWidth: width
            contentHeight: spalte.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: !screen.eingabe.BriskoAnsicht
            ScrollBar.vertical: ScrollBar { visible: !screen.eingabe.BriskoAnsicht }

            Column {
                id: spalte
                width: liste.width

                // --- page QSO-DATEN ---
                Seite {
                    id: liQSOQSODaten
                    schirm: screen
                    objectName: "liQSOQSODaten"
                    offen: screen.eingabe.seite === TQSOEingabe.SeiteDaten && !screen.qsoAnsichtOffen
                    FeldSeite {
                        schirm: screen
                        objectName: "LayoutQSODaten"

                        FeldHost {
                            id: layoutCall
                            objectName: "LayoutCall"
                            Layout.columnSpan: 3
                            Layout.fillWidth: true
                            // The suggestions lie over the fields below.
                            z: 1
                            EntryEdit {
                                id: eCall
                                objectName: "eCall"
                                placeholderText: "Call der Gegenstation"
                                Accessible.name: placeholderText
                                // The hint lines around the field, read with it. Qt puts the
                                // placeholder here when a screen reader connects; the focus term
                                // sets the hints again on entering the field.
                                Accessible.description: screen.saetze(screen.eingabe.stationsZeile, screen.eingabe.rufHinweis,
                                                                      screen.eingabe.landHinweis) + (activeFocus ? "" : "")
                                basis: screen.basis
                                inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
                                wert: screen.eingabe.eCall
                                // The typed call never runs under the station line.
                                rightPadding: lStationsZeile.visible ? lStationsZeile.width + 10 : 6
                                onBearbeitet: function(text) { screen.eingabe.eCall = text }
                                onEingegeben: screen.eingabe.eCallReturn()
                                onVerlassen: screen.verlassen(eCall, screen.eingabe.eCallVerlassen)
                                onAltZiffer: function(ziffer) { screen.vorschlagNehmen(ziffer - 1) }
                            }
                            // Who the station is, inside the call field on the right:
                            // one line where there is room, two on a narrow screen.
                            Label {
                                id: lStationsZeile
                                objectName: "lStationsZeile"
                                anchors.right: parent.right
                                anchors.rightMargin: 6
                                anchors.verticalCenter: parent.verticalCenter
                                // Measured apart: a wrapping label's own implicit width follows its width.
                                width: Math.min(Math.ceil(stationsMass.advanceWidth) + 2, 0.6 * layoutCall.width)
                                visible: text !== ""
                                // A line breaks only between its parts, never inside "≈ 9.156 km".
                                text: screen.eingabe.stationsZeile.split(" \u00B7 ")
                                      .map(t => t.replace(/ /g, "\u00A0")).join(" \u00B7 ")
                                color: Stil.nebenText
                                font.pixelSize: Math.max(Stil.kleinsteSchrift, screen.basis * 0.9)
                                horizontalAlignment: Text.AlignRight
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                TextMetrics {
                                    id: stationsMass
                                    font: lStationsZeile.font
                                    text: lStationsZeile.text
                                }
                            }
                            // Call suggestions while the call is typed: chips over the
                            // space below the field; a tap takes one, so does Alt+1 ... Alt+6.
                            Rectangle {
                                id: rufVorschlaege
                                objectName: "rufVorschlaege"
                                y: parent.height
                                width: parent.width
                                height: chips.height + 8
                                // The page's grey, so the fields below do not show between the chips.
                                color: Stil.eingabeSeite
                                visible: eCall.activeFocus && screen.eingabe.rufVorschlaege.length > 0
                                Flow {
                                id: chips
                                y: 4
                                width: parent.width
                                spacing: 6
                                Repeater {
                                    objectName: "rufVorschlagListe"
                                    model: screen.eingabe.rufVorschlaege
                                    Rectangle {
                                        id: chip
                                        required property int index
                                        required property string modelData
                                        objectName: "rufVorschlag" + index
                                        Accessible.role: Accessible.Button
                                        Accessible.name: "Vorschlag übernehmen: " + modelData
                                        // Delegates see this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                                        Accessible.onPressAction: screen.vorschlagNehmen(chip.index) // qmllint disable unqualified
                                        width: Math.max(Stil.kleinstesZiel, chipText.implicitWidth + 24)
                                        height: Stil.kleinstesZiel
                                        radius: height / 2
                                        color: Stil.vorschlagFlaeche
                                        border.color: Stil.vorschlagRahmen
                                        Label {
                                            id: chipText
                                            anchors.centerIn: parent
                                            text: chip.modelData
                                            Accessible.ignored: true
                                            color: Stil.vorschlagText
                                            font.bold: true
                                            // Delegates see this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                                            font.pixelSize: Math.max(Stil.kleinsteSchrift, screen.basis * 1.1) // qmllint disable unqualified
                                        }
                                        // Delegates see this file's ids at run time; Qt 6.4's qmllint does not resolve them here.
                                        TapHandler { onTapped: screen.vorschlagNehmen(chip.index) } // qmllint disable unqualified
                                    }
                                }
                                }
                            }
                        }
                        PickerFeld { inhalt: screen.inhalt; objectName: "LayoutFreq"; picker: screen.pk.comboeditFreq }
                        PickerFeld { inhalt: screen.inhalt; objectName: "LayoutMode"; picker: screen.pk.comboeditMode }
                        PickerFeld { inhalt: screen.inhalt; objectName: "LayoutRsts"; picker: screen.pk.comboeditRSTs }
                        PickerFeld {
                            inhalt: screen.inhalt
                            objectName: "LayoutDatum"
                            Layout.columnSpan: 2
                            picker: screen.pk.comboeditDatum
                        }
                        PickerFeld { inhalt: screen.inhalt; objectName: "LayoutUTC"; picker: screen.pk.comboeditUTC }
                        RowLayout {
                            Layout.columnSpan: 3
                            Layout.fillWidth: true
                            // The hint coming and going must not resize the columns above.
                            Layout.minimumWidth: 0
                            Layout.preferredWidth: 0
                            spacing: screen.p
                            CheckBox {
                                id: cbUTC
                                objectName: "cbUTC"
                                // The box, not the control's padding, lines up with the fields.
                                Layout.leftMargin: -6
                                Layout.preferredHeight: Stil.feldHoehe
                                text: "UTC einsetzen"
                                Accessible.name: text
                                font.pixelSize: screen.basis * 1.1
                                // Reached by Tab; a click leaves the focus in the field.
                                focusPolicy: Qt.TabFocus
                                checked: screen.eingabe.cbUTC
                                onToggled: screen.eingabe.cbUTC = checked
                            }
                            AntenneDrehen {
                                Layout.preferredHeight: Stil.feldHoehe
                                funk: screen.funk
                                basis: screen.basis
                            }
                            // The radio's state where the hint goes while there is none.
                            Label {
                                objectName: "lFunkgeraetEingabe"
                                Layout.fillWidth: true
                                Layout.preferredHeight: Stil.feldHoehe
                                visible: !lRufHinweis.visible && screen.funk !== null
                                         && screen.funk.funkgeraetGesetzt && screen.funk.uebernehmen
                                text: screen.funk ? screen.funk.zustandText : ""
                                color: screen.funk && screen.funk.zustandFehler ? Stil.warnText : Stil.nebenText
                                font.pixelSize: Math.max(Stil.kleinsteSchrift, screen.basis * 0.9)
                                horizontalAlignment: Text.AlignRight
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                            // Worked-before hint: in the free space right of the check
                            // box, so no field moves; two lines at most on a narrow screen.
                            // Below it, from the log's countries: "Neues Land!" or
                            // "Neues Band für …", and "Name, QTH aus dem Logbuch".
                            Label {
                                id: lRufHinweis
                                objectName: "lRufHinweis"
                                Layout.fillWidth: true
                                Layout.preferredHeight: Stil.feldHoehe
                                readonly property bool zweiterHinweis: lLandHinweis.text !== ""
                                visible: text !== "" || zweiterHinweis
                                text: screen.eingabe.rufHinweis
                                color: screen.eingabe.rufHinweisDupe ? Stil.warnText : Stil.nebenText
                                font.bold: screen.eingabe.rufHinweisDupe
                                font.pixelSize: screen.basis
                                horizontalAlignment: Text.AlignRight
                                verticalAlignment: Text.AlignVCenter
                                // Two lines of 20 px each when both hints are there.
                                bottomPadding: zweiterHinweis ? lLandHinweis.height : 0
                                wrapMode: Text.WordWrap
                                maximumLineCount: zweiterHinweis ? 1 : 2
                                elide: Text.ElideRight
                                Label {
                                    id: lLandHinweis
                                    objectName: "lLandHinweis"
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.bottom: parent.bottom
                                    height: Math.round(20 * Stil.schriftFaktor)
                                    verticalAlignment: Text.AlignVCenter
                                    text: screen.eingabe.landHinweis
                                    color: screen.eingabe.landHinweisNeu ? Stil.warnText : Stil.nebenText
                                    font.bold: screen.eingabe.landHinweisNeu
                                    font.pixelSize: screen.basis
                                    horizontalAlignment: Text.AlignRight
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                            }
                        }
                    }
                }

                // --- page GEGENSTATION ---
                Seite {
                    id: liQSOGegenstation
                    schirm: screen
                    objectName: "liQSOGegenstation"
                    offen: screen.eingabe.seite === TQSOEingabe.SeiteGegen && !screen.qsoAnsichtOffen
                    FeldSeite {
                        schirm: screen
                        objectName: "LayoutGegenstation"

                        FeldHost {
                            objectName: "LayoutName"
                            Layout.columnSpan: 3
                            Layout.fillWidth: true
                            EntryEdit {
                                id: eName
                                objectName: "eName"
                                placeholderText: "Name"
                                Accessible.name: "Name der Gegenstation"
                                basis: screen.basis
                                wert: screen.eingabe.eName
                                onBearbeitet: function(text) { screen.eingabe.eName = text }
                                onEingegeben: screen.eingabe.eNameReturn()
                                onVerlassen: screen.verlassen(eName, screen.eingabe.eCallExit)
                            }
                        }
                        FeldHost {
                            objectName: "LayoutQTH"
                            Layout.columnSpan: 3
                            Layout.fillWidth: true
                            EntryEdit {
                                id: eQTH
                                objectName: "eQTH"
                                placeholderText: "QTH"
                                Accessible.name: "QTH der Gegenstation"
                                basis: screen.basis
                                wert: screen.eingabe.eQTH
                                onBearbeitet: function(text) { screen.eingabe.eQTH = text }
                                onEingegeben: screen.eingabe.eQTHReturn()
                                onVerlassen: screen.verlassen(eQTH, screen.eingabe.eCallExit)
                            }
                        }
                        PickerFeld { inhalt: screen.inhalt; objectName: "LayoutRSTr"; picker: screen.pk.comboeditRSTr }
                        PickerFeld { inhalt: screen.inhalt; objectName: "LayoutLoc"; picker: screen.pk.comboeditLoc }
                        PickerFeld { inhalt: screen.inhalt; objectName: "LayoutDOK"; picker: screen.pk.comboeditDok }
                    }
                }

                // --- page BEMERKUNGEN ---
                Seite {
                    id: liQSOBemerkung
                    schirm: screen
                    objectName: "liQSOBemerkung"
                    offen: screen.eingabe.seite === TQSOEingabe.SeiteBem && !screen.qsoAnsichtOffen
                    Item {
                        objectName: "LayoutBemerkung"
                        width: screen.wFeld
                        height: screen.seitenHoehe
                        anchors.horizontalCenter: screen.breit ? parent.horizontalCenter : undefined
                        Rectangle {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.topMargin: 10
                            anchors.rightMargin: 10
                            anchors.bottomMargin: 20
                            color: Stil.feldFlaeche
                            border.color: Stil.feldRahmen
                            ScrollView {
                                anchors.fill: parent
                                anchors.margins: 2
                                TextArea {
                                    id: memo
                                    objectName: "MemoBemerkung"
                                    Accessible.name: "Bemerkungen zum QSO"
                                    wrapMode: TextEdit.Wrap
                                    background: null
                                    font.pixelSize: screen.basis * 1.3
                                    Component.onCompleted: text = screen.eingabe.MemoBemerkung
                                    onTextChanged: if (activeFocus) screen.eingabe.MemoBemerkung = text
                                    onActiveFocusChanged: activeFocus ? screen.eingabe.MemoBemerkungEnter()
                                                                      : screen.verlassen(memo, screen.eingabe.MemoBemerkungExit)
                                    FeldAuswahl { feld: memo }
                                    // Enter ends the remark instead of adding a line.
                                    Keys.onReturnPressed: focus = false
                                    Keys.onEnterPressed: focus = false
                                    // Tab leaves the text (it holds no tab characters) as in every other field.
                                    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                                    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                                    Connections {
                                        target: screen.eingabe
                                        function onFeldChanged() {
                                            if (memo.text !== screen.eingabe.MemoBemerkung)
                                                memo.text = screen.eingabe.MemoBemerkung
                                        }
                                    }
                                }
                            }
                            Label {
                                id: lhintbemerkung
                                objectName: "lhintbemerkung"
                                x: 12; y: 10
                                text: "Bemerkungen zum QSO eingeben"
                                Accessible.ignored: true
                                color: Stil.hinweisFarbe
                                visible: screen.eingabe.lhintbemerkungVisible && memo.length === 0
                                font.pixelSize: screen.basis * 1.3
                            }
                        }
                    }
                }

                // --- summary ---
                Item {
                    id: liQSOZFLinie
                    objectName: "liQSOZFLinie"
                    width: spalte.width
                    height: screen.niedrig ? 1 : Math.round(50 * Stil.schriftFaktor)
                    visible: !screen.niedrig
                    Rectangle {
                        anchors.fill: parent
                        anchors.leftMargin: 15
                        anchors.rightMargin: 15
                        color: Stil.feldFlaeche
                        Label {
                            id: lqsoansicht
                            objectName: "lqsoansicht"
                            anchors.centerIn: parent
                            text: screen.eingabe.lqsoansicht
                            font.bold: true
                            font.pixelSize: screen.basis * (screen.cw <= 500 ? 1.0 : (screen.cw <= 700 ? 1.2 : 1.4))
                        }
                    }
                }
                ZfBox {
                    id: liQSOZFQSODaten
                    schirm: screen
                    objectName: "liQSOZFQSODaten"
                    hoehe: 254
                    Item { id: boxQSODatenLinks; anchors.fill: parent; anchors.rightMargin: screen.zweiSpalten ? parent.width / 2 : 0 }
                    Item { id: boxQSODatenRechts; anchors.fill: parent; anchors.leftMargin: parent.width / 2; visible: screen.zweiSpalten }
                }
                ZfBox {
                    id: liQSOZFGegenstation
                    schirm: screen
                    objectName: "liQSOZFGegenstation"
                    hoehe: 240
                    eingeklappt: screen.zweiSpalten
                    Item { id: boxGegenstation; anchors.fill: parent }
                }
                ZfBox {
                    id: liQSOZFBemerkung
                    schirm: screen
                    objectName: "liQSOZFBemerkung"
                    hoehe: 138
                    Item { id: boxBemerkungLinks; anchors.fill: parent; anchors.rightMargin: screen.zweiSpalten ? parent.width / 2 : 0 }
                    Item { id: boxBemerkungRechts; anchors.fill: parent; anchors.leftMargin: parent.width / 2; visible: screen.zweiSpalten }
                }
                ZfBox {
                    id: liQSOZFEigDaten
                    schirm: screen
                    objectName: "liQSOZFEigDaten"
                    hoehe: 150
                    eingeklappt: screen.zweiSpalten
                    Item { id: boxEigDaten; anchors.fill: parent }
                }

                // --- picture row ---
                Item {
                    id: liQSOLogoUnten
                    objectName: "liQSOLogoUnten"
                    width: spalte.width
                    readonly property real summe: liQSOQSODaten.height + liQSOGegenstation.height
                                                  + liQSOBemerkung.height + liQSOZFLinie.height
                                                  + liQSOZFQSODaten.height + liQSOZFGegenstation.height
                                                  + liQSOZFBemerkung.height + liQSOZFEigDaten.height
                    readonly property bool klein: summe >= liste.height - 150
                    height: klein ? 20 : liste.height - summe
                    Logo {
                        objectName: "imgLogoUnten"
                        visible: !liQSOLogoUnten.klein
                        anchors.centerIn: parent
                        height: Math.min(liQSOLogoUnten.height, 250)
                    }
                }
            }
        }
    }

    // Primary layouts of the summary; the two-column arrangement moves the
    // Gegenstation and own-data ones into their neighbours' boxes.
    ZusammenfassungPrim {
        bearbeitbar: !screen.qsoAnsichtOffen
        id: layoutQSOZFQSODatenPrim
        objectName: "layoutQSOZFQSODatenPrim"
        parent: boxQSODatenLinks
        anchors.fill: parent
        anchors.rightMargin: screen.zweiSpalten ? 10 : 0
        basis: screen.basis
        titel: "QSO-Daten"
        zeilen: [["Call", screen.eingabe.zf.Call], ["Freq.(MHz)", screen.eingabe.zf.Freq],
                 ["Mode", screen.eingabe.zf.Mode], ["RSTs", screen.eingabe.zf.RSTs],
                 ["Datum", screen.eingabe.zf.Datum], ["UTC", screen.eingabe.zf.UTC]]
        onBearbeiten: screen.eingabe.SeiteQSODaten()
    }
    ZusammenfassungPrim {
        bearbeitbar: !screen.qsoAnsichtOffen
        id: layoutQSOZFGegenstationPrim
        objectName: "layoutQSOZFGegenstationPrim"
        parent: screen.zweiSpalten ? boxQSODatenRechts : boxGegenstation
        anchors.fill: parent
        anchors.leftMargin: screen.zweiSpalten ? 10 : 0
        basis: screen.basis
        titel: "Daten der Gegenstation"
        zeilen: [["Name", screen.eingabe.zf.Name], ["QTH", screen.eingabe.zf.QTH],
                 ["RSTr", screen.eingabe.zf.RSTr], ["Locator", screen.eingabe.zf.Loc],
                 ["DOK", screen.eingabe.zf.DOK], ["Land", screen.eingabe.zfLand]]
        onBearbeiten: screen.eingabe.SeiteGegenstation()
    }
    ZusammenfassungPrim {
        bearbeitbar: !screen.qsoAnsichtOffen
        id: layoutQSOZFBemerkungPrim
        objectName: "layoutQSOZFBemerkungPrim"
        parent: boxBemerkungLinks
        anchors.fill: parent
        anchors.rightMargin: screen.zweiSpalten ? 10 : 0
        basis: screen.basis
        titel: "Bemerkungen zum QSO"
        alsText: true
        textName: "lZFBemerkung"
        text: screen.eingabe.zf.Bemerkung
        onBearbeiten: screen.eingabe.SeiteBemerkungen()
    }
    ZusammenfassungPrim {
        bearbeitbar: !screen.qsoAnsichtOffen
        id: layoutQSOZFEigDatenPrim
        objectName: "layoutQSOZFEigDatenPrim"
        parent: screen.zweiSpalten ? boxBemerkungRechts : boxEigDaten
        anchors.fill: parent
        anchors.leftMargin: screen.zweiSpalten ? 10 : 0
        basis: screen.basis
        titel: "Eigene Angaben"
        zeilen: [["Operator-Call", screen.eingabe.zf.MeinCall], ["Locator", screen.eingabe.zf.MeinLoc]]
        onBearbeiten: screen.eingabe.liQSOEingabeOpWechselClick()
    }

    EinstellungenDrawer {
        id: drawer
        eingabe: screen.eingabe
        funk: screen.funk
        basis: screen.basis
        liste: liste
        onKompakt: screen.zeigeAnsichtBrisko()
        onOpened: screen.einstellungenOffenGeaendert(true)
        onClosed: screen.einstellungenOffenGeaendert(false)
        onVoll: screen.zeigeAnsichtInfo()
    }

    // Height of the main tool bar, added to the compact window's height.
    property real toolbarHoehe: 50

    // Compact view: a 600-wide window just high enough for the open page,
    // centred on the screen.
    function zeigeAnsichtBrisko() {
        eingabe.BriskoAnsicht = true
        drawer.close()
        var w = screen.Window.window
        if (!w)
            return
        var unten = Math.max(liQSOQSODaten.y + liQSOQSODaten.height,
                             liQSOGegenstation.y + liQSOGegenstation.height,
                             liQSOBemerkung.y + liQSOBemerkung.height)
        var r = screen.eingabe.KompaktFenster(Screen.width, Screen.height,
                                           layoutQSOEingabeTop.height + unten + toolbarHoehe + 30)
        w.showNormal()
        w.x = r.x
        w.y = r.y
        w.width = r.width
        w.height = r.height
    }
    function zeigeAnsichtInfo() {
        eingabe.BriskoAnsicht = false
        drawer.close()
        var w = screen.Window.window
        if (w)
            w.showMaximized()
    }

    // Texts that are there, as sentences of one description.
    function saetze(a: string, b: string, c: string): string {
        let t = a
        for (const s of [b, c]) {
            if (s !== "")
                t += (t !== "" ? ". " : "") + s
        }
        return t
    }

    component Seite: Rectangle {
        // The screen whose sizes it follows (inline components see no outer ids).
        required property var schirm
        property bool offen: false
        width: schirm.spaltenBreite
        height: offen ? schirm.seitenHoehe : 1
        color: Stil.eingabeSeite
        clip: true
        // Collapsed pages keep their fields out of the tab chain.
        enabled: offen
    }

    // The fields of an entry page: three equal columns, a field's height and
    // the page's margin apart.
    component FeldSeite: Item {
        id: feldSeite
        // The screen whose sizes it follows (inline components see no outer ids).
        required property var schirm
        default property alias felder: raster.data
        width: schirm.wFeld
        height: schirm.seitenHoehe
        // Centred on a wide screen, else flush left. A binding, not an anchor
        // that comes and goes: a dropped anchor leaves x where it was.
        x: schirm.breit ? (parent.width - width) / 2 : 0
        GridLayout {
            id: raster
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: feldSeite.schirm.p
            columns: 3
            columnSpacing: feldSeite.schirm.p
            rowSpacing: feldSeite.schirm.p
        }
    }

    // A picker in its field host, one column wide unless told otherwise.
    component PickerFeld: FeldHost {
        id: host
        required property TAppComboBox picker
        required property Item inhalt
        Layout.fillWidth: true
        AppComboBox { anchors.fill: parent; combo: host.picker; inhalt: host.inhalt }
    }

    component ZfBox: Item {
        id: box
        // The screen whose sizes it follows (inline components see no outer ids).
        required property var schirm
        property real hoehe
        property bool eingeklappt: false
        default property alias inhaltBox: weiss.data
        width: schirm.spaltenBreite
        height: schirm.niedrig || eingeklappt ? 1 : Math.round(hoehe * Stil.schriftFaktor)
        visible: !schirm.niedrig && !eingeklappt
        Rectangle {
            id: weiss
            x: (parent.width - width) / 2
            y: 15
            width: box.schirm.boxBreite
            height: parent.height - 15
            color: Stil.feldFlaeche
            border.color: Stil.feldRahmen
        }
    }
}
