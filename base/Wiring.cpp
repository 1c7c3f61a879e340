/*
 * Ends the program through qFatal, with the connection's name in the message.
 */
#include "base/Wiring.h"
#include <QtGlobal>

namespace Wiring {
void Missing(const char* connection) { qFatal("The start-up left a connection empty: %s", connection); }
}
