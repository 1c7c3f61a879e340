/*
 * Defines the shared model byte, sync switches and menu state with their start-up values.
 */
#include "edit/ModuleNew.h"

namespace ModuleNew {
int VIRIR_MODEL = 0x29;
bool SYNCosc = false;
bool SYNCenv = false;
int MenuFlag = 0;
int Win_FlashEA = 0;
int Win_FlashSQ = 0;
int FlashTypeEA = 0;
int FlashTypeSQ = 0;
bool Updating = false;
}
