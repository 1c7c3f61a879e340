/*
 * Defines run-wide globals, which begin as zero, empty or false.
 */
#include "app/Declarations.h"

namespace Declarations {
int GONOT = 0;
Bytes QHEAD;
bool MACX = false;
bool XP_ON = false;
}
