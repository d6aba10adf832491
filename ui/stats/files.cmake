# Statistics screen: rules in ui/stats/, view in ui/qml/stats/.
list(APPEND ui_qml
  qml/stats/StatistikInhalt.qml
)
