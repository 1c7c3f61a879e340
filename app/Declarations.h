#pragma once
#include "model/Bytes.h"

namespace Declarations {
// 1 while the program itself updates controls: nothing is sent.
extern int GONOT;
// SysEx header: F0 01 <model byte>.
extern Bytes QHEAD;
// Set at start-up; off selects the block-sending back end path.
extern bool MACX;
}
