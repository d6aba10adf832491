# Logbook list and QSO view.
list(APPEND ui_sources
  list/TLogbuchListe.cpp
  list/TLogbuchListe.h
  list/TQSOListe.cpp
  list/TQSOListe.h
  list/TQSOListeMeldungen.h
  list/TQSOFilter.cpp
  list/TQSOFilter.h
)
list(APPEND ui_qml
  qml/list/LogbuchInhalt.qml
  qml/list/LogbuchKopfRechts.qml
  qml/list/LogbuchSpalten.qml
  qml/list/LogbuchSuche.qml
  qml/list/QSOAnsichtInhalt.qml
  qml/list/LogbuchSchirm.qml
  qml/list/QSOAnsichtSchirm.qml
)
list(APPEND ui_resources
  qml/list/suche.svg
  qml/list/leeren.svg
)
