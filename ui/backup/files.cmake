# Backups screen and undo bar: rules in ui/backup/, views in ui/qml/backup/.
list(APPEND ui_sources
  backup/TRueckgaengigCtrl.h backup/TRueckgaengigCtrl.cpp
  backup/TSicherungenCtrl.h backup/TSicherungenCtrl.cpp
)
list(APPEND ui_qml
  qml/backup/SicherungenInhalt.qml
  qml/backup/RueckgaengigLeiste.qml
)
