#pragma once

// The senders every part of the editor reaches the instrument through.
namespace MIDI_Module {
// One NRPN message: controllers 99, 98, 6, 38 on channel Key_Piano_Module::MIDI_CH;
// also shows "Trn NRPN Index: <number> Val: <value>" in the main window's status line.
void Send_NRPN(int number, int value);
}
