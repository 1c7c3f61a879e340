#pragma once
#include "model/GlobalRoutines.h"
#include <cstdint>
#include <string>
#include <vector>

class EditSession;

// The a4's global settings: the NRPN numbers of single settings both ways, their ranges and
// the display of the session's copy in the global settings window.
namespace RerezA4Globals {
// NRPN number that sends global index (384..414), or -1 for an index that is not sent.
int SendNumber(int64_t index);
// Global index that a received NRPN number sets, or -1 for a number that sets none.
int ReceivedIndex(int64_t number);
// Whether value lies in the range the setting of index takes (0..50; false beyond).
bool InRange(int64_t index, int64_t value);

// One change of a global setting: stored; shown while the window is open and sending is
// suppressed; sent as its NRPN when sending is not suppressed.
void MainParameter(EditSession& session, int64_t index, int64_t value);
// A global NRPN received from the instrument: a number without a setting, or a value outside
// the setting's range, changes nothing.
void MainParameterMap(EditSession& session, int64_t number, int64_t value);
// Sets every control of the open window from MAIN_PAR (only while sending is suppressed).
void DisplayMain(EditSession& session);

// Items of the pop-up menu of global index (empty for an index without one).
std::vector<std::string> PopupItems(int64_t index);
// What the value label beside the slider of index shows for a slider value.
std::string ValueText(int64_t index, int64_t value);

// The routines the a4's model object hands out.
extern const GlobalRoutines Routines;
}
