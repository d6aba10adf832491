# Backups screen and undo bar: rules in ui/backup/, views in ui/qml/backup/.
list(APPEND ui_qml
  qml/backup/SicherungenInhalt.qml
)
