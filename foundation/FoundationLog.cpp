/*
 * Defines the foundation log category that the header declares.
 */
#include "FoundationLog.h"

Q_LOGGING_CATEGORY(lcFoundation, "brisko.foundation")
