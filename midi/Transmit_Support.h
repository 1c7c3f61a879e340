#pragma once

class EditSession;
#include <functional>

// Pending destinations of the next received edit-buffer dump.
namespace Transmit_Support {
struct State {
    bool WRITE_ADD_toLIB = false;
    bool WRITE_ADD_toPHAN = false;
    bool WRITE_ADD_toWRITE = false;
    bool WRITE_ADD_toCOPY = false;
    bool WRITE_ADD_toSAVE = false;
};
extern State state;
inline bool& WRITE_ADD_toLIB = state.WRITE_ADD_toLIB;   // add it to the library
inline bool& WRITE_ADD_toPHAN = state.WRITE_ADD_toPHAN;  // add it to the current Phantom bank
inline bool& WRITE_ADD_toWRITE = state.WRITE_ADD_toWRITE; // open the write window
inline bool& WRITE_ADD_toCOPY = state.WRITE_ADD_toCOPY;  // put it into the library's copy buffer
inline bool& WRITE_ADD_toSAVE = state.WRITE_ADD_toSAVE;  // save it as a single-program file

// Each sets its flag, sends the edit-buffer request and starts the main window's 1000 ms
// time-out (which reports "Check connection." for a flag still set and clears them all).
void req_DUMP_toLIB(EditSession& session);
void req_DUMP_toPHAN(EditSession& session);
void req_DUMP_toWRITE(EditSession& session);
void req_DUMP_toCOPY(EditSession& session);

// The main window's time-out starts through MidiHostServices.
}
