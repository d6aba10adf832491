# Logbook list and QSO view.
list(APPEND ui_sources
  list/TLogbuchListe.cpp
  list/TLogbuchListe.h
  list/TQSOListe.cpp
  list/TQSOListe.h
  list/TQSOListeMeldungen.h
)
list(APPEND ui_qml
  qml/list/LayoutLogbuch.qml
  qml/list/LayoutQSOAnsicht.qml
  qml/list/LogbuchSpalten.qml
)
