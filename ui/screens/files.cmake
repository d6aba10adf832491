# Export, own-data and information screens: rules in ui/screens/, views in
# ui/qml/export/, ui/qml/owndata/ and ui/qml/info/ (page texts in
# ui/qml/info/texte/).
list(APPEND ui_sources
  screens/TExportCtrl.h screens/TExportCtrl.cpp
  screens/TEigDatenCtrl.h screens/TEigDatenCtrl.cpp
  screens/TInfosCtrl.h screens/TInfosCtrl.cpp
)
list(APPEND ui_resources
  qml/info/texte/hilfe.txt
  qml/info/texte/kontakt.txt
  qml/info/texte/datenschutz.txt
  qml/info/texte/impressum.txt
)
list(APPEND ui_qml
  qml/info/TextSeiteInhalt.qml
  qml/info/InfosInhalt.qml
  qml/info/HilfeInhalt.qml
  qml/info/KontaktInhalt.qml
  qml/info/DatenschutzInhalt.qml
  qml/info/ImpressumInhalt.qml
  qml/info/InfosSchirm.qml
  qml/info/HilfeSchirm.qml
  qml/info/KontaktSchirm.qml
  qml/info/DatenschutzSchirm.qml
  qml/info/ImpressumSchirm.qml
  qml/export/ExportOption.qml
  qml/export/ExportDatum.qml
  qml/export/QSOExportInhalt.qml
  qml/export/AppLogbuchHinweisInhalt.qml
  qml/export/QSOExportSchirm.qml
  qml/owndata/EigDatenFeld.qml
  qml/owndata/EigDatenInhalt.qml
  qml/owndata/EigDatenSchirm.qml
)
list(APPEND ui_resources
  qml/export/export.svg
  qml/owndata/eigdaten.svg
  qml/info/bilder/kontakt.svg
  qml/info/bilder/datenschutz.svg
  qml/info/bilder/impressum.svg
)
