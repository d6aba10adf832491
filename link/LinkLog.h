#pragma once

#include <QLoggingCategory>

// The link layer's log category ("brisko.link"): failures that are caught and
// handled here still leave a warning behind.
Q_DECLARE_LOGGING_CATEGORY(lcLink)
