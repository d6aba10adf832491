# Main window and navigation.
list(APPEND ui_qml
  qml/Main.qml
)
