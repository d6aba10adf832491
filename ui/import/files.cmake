# ADIF import screen: rules in ui/import/, view in ui/qml/import/.
list(APPEND ui_sources
  import/TADIFImportCtrl.h import/TADIFImportCtrl.cpp
)
list(APPEND ui_qml
  qml/import/VorschauZeile.qml
  qml/import/ADIFImportInhalt.qml
)
