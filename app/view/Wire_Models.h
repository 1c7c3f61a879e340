#pragma once

class EditSession;

// Connects the Desktop (0x25) and Keyboard (0x27) variants that the start-up and
// the shared paths reach behind their tests of the model byte.
void Wire_Models(EditSession& session);
