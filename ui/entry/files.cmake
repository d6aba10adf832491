# QSO entry: the rules (C++) and the entry screen (QML).
list(APPEND ui_sources
  entry/TQSOEingabeHost.h
  entry/TQSOEingabe.h entry/TQSOEingabe.cpp
  entry/TStationsHinweis.h entry/TStationsHinweis.cpp
)
list(APPEND ui_qml
  qml/entry/QSOEingabe.qml
  qml/entry/QSOEingabeInhalt.qml
  qml/entry/EinstellungenDrawer.qml
  qml/entry/EinstellungenInhalt.qml
  qml/entry/FeldHost.qml
  qml/entry/EntryEdit.qml
  qml/entry/ZusammenfassungPrim.qml
  qml/entry/ZusammenfassungZeile.qml
  qml/entry/BearbeitenSymbol.qml
  qml/entry/PfeilSymbol.qml
  qml/entry/Logo.qml
)
