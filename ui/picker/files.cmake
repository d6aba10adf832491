# Value picker: C++ object, its list model, the table of the program's pickers.
list(APPEND ui_sources
  picker/TAppComboAuswahlModel.h picker/TAppComboAuswahlModel.cpp
  picker/TAppComboBox.h picker/TAppComboBox.cpp
  picker/TAppComboBoxTabelle.h picker/TAppComboBoxTabelle.cpp
)
list(APPEND ui_qml
  qml/picker/AppComboBox.qml
  qml/picker/AppComboAuswahl.qml
  qml/picker/AppDatumPicker.qml
  qml/picker/AppKalender.qml
  qml/picker/VerlaufSymbol.qml
  qml/picker/FeldAuswahl.qml
)
