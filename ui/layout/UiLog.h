#pragma once

#include <QLoggingCategory>

// The user interface's log category ("brisko.ui"): failures that are caught so
// that a screen stays usable still leave a warning behind.
Q_DECLARE_LOGGING_CATEGORY(lcUi)
