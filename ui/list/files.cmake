# Logbook list and QSO view.
list(APPEND ui_sources
  list/TLogbuchListe.cpp
  list/TLogbuchListe.h
  list/TQSOListe.cpp
  list/TQSOListe.h
  list/TQSOListeMeldungen.h
)
list(APPEND ui_qml
  qml/list/LogbuchInhalt.qml
  qml/list/LogbuchKopfRechts.qml
  qml/list/LogbuchSpalten.qml
  qml/list/QSOAnsichtInhalt.qml
)
