# QSO entry: the rules (C++) and the entry screen (QML).
list(APPEND ui_sources
  entry/TQSOEingabeHost.h
  entry/TQSOEingabe.h entry/TQSOEingabe.cpp
)
