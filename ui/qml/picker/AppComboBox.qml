import QtQuick
import QtQuick.Controls
import Brisko

// View of a TAppComboBox: the edit with its hint, the clear and drop-down
// buttons, the pop-up box (created on first use inside `inhalt`, the screen's
// content area) and the date/time popup. All rules live in the C++ object.
Item {
    id: root
    required property TAppComboBox combo
    // Content area that the pop-up box covers.
    property Item inhalt: null
    readonly property alias edit: edit
    readonly property Item box: boxObjekt
    property AppComboAuswahl boxObjekt: null
    readonly property real basisSchrift: Stil.basis
    // What a screen reader calls the field and its buttons.
    readonly property string zugangsName: root.combo.name

    objectName: root.combo.objectName
    implicitHeight: root.combo.editHeight
    visible: root.combo.editVisible
    enabled: root.combo.enabled

    function hinweise() {
        var h = Qt.ImhNoPredictiveText
        if (root.combo.textUpperCase)
            h |= Qt.ImhPreferUppercase
        switch (root.combo.keyboardType) {
        case TAppComboBox.TastaturURL: h |= Qt.ImhUrlCharactersOnly; break
        case TAppComboBox.TastaturZiffern: h |= Qt.ImhDigitsOnly; break
        case TAppComboBox.TastaturDezimal: h |= Qt.ImhFormattedNumbersOnly; break
        case TAppComboBox.TastaturZahlenUndZeichen: h |= Qt.ImhPreferNumbers; break
        case TAppComboBox.TastaturAlphabet: h |= Qt.ImhPreferLatin; break
        }
        return h
    }

    function imOverlay(item) {
        for (var i = item; i; i = i.parent)
            if (i === Overlay.overlay)
                return true
        return false
    }

    function erzeugeBox() {
        if (!boxObjekt) {
            var ziel = inhalt ? inhalt : root.Window.contentItem
            boxObjekt = auswahlKomponente.createObject(ziel, { combo: root.combo })
        }
    }

    Component {
        id: auswahlKomponente
        AppComboAuswahl {}
    }

    Label {
        id: lLabel
        objectName: "LLabel"
        anchors.fill: parent
        visible: root.combo.typ === 6
        text: root.combo.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        font.pixelSize: root.combo.fontSize > 0 ? root.combo.fontSize : root.basisSchrift
        Accessible.name: root.zugangsName + ": " + text
    }

    TextField {
        id: edit
        objectName: "Edit"
        visible: root.combo.typ !== 6
        anchors.left: parent.left
        anchors.leftMargin: 3
        anchors.right: btnClear.visible ? btnClear.left : (btn.visible ? btn.left : parent.right)
        anchors.rightMargin: btnClear.visible ? 2 : (btn.visible ? 3 : 0)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        topPadding: 0
        bottomPadding: 0
        leftPadding: 2
        verticalAlignment: TextInput.AlignVCenter
        background: null
        font.pixelSize: root.combo.fontSize > 0 ? root.combo.fontSize : root.basisSchrift
        inputMethodHints: root.hinweise()
        selectByMouse: true
        Accessible.name: root.zugangsName
        // Qt puts the (empty) placeholder here when a screen reader connects;
        // the focus term sets the hint again on entering the field.
        Accessible.description: (root.combo.hintVisible ? root.combo.hintText : "") + (activeFocus ? "" : "")
        Component.onCompleted: text = root.combo.text
        onTextEdited: root.combo.eingabe(text)
        onActiveFocusChanged: {
            if (activeFocus) {
                root.combo.fokusGeaendert(true)
                return
            }
            // Focus that moves into this picker's own box or date popup, or
            // into a dialog or drawer, is not a leave of the picker.
            if (root.combo.boxVisible || datumPicker.opened)
                return
            // Qt.callLater is a method; Qt 6.4's qmllint types it as a plain property.
            Qt.callLater(function() { // qmllint disable type
                var a = root.Window.activeFocusItem
                if (edit.activeFocus || root.combo.boxVisible || (a && root.imOverlay(a)))
                    return
                root.combo.fokusGeaendert(false)
            })
        }
        Keys.onReleased: function(event) {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                event.accepted = true
                if (auswahlRegel.enterDa) {
                    auswahlRegel.enterDa = false
                    root.combo.keyEnter()
                }
            }
        }
        Keys.onPressed: function(event) {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                auswahlRegel.enterDa = true
            } else if (event.key === Qt.Key_Escape && datumPicker.opened) {
                datumPicker.close()
                event.accepted = true
            } else if (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier)) {
                if (btn.visible)
                    root.combo.BtnMausDown()
                else
                    root.combo.DatumPickerOeffnen()
                event.accepted = true
            }
        }
        // A click or tap opens the date picker; entering by key does not.
        FeldAuswahl {
            id: auswahlRegel
            feld: edit
            onGeklickt: root.combo.DatumPickerOeffnen()
        }

        Label {
            id: lHint
            objectName: "lHint"
            anchors.fill: parent
            leftPadding: 5
            verticalAlignment: Text.AlignVCenter
            text: root.combo.hintText
            visible: root.combo.hintVisible
            Accessible.ignored: true
            color: Stil.hinweisFarbe
            elide: Text.ElideRight
            font.pixelSize: root.combo.fontSize > 0 ? root.combo.fontSize : root.basisSchrift * 0.9
        }
    }

    ToolButton {
        id: btnClear
        objectName: "BtnClear"
        anchors.right: btn.visible ? btn.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Stil.kleinstesZiel
        height: Math.max(parent.height, Stil.kleinstesZiel)
        visible: root.combo.clearVisible
        focusPolicy: Qt.NoFocus
        text: "\u2715"
        font.pixelSize: root.basisSchrift
        Accessible.name: root.zugangsName + " leeren"
        onClicked: root.combo.text = ""
    }

    ToolButton {
        id: btn
        objectName: "Btn"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Stil.kleinstesZiel
        height: Math.max(parent.height, Stil.kleinstesZiel)
        visible: root.combo.btnVisible && root.combo.typ !== 6
        focusPolicy: Qt.NoFocus
        padding: 0
        contentItem: Text {
            text: "\u25BE"
            color: Stil.feldBeschriftung
            font.pixelSize: root.basisSchrift * 1.3
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Accessible.name: "Verlauf öffnen: " + root.zugangsName
        Accessible.onPressAction: root.combo.BtnMausDown()
        // Mouse-down, as the edit's enter handler must run before the box.
        onPressed: root.combo.BtnMausDown()
    }

    AppDatumPicker {
        id: datumPicker
        parent: edit
        onDatumGewaehlt: function(jahr, monat, tag) { root.combo.datumGewaehlt(jahr, monat, tag) }
        onZeitGewaehlt: function(stunde, minute) { root.combo.zeitGewaehlt(stunde, minute) }
        onOpened: root.combo.datumPickerOffen(true)
        onClosed: root.combo.datumPickerOffen(false)
    }

    Connections {
        target: root.combo
        function onTextChanged() {
            if (edit.text !== root.combo.text) {
                var p = edit.cursorPosition
                edit.text = root.combo.text
                edit.cursorPosition = Math.min(p, edit.length)
            }
        }
        function onFokusAnfordern(an) {
            if (an)
                edit.forceActiveFocus()
            else if (edit.activeFocus)
                edit.focus = false
        }
        function onDatumPickerZeigen(jahr, monat, tag, stunde, minute, zeitModus) {
            datumPicker.zeige(jahr, monat, tag, stunde, minute, zeitModus)
        }
        function onDatumPickerVerbergen() {
            datumPicker.close()
        }
        function onBoxVisibleChanged() {
            if (root.combo.boxVisible) {
                root.erzeugeBox()
                root.boxObjekt.fokussiere()
            } else if (root.boxObjekt && root.boxObjekt.fokussiert) {
                root.boxObjekt.fokussiert = false
                edit.forceActiveFocus()
            }
        }
    }
}
