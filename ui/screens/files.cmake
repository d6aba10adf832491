# Export, own-data and information screens: rules in ui/screens/, views in
# ui/qml/export/, ui/qml/owndata/ and ui/qml/info/ (page texts in
# ui/qml/info/texte/).
list(APPEND ui_sources
  screens/TExportCtrl.h screens/TExportCtrl.cpp
  screens/TEigDatenCtrl.h screens/TEigDatenCtrl.cpp
  screens/THistorieDatei.h screens/THistorieDatei.cpp
  screens/TInfosCtrl.h screens/TInfosCtrl.cpp
)
list(APPEND ui_resources
  qml/info/texte/hilfe.txt
  qml/info/texte/kontakt.txt
  qml/info/texte/datenschutz.txt
  qml/info/texte/impressum.txt
)
