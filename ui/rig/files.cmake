# Radio and rotator on the entry screen: the switch, the state line, the
# settings sections of the entry's drawer and "Antenne drehen".
list(APPEND ui_sources
  rig/TGeraetModellListe.h rig/TGeraetModellListe.cpp
  rig/TGeraetEinstellungCtrl.h rig/TGeraetEinstellungCtrl.cpp
  rig/TFunkgeraetCtrl.h rig/TFunkgeraetCtrl.cpp
)
list(APPEND ui_qml
  qml/rig/FunkgeraetZeile.qml
  qml/rig/GeraetEinstellungen.qml
  qml/rig/AntenneDrehen.qml
)
