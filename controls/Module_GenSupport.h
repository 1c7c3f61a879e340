#pragma once
// The module lives in model/; the banks files still include it by this path.
#include "model/Module_GenSupport.h"
