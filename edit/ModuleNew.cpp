#include "edit/ModuleNew.h"

namespace ModuleNew {
int VIRIR_MODEL = 0x29;
}
