# Message dialogs: ToMessages on the dialog service, the QML dialogs.
list(APPEND ui_sources
  dialogs/TDialogAntwort.h dialogs/TDialogService.h
  dialogs/TDialogServiceQml.h dialogs/TDialogServiceQml.cpp
  dialogs/ToMessages.h dialogs/ToMessages.cpp
  dialogs/TWebOberflaeche.h dialogs/TWebOberflaeche.cpp
)
list(APPEND ui_qml
  qml/dialogs/Meldungen.qml
  qml/dialogs/Meldung.qml
)
