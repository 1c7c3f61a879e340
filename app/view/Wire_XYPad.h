#pragma once

// Connects the XY pad window: the X-Y PAD command, its pad file, the parameter controls
// its pad drives, the computer keyboard and the write at quit.
void Wire_XYPad();
