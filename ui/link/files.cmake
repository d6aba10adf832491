# PC link: the content form's status bar and its controller.
list(APPEND ui_sources
  link/TTetheringLeiste.h link/TTetheringLeiste.cpp
)
list(APPEND ui_qml
  qml/link/TetheringHinweis.qml
  qml/link/PcSchluessel.qml
)
list(APPEND ui_resources
  qml/images/stopp.svg
  qml/images/neuladen.svg
)
