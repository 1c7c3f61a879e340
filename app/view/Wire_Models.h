#pragma once

class EditSession;

// Connects the Desktop and Keyboard variants that the start-up and
// the shared paths reach behind their tests of the model byte.
void WireModels(EditSession& session);
