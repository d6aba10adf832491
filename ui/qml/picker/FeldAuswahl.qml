import QtQuick

// Selection rule of every entry field: entering it by key (Enter, Tab, the
// program moving on) selects all of its text, so typing replaces a
// pre-filled value instead of appending to it; the first click or tap into
// it selects all, a second one places the caret.
QtObject {
    id: regel
    // The TextField or TextArea the rule serves.
    required property Item feld
    // A press into the field while it had no focus: select on release (the
    // press itself places the caret after the focus arrives).
    property bool ersterKlick: false
    // Enter was pressed in this field. Fields act on the release of Enter;
    // a release whose press answered a dialog or moved the focus here must
    // not act again.
    property bool enterDa: false
    // A click or tap into the field was released.
    signal geklickt()

    // TextField is a TextInput, TextArea a TextEdit: both select the same way.
    function alleWaehlen() {
        if (regel.feld instanceof TextInput)
            (regel.feld as TextInput).selectAll()
        else
            (regel.feld as TextEdit).selectAll()
    }

    readonly property Connections verbindung: Connections {
        target: regel.feld
        // The control reports a press before it moves the focus and caret.
        function onPressed(event) {
            regel.ersterKlick = !regel.feld.activeFocus
        }
        function onActiveFocusChanged() {
            regel.enterDa = false
            if (!regel.feld.activeFocus)
                regel.ersterKlick = false
            else if (!regel.ersterKlick)
                regel.alleWaehlen()
        }
        function onReleased(event) {
            if (regel.ersterKlick) {
                regel.ersterKlick = false
                if (regel.feld.activeFocus)
                    regel.alleWaehlen()
            }
            regel.geklickt()
        }
    }
}
