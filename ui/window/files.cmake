# Main window and navigation: the two form controllers and the window's QML.
list(APPEND ui_sources
  window/Thauptwin.h window/Thauptwin.cpp
  window/Thaupt2win.h window/Thaupt2win.cpp
  window/THauptfensterHost.h
)
list(APPEND ui_qml
  qml/Main.qml
  qml/window/Hauptfenster.qml
  qml/window/TopToolBar.qml
  qml/window/HauptMenue.qml
  qml/window/Inhaltsform.qml
  qml/window/TabellenSchirm.qml
)
list(APPEND ui_resources
  qml/images/brisko.svg
  qml/images/menu.svg
  qml/images/zurueck.svg
  qml/images/edit_48.svg
  qml/images/liste_48.svg
  qml/images/export_48.svg
  qml/images/import_48.svg
  qml/images/statistik_48.svg
  qml/images/sicherungen_48.svg
  qml/images/eigenedaten_48.svg
  qml/images/ueber_48.svg
  qml/images/schliessen.svg
)
