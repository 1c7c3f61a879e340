#include "model/Declarations.h"

namespace Declarations {
int GONOT = 0;
Bytes QHEAD;
bool MACX = false;
bool XP_ON = false;
std::array<std::string, 101> sss{};
bool Debugon = false;
}
