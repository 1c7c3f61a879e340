#pragma once
#include <functional>

// Pending destinations of the next received edit-buffer dump.
namespace Transmit_Support {
extern bool WRITE_ADD_toLIB;   // add it to the library
extern bool WRITE_ADD_toPHAN;  // add it to the current Phantom bank
extern bool WRITE_ADD_toWRITE; // open the write window
extern bool WRITE_ADD_toCOPY;  // put it into the library's copy buffer
extern bool WRITE_ADD_toSAVE;  // save it as a single-program file

// Each sets its flag, sends the edit-buffer request and starts the main window's 1000 ms
// time-out (which reports "Check connection." for a flag still set and clears them all).
void req_DUMP_toLIB();
void req_DUMP_toPHAN();
void req_DUMP_toWRITE();
void req_DUMP_toCOPY();

// Starts that time-out (registered by the main editor window). Empty: no time-out.
extern std::function<void()> StartTimerED;
}
