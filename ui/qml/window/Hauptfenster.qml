import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brisko

// Everything inside the main window: the scroll box that lifts the content
// above the on-screen keyboard, the side menu or the menu drawer, the tool
// bar and the content column with the screens. Thauptwin decides the
// arrangement; this file only places the items.
Item {
    id: root
    objectName: "Hauptfenster"

    Material.theme: Stil.nacht ? Material.Dark : Material.Light
    Material.accent: Stil.akzent
    Material.primary: Stil.kopfFarbe

    // Carries the default label font: the base of every font size.
    Label {
        id: dummylabel
        objectName: "dummylabel"
        visible: false
        text: "Brisko"
        // Read once: the window's font follows Stil.basis from then on.
        Component.onCompleted: {
            if (!Stil.basisGelesen)
                Stil.basisRoh = font.pixelSize > 0 ? font.pixelSize : 14
            Stil.basisGelesen = true
        }
    }

    FokusRahmen {}

    Flickable {
        id: scrollBox
        objectName: "VertScrollBoxHaupt"
        anchors.fill: parent
        interactive: false
        clip: true
        contentWidth: width
        contentHeight: height + Thauptwin.viewportY
        contentY: Thauptwin.viewportY

        Item {
            id: layoutHaupt
            objectName: "LayoutHaupt"
            width: scrollBox.width
            height: scrollBox.height
            onWidthChanged: Thauptwin.FormResize(width, height)
            onHeightChanged: Thauptwin.FormResize(width, height)
            Component.onCompleted: Thauptwin.FormResize(width, height)

            // Room of the permanent side menu (wide arrangement only).
            Item {
                id: seitenMenue
                objectName: "SeitenMenue"
                width: Thauptwin.menueImDrawer ? 0 : Thauptwin.menueBreite
                height: parent.height
                visible: !Thauptwin.menueImDrawer
            }

            Item {
                id: layoutInhalt
                objectName: "LayoutInhalt"
                x: seitenMenue.width
                width: parent.width - x
                height: parent.height
                visible: Thauptwin.LayoutInhaltSichtbar

                TopToolBar {
                    id: topToolBar
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    z: 2
                }

                Loader {
                    id: inhaltLoader
                    objectName: "InhaltLoader"
                    anchors.top: topToolBar.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    active: Thauptwin.inhaltBereit
                    sourceComponent: Component {
                        Inhaltsform {}
                    }
                    // Never a window without its screens.
                    onStatusChanged: {
                        if (status === Loader.Error) {
                            console.error("Brisko: die Bildschirme konnten nicht geladen werden.")
                            Qt.exit(1)
                        }
                    }
                }
            }
        }
    }

    HauptMenue {
        id: panelMenue
        parent: Thauptwin.menueImDrawer ? drawerInhalt : seitenMenue
        anchors.fill: parent
        visible: Thauptwin.PanelMenueSichtbar
    }

    Drawer {
        id: multiView
        objectName: "MultiViewHaupt"
        Material.theme: Stil.nacht ? Material.Dark : Material.Light
        Overlay.modal: Rectangle { color: Stil.schleier }
        width: Math.min(Thauptwin.menueBreite, root.width - 40)
        height: root.height
        edge: Qt.LeftEdge
        interactive: Thauptwin.menueImDrawer
        // Opened, the drawer has the keys (Tab stays inside it); closed
        // without a new screen, they go back where they were (a screen
        // that opens sets its own).
        focus: true
        property Item fokusVorher: null
        property int auswahlVorher: -1
        onAboutToShow: {
            fokusVorher = root.Window.activeFocusItem
            auswahlVorher = Thauptwin.menueAuswahl
        }
        onOpened: {
            Thauptwin.drawerOffen = true
            panelMenue.fokusHolen()
        }
        onClosed: {
            Thauptwin.drawerOffen = false
            if (fokusVorher && fokusVorher.visible && fokusVorher.enabled && Thauptwin.menueAuswahl === auswahlVorher)
                fokusVorher.forceActiveFocus()
            fokusVorher = null
        }

        Rectangle {
            id: drawerKopf
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: Stil.leistenHoehe
            color: Stil.toolbarFarbe
            DrawerToolButton {
                objectName: "btnhidehauptmenue"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                onClicked: Thauptwin.btnhidehauptmenueClick()
                Accessible.name: "Menü schließen"
                // A touch area 5 wider on all sides.
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -5
                    onClicked: Thauptwin.btnhidehauptmenueClick()
                }
            }
        }
        Item {
            id: drawerInhalt
            anchors.top: drawerKopf.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    Connections {
        target: Thauptwin
        function onDrawerOffenChanged() {
            if (Thauptwin.drawerOffen && Thauptwin.menueImDrawer)
                multiView.open()
            else if (!Thauptwin.drawerOffen)
                multiView.close()
        }
        function onAnordnungChanged() {
            if (!Thauptwin.menueImDrawer)
                multiView.close()
        }
    }

    Meldungen {
        anchors.fill: parent
    }

    // Keys: Escape and the hardware back key step back, F12 is ToolBtn2.
    // The program has this one window, so the keys count application-wide:
    // they then also work when the desktop has not (yet) marked the window
    // active, as on a bare X server.
    Shortcut {
        context: Qt.ApplicationShortcut
        sequences: ["Esc", "Back"]
        onActivated: Thauptwin.FormKeyUp(Qt.Key_Escape, root.tastaturOffen())
    }
    Shortcut {
        context: Qt.ApplicationShortcut
        sequence: "F12"
        onActivated: Thauptwin.FormKeyUp(Qt.Key_F12, false)
    }

    // Qt 6.4's qmllint knows Qt.inputMethod only as QObject (a false positive).
    function tastaturOffen() {
        return Qt.inputMethod.visible // qmllint disable type
    }
    function tastaturRechteck() {
        return Qt.inputMethod.keyboardRectangle // qmllint disable type
    }

    // On-screen keyboard: the focused one-line edit is lifted above it.
    function fokusPruefen() {
        const item = root.Window.activeFocusItem
        if (!item || !root.tastaturOffen()) {
            Thauptwin.FormFocusChanged(Qt.rect(0, 0, 0, 0), false)
            return
        }
        const p = item.mapToItem(layoutHaupt, 0, 0)
        const istEdit = item.echoMode !== undefined
        Thauptwin.FormFocusChanged(Qt.rect(p.x, p.y, item.width, item.height), istEdit)
    }
    Connections {
        target: Qt.inputMethod
        function onVisibleChanged() {
            if (root.tastaturOffen()) {
                const r = root.tastaturRechteck()
                const p = root.mapFromGlobal(r.x, r.y)
                Thauptwin.FormVirtualKeyboardShown(Qt.rect(p.x, p.y, r.width, r.height))
                root.fokusPruefen()
            } else {
                Thauptwin.FormVirtualKeyboardHidden()
            }
        }
        function onKeyboardRectangleChanged() {
            if (!root.tastaturOffen())
                return
            const r = root.tastaturRechteck()
            const p = root.mapFromGlobal(r.x, r.y)
            Thauptwin.FormVirtualKeyboardShown(Qt.rect(p.x, p.y, r.width, r.height))
            root.fokusPruefen()
        }
    }
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() { root.fokusPruefen() }
    }
    // FormResize: the focused control loses and regains the focus, so the
    // keyboard check runs for the new size.
    onWidthChanged: fokusNeu()
    onHeightChanged: fokusNeu()
    function fokusNeu() {
        const item = root.Window.activeFocusItem
        if (item && item !== root && root.tastaturOffen()) {
            item.focus = false
            item.forceActiveFocus()
        }
    }
}
