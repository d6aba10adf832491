import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brisko

// The "PC-Schlüssel" row of the export screen: the key that tarvane-peer shows
// is typed once; afterwards "Kopplung aufheben" lets a new one be typed.
// The rules (reading, checking, keeping the key) are TTetheringForm's.
Item {
    id: zeile
    objectName: "liQSOExportPcSchluessel"
    readonly property var form: TTetheringLeiste.form
    height: spalte.implicitHeight + 26

    function eintragen() {
        if (zeile.form.schluesselEintragen(editPcSchluessel.text))
            editPcSchluessel.text = ""
    }

    Column {
        id: spalte
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 13
        width: Stil.formularBreite
        spacing: 4

        Label {
            text: "PC-Schlüssel"
            font.pixelSize: Stil.schriftZwischentitel
            // The field's name says it.
            Accessible.ignored: true
        }
        Item {
            visible: !zeile.form.schluesselVorhanden
            width: parent.width
            height: visible ? Stil.feldHoehe : 0
            TextField {
                id: editPcSchluessel
                objectName: "editPcSchluessel"
                anchors.left: parent.left
                anchors.right: btnPcSchluessel.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                placeholderText: "XXXX-XXXX-…"
                Accessible.name: "PC-Schlüssel"
                Accessible.description: zeile.form.schluesselHinweis
                placeholderTextColor: Stil.hinweisFarbe
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
                font.capitalization: Font.AllUppercase
                topPadding: 4
                bottomPadding: 4
                FeldAuswahl { feld: editPcSchluessel }
                Keys.onReturnPressed: zeile.eintragen()
                Keys.onEnterPressed: zeile.eintragen()
            }
            Button {
                id: btnPcSchluessel
                objectName: "btnPcSchluessel"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: Stil.feldHoehe
                text: "OK"
                font.capitalization: Font.MixedCase
                Accessible.name: "PC-Schlüssel eintragen"
                onClicked: zeile.eintragen()
            }
        }
        Label {
            objectName: "lPcSchluesselMeldung"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: Stil.schriftHinweis
            color: Material.color(Material.Red, Material.Shade800)
            text: zeile.form.schluesselMeldung
        }
        Label {
            visible: !zeile.form.schluesselVorhanden
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: Stil.schriftHinweis
            color: Stil.detailFarbe
            text: zeile.form.schluesselHinweis
        }
        Item {
            visible: zeile.form.schluesselVorhanden
            width: parent.width
            height: visible ? Stil.feldHoehe : 0
            Label {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: "eingetragen"
                font.pixelSize: Stil.basis
                color: Stil.detailFarbe
            }
            Button {
                objectName: "btnKopplungAufheben"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: Stil.feldHoehe
                text: "Kopplung aufheben"
                font.capitalization: Font.MixedCase
                onClicked: zeile.form.kopplungAufheben()
            }
        }
    }
}
