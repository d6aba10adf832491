# ADIF import screen: rules in ui/import/, view in ui/qml/import/.
list(APPEND ui_qml
  qml/import/ADIFImportInhalt.qml
)
