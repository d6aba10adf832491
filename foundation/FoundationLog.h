#pragma once

#include <QLoggingCategory>

// The foundation layer's log category ("brisko.foundation"): failures that are
// caught and handled here still leave a warning behind.
Q_DECLARE_LOGGING_CATEGORY(lcFoundation)
