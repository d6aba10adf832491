# Statistics screen: rules in ui/stats/, view in ui/qml/stats/.
list(APPEND ui_sources
  stats/TStatistikCtrl.h stats/TStatistikCtrl.cpp
  stats/TStatistikLaender.h stats/TStatistikLaender.cpp
)
list(APPEND ui_qml
  qml/stats/StatistikAbschnitt.qml
  qml/stats/BalkenDiagramm.qml
  qml/stats/SaeulenDiagramm.qml
  qml/stats/LaenderMatrix.qml
  qml/stats/LaenderListe.qml
  qml/stats/StatistikAuswahl.qml
  qml/stats/StatistikInhalt.qml
)
