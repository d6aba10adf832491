# Logbook list and QSO view.
list(APPEND ui_sources
  list/TLogbuchListe.cpp
  list/TLogbuchListe.h
  list/TQSOListe.cpp
  list/TQSOListe.h
  list/TQSOListeMeldungen.h
)
