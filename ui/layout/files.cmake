# Layout helpers, screen and scaling objects, and the shared style components.
list(APPEND ui_sources
  layout/TKnopf.h layout/TKnopf.cpp
  layout/TMaxLayout.h layout/TMaxLayout.cpp
  layout/TAppCtrl.h layout/TAppCtrl.cpp
  layout/TScreenObj.h layout/TScreenObj.cpp
  layout/ToWinskal.h layout/ToWinskal.cpp
  layout/TKontrast.h layout/TKontrast.cpp
  layout/TDarstellung.h layout/TDarstellung.cpp
  layout/UiLog.h layout/UiLog.cpp
  layout/QmlSingleton.h
)
list(APPEND ui_qml
  qml/layout/Stil.qml
  qml/layout/DrawerToolButton.qml
  qml/layout/BackToolButton.qml
  qml/layout/ToolBarButton.qml
  qml/layout/ListBoxItemDetailLabel.qml
  qml/layout/HeaderPanel.qml
  qml/layout/ScreenLayout.qml
  qml/layout/BusyOverlay.qml
  qml/layout/HilfeUeberschrift.qml
  qml/layout/SvgIcon.qml
  qml/layout/FokusRahmen.qml
)
set_source_files_properties(qml/layout/Stil.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
