/*
 * Defines the link layer's logging category under the name brisko.link.
 */
#include "LinkLog.h"

Q_LOGGING_CATEGORY(lcLink, "brisko.link")
