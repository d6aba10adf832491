/*
 * Defines the UI log category that the warnings of the layout code use.
 */
#include "UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "brisko.ui")
