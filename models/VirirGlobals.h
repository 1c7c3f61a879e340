#pragma once
#include "model/GlobalRoutines.h"

// The Desktop's and the Keyboard's global settings: each a table of rows with the NRPN
// numbers both ways, shown and sent alike.
namespace VirirGlobals {
extern const GlobalRoutines Desktop;
extern const GlobalRoutines Keyboard;
}
