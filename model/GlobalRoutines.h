#pragma once
#include <cstdint>
#include <string>
#include <vector>

class EditSession;

// A model's routines for the instrument's global settings: showing them, a change made in the
// editor, a received global NRPN, a channel choice and the window's pop-up lists.
struct GlobalRoutines {
    void (*ShowGlobals)(EditSession& session);
    void (*GlobalEdited)(EditSession& session, int64_t index, int64_t value);
    void (*GlobalReceived)(EditSession& session, int64_t number, int64_t value);
    void (*ChannelChanged)(EditSession& session, int channel);
    std::vector<std::string> (*PopupItems)(int64_t index);
};
