#pragma once

// Connects the global settings: the openers of the global settings window and the global
// NRPN numbers received from the instrument.
void Wire_Globals();
