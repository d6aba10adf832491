import QtQuick
import QtQuick.Controls
import Brisko

// The main tool bar: menu and back buttons at the left, the open screen's two
// action buttons in the middle, the QSO count and the entry options at the
// right. Widths and margins come from Thauptwin.TopToolBarResize.
Rectangle {
    id: bar
    objectName: "TopToolBar"
    height: Stil.leistenHoehe
    color: Stil.toolbarFarbe

    DrawerToolButton {
        id: masterButton
        objectName: "MasterButton"
        x: 0
        width: Thauptwin.MasterButtonBreite
        anchors.verticalCenter: parent.verticalCenter
        visible: Thauptwin.MasterButton.sichtbar
        onClicked: Thauptwin.drawerOffen = true
    }
    BackToolButton {
        id: btnZurueck
        objectName: "BtnZurueck"
        x: (masterButton.visible ? masterButton.width : 0) + Thauptwin.BtnZurueckLinkerRand
        anchors.verticalCenter: parent.verticalCenter
        width: Thauptwin.BtnZurueckBreite
        text: Thauptwin.BtnZurueck.text
        visible: Thauptwin.BtnZurueck.sichtbar
        onClicked: Thauptwin.btnvkbackClick()
    }
    Label {
        objectName: "lzurueck"
        visible: false
        text: Thauptwin.lzurueck.text
    }
    Button {
        objectName: "btnvkback"
        visible: false
        onClicked: Thauptwin.btnvkbackClick()
    }
    Button {
        objectName: "btnsqlmonitor"
        visible: false
        text: Thauptwin.btnsqlmonitor.text
        onClicked: Thauptwin.btnsqlmonitorClick()
    }

    Item {
        id: layoutToolBtn
        objectName: "LayoutToolBtn"
        x: (masterButton.visible ? masterButton.width : 0)
           + (btnZurueck.visible ? Thauptwin.BtnZurueckLinkerRand + btnZurueck.width : 0)
        width: Thauptwin.LayoutToolBtnBreite
        height: parent.height

        Item {
            id: inner
            objectName: "LayoutToolBtnInner"
            width: Thauptwin.LayoutToolBtnInnerBreite
            height: Stil.leistenHoehe + 2
            anchors.centerIn: parent

            ToolBarButton {
                objectName: "ToolBtn1"
                x: 0
                y: 5
                width: Thauptwin.ToolBtn1Breite
                height: parent.height - 10
                text: Thauptwin.ToolBtn1.text
                visible: Thauptwin.ToolBtn1.sichtbar
                enabled: Thauptwin.ToolBtn1.aktiv
                onClicked: Thauptwin.ToolBtn1Click()
            }
            ToolBarButton {
                objectName: "ToolBtn2"
                x: parent.width - width
                y: 5
                width: Thauptwin.ToolBtn2Breite
                height: parent.height - 10
                highlighted: true
                text: Thauptwin.ToolBtn2.text
                visible: Thauptwin.ToolBtn2.sichtbar
                enabled: Thauptwin.ToolBtn2.aktiv
                onClicked: Thauptwin.ToolBtn2Click()
            }
        }
    }

    ToolButton {
        id: optionen
        objectName: "MasterBtnQSOEingabeText"
        visible: Thauptwin.MasterBtnQSOEingabeText.sichtbar
        anchors.right: parent.right
        anchors.rightMargin: Thauptwin.MasterBtnQSOEingabeTextRand
        anchors.verticalCenter: parent.verticalCenter
        width: Thauptwin.MasterBtnQSOEingabeTextBreite
        height: Stil.leistenHoehe
        padding: 2
        font.capitalization: Font.MixedCase
        text: Thauptwin.MasterBtnQSOEingabeText.text
        Accessible.name: "Optionen der QSO-Eingabe"
        contentItem: Label {
            text: optionen.text
            font: optionen.font
            color: Stil.toolbarText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Stil.kleinsteSchrift
        }
        onClicked: Thaupt2win.MultiViewLEEinstellungenOffen = true
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }
    ToolButton {
        objectName: "MasterBtnQSOEingabe"
        visible: false
    }
    ListBoxItemDetailLabel {
        objectName: "lQSOanz"
        visible: Thauptwin.lQSOanz.sichtbar
        anchors.right: optionen.visible ? optionen.left : parent.right
        anchors.rightMargin: optionen.visible ? Thauptwin.MasterBtnQSOEingabeTextRand : 0
        anchors.verticalCenter: parent.verticalCenter
        width: Thauptwin.lQSOanzBreite
        height: 44
        faktor: Stil.faktorQSOAnzahl
        color: Stil.toolbarText
        text: Thauptwin.lQSOanz.text.replace(/\r/g, "")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Stil.kleinsteSchrift
    }
}
