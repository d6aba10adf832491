import QtQuick
import QtQuick.Controls
import Brisko

// The content form's screen area: every screen is a full-size layout here,
// later ones lying over earlier ones (the QSO view over the list, the text
// pages over the information list). Each screen's body is its own file in
// its screen folder. Only the entry is made at start; every other screen
// is loaded from its own file the first time it opens (`quelle`).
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
        quelle: "../list/LogbuchSchirm.qml"
    }

    ScreenLayout {
        objectName: "LayoutQSOAnsicht"
        layout: Thaupt2win.LayoutQSOAnsicht
        quelle: "../list/QSOAnsichtSchirm.qml"
        // The entry body the view borrows (the entry screen names it).
        werte: ({ koerper: qsoEingabeInhalt.rectQSOEingabe ?? null })
    }

    ScreenLayout {
        objectName: "LayoutQSOExport"
        layout: Thaupt2win.LayoutQSOExport
        quelle: "../export/QSOExportSchirm.qml"
    }

    ScreenLayout {
        objectName: "LayoutEigDaten"
        layout: Thaupt2win.LayoutEigDaten
        quelle: "../owndata/EigDatenSchirm.qml"
    }

    ScreenLayout {
        objectName: "LayoutInfos"
        layout: Thaupt2win.LayoutInfos
        // Covered by a text page: out of the Tab chain.
        enabled: !(Thaupt2win.layoutHilfe.sichtbar || Thaupt2win.layoutKontakt.sichtbar
                   || Thaupt2win.layoutDatenschutz.sichtbar || Thaupt2win.layoutImpressum.sichtbar)
        quelle: "../info/InfosSchirm.qml"
    }

    ScreenLayout {
        objectName: "layoutHilfe"
        layout: Thaupt2win.layoutHilfe
        quelle: "../info/HilfeSchirm.qml"
    }

    ScreenLayout {
        objectName: "layoutKontakt"
        layout: Thaupt2win.layoutKontakt
        quelle: "../info/KontaktSchirm.qml"
    }

    ScreenLayout {
        objectName: "layoutDatenschutz"
        layout: Thaupt2win.layoutDatenschutz
        quelle: "../info/DatenschutzSchirm.qml"
    }

    ScreenLayout {
        objectName: "layoutImpressum"
        layout: Thaupt2win.layoutImpressum
        quelle: "../info/ImpressumSchirm.qml"
    }

    TetheringHinweis {
        id: tetheringHinweis
        z: 20
    }

    TabellenSchirm {
        objectName: "LayoutADIFImport"
        titel: "ADIF-Import"
        koerperQuelle: "../import/ADIFImportInhalt.qml"
    }

    TabellenSchirm {
        objectName: "LayoutStatistik"
        titel: "Statistik"
        koerperQuelle: "../stats/StatistikInhalt.qml"
    }

    TabellenSchirm {
        objectName: "LayoutSicherungen"
        titel: "Sicherungen"
        koerperQuelle: "../backup/SicherungenInhalt.qml"
    }

    RueckgaengigLeiste {
        z: 21
        darunter: tetheringHinweis
    }
}
