import QtQuick
import QtQuick.Controls
import Brisko

// The content form's screen area: every screen is a full-size layout here,
// later ones lying over earlier ones (the QSO view over the list, the text
// pages over the information list). Each screen's body is its own file in
// its screen folder.
Item {
    id: form
    objectName: "Thaupt2win"
    visible: Thaupt2win.LayoutInhaltSichtbar
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Stil.flaeche
    }

    ScreenLayout {
        objectName: "LayoutQSOEingabe"
        layout: Thaupt2win.LayoutQSOEingabe
        QSOEingabeInhalt {
            id: qsoEingabeInhalt
            anchors.fill: parent
        }
    }

    ScreenLayout {
        objectName: "LayoutLogbuch"
        layout: Thaupt2win.LayoutLogbuch
        // Covered by the QSO view: out of the Tab chain.
        enabled: !Thaupt2win.LayoutQSOAnsicht.sichtbar
        HeaderPanel {
            id: panelLogbuchZurueck
            objectName: "panelLogbuchZurueck"
            titel: TQSOListe.ueberschrift
            titelName: "lLogbuchUeberschrift"
            schliessenName: "btnLogbuchZurueck"
            onZurueck: Thaupt2win.btnLogbuchZurueckClick()
            LogbuchKopfRechts {}
        }
        LogbuchInhalt {
            oben: !Thaupt2win.LayoutQSOAnsicht.sichtbar
            anchors.top: panelLogbuchZurueck.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    ScreenLayout {
        objectName: "LayoutQSOAnsicht"
        layout: Thaupt2win.LayoutQSOAnsicht
        HeaderPanel {
            id: panelQSOAnsichtZurueck
            objectName: "panelQSOAnsichtZurueck"
            titel: "QSO-Ansicht"
            schliessenName: "btnQSOAnsichtZurueck"
            onZurueck: Thaupt2win.btnQSOAnsichtZurueckClick()
        }
        QSOAnsichtInhalt {
            // The entry body the view borrows (the entry screen names it).
            koerper: qsoEingabeInhalt.rectQSOEingabe ?? null
            anchors.top: panelQSOAnsichtZurueck.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    ScreenLayout {
        objectName: "LayoutQSOExport"
        layout: Thaupt2win.LayoutQSOExport
        HeaderPanel {
            id: panelQSOExportZurueck
            objectName: "panelQSOExportZurueck"
            titel: "QSOs als ADIF-Datei exportieren"
            schliessenName: "btnQSOExportZurueck"
            onZurueck: Thaupt2win.btnQSOExportZurueckClick()
        }
        QSOExportInhalt {
            // Under the notice layer: out of the Tab chain.
            enabled: !Thaupt2win.LayoutAppLogbuchHinweis.sichtbar
            anchors.top: panelQSOExportZurueck.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
        ScreenLayout {
            objectName: "LayoutAppLogbuchHinweis"
            layout: Thaupt2win.LayoutAppLogbuchHinweis
            z: 10
            AppLogbuchHinweisInhalt {
                anchors.fill: parent
            }
        }
    }

    ScreenLayout {
        objectName: "LayoutEigDaten"
        layout: Thaupt2win.LayoutEigDaten
        HeaderPanel {
            id: panelEigDatenZurueck
            objectName: "panelEigDatenZurueck"
            titel: "Eigene QSO-Angaben"
            schliessenName: "btnEigDatenZurueck"
            onZurueck: Thaupt2win.btnEigDatenZurueckClick()
        }
        EigDatenInhalt {
            anchors.top: panelEigDatenZurueck.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    ScreenLayout {
        objectName: "LayoutInfos"
        layout: Thaupt2win.LayoutInfos
        // Covered by a text page: out of the Tab chain.
        enabled: !(Thaupt2win.layoutHilfe.sichtbar || Thaupt2win.layoutKontakt.sichtbar
                   || Thaupt2win.layoutDatenschutz.sichtbar || Thaupt2win.layoutImpressum.sichtbar)
        HeaderPanel {
            id: panelInfosZurueck
            objectName: "panelInfosZurueck"
            titel: "Hilfe & Info's"
            schliessenName: "btnInfosZurueck"
            onZurueck: Thaupt2win.btnInfosZurueckClick()
        }
        InfosInhalt {
            anchors.top: panelInfosZurueck.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    ScreenLayout {
        objectName: "layoutHilfe"
        layout: Thaupt2win.layoutHilfe
        HeaderPanel {
            id: panelHilfeZurueck
            objectName: "panelHilfeZurueck"
            titel: "Hilfe zum Thema"
            schliessenName: "btnHilfeZurueck"
            onZurueck: Thaupt2win.btnHilfeZurueckClick()
        }
        HilfeInhalt {
            anchors.top: panelHilfeZurueck.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    ScreenLayout {
        objectName: "layoutKontakt"
        layout: Thaupt2win.layoutKontakt
        HeaderPanel {
            id: panelKontaktZurueck
            objectName: "panelKontaktZurueck"
            titel: "Kontakt"
            schliessenName: "btnKontaktZurueck"
            onZurueck: Thaupt2win.btnKontaktZurueckClick()
        }
        KontaktInhalt {
            anchors.top: panelKontaktZurueck.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    ScreenLayout {
        objectName: "layoutDatenschutz"
        layout: Thaupt2win.layoutDatenschutz
        HeaderPanel {
            id: panelDatenschutzZurueck
            objectName: "panelDatenschutzZurueck"
            titel: "Datenschutz"
            schliessenName: "btnDatenschutzZurueck"
            onZurueck: Thaupt2win.btnDatenschutzZurueckClick()
        }
        DatenschutzInhalt {
            anchors.top: panelDatenschutzZurueck.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    ScreenLayout {
        objectName: "layoutImpressum"
        layout: Thaupt2win.layoutImpressum
        HeaderPanel {
            id: panelImpressumZurueck
            objectName: "panelImpressumZurueck"
            titel: "Impressum"
            schliessenName: "btnImpressumZurueck"
            onZurueck: Thaupt2win.btnImpressumZurueckClick()
        }
        ImpressumInhalt {
            anchors.top: panelImpressumZurueck.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    TetheringHinweis {
        id: tetheringHinweis
        z: 20
    }

    TabellenSchirm {
        objectName: "LayoutADIFImport"
        titel: "ADIF-Import"
        koerper: Component {
            ADIFImportInhalt {}
        }
    }

    TabellenSchirm {
        objectName: "LayoutStatistik"
        titel: "Statistik"
        koerper: Component {
            StatistikInhalt {}
        }
    }

    TabellenSchirm {
        objectName: "LayoutSicherungen"
        titel: "Sicherungen"
        koerper: Component {
            SicherungenInhalt {}
        }
    }

    RueckgaengigLeiste {
        z: 21
        darunter: tetheringHinweis
    }
}
