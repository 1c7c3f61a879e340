#pragma once

class EditSession;

// Connects the XY pad window's X-Y PAD command and its write at quit (the pad file, the
// parameters it drives and the keys come through the generator window's services).
void WireXyPad(EditSession& session);
