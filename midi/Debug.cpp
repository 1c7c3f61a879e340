/*
 * Turns MIDI messages into hexadecimal log lines, keeps them as growing text and calls Changed
 * after each line or clearing so a view can follow.
 */
#include "midi/Debug.h"
#include "model/EditSession.h"
#include <cstdio>


// Null when the session's output object keeps no log.
TrafficLogOwner* TrafficLogOwner::Of(const EditSession& session) { return dynamic_cast<TrafficLogOwner*>(&session.Out()); }

void Debug::Close()
{
    if (owner_)
        owner_->CloseTrafficLog(); // ends this object
}

std::string Debug::DisplayExcl(const Bytes& t)
{
    std::string out = Hex(t);
    if (!out.empty())
        out.pop_back();
    return out;
}

std::string Debug::Hex(const Bytes& t, size_t n)
{
    std::string out;
    char buf[4];
    for (size_t i = 0; i < n && i < t.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%X ", unsigned(t[i]));
        out += buf;
    }
    return out;
}

void Debug::changed()
{
    if (Changed)
        Changed();
}

void Debug::Line(const char* prefix, const Bytes& t)
{
    // Bytes 90 3C 40 received give "REC (3) 90 3C 40 " and a line end.
    DebStr += prefix + std::to_string(t.size()) + ") " + Hex(t) + "\r\n";
    // The text area is copied afresh from the log, so the user's edits there are lost with the
    // next line.
    Text1 = DebStr;
    changed();
}

void Debug::PrintXR(const Bytes& t) { Line("REC (", t); }
void Debug::PrintXS(const Bytes& t) { Line("TRN (", t); }

void Debug::ClearD()
{
    DebStr.clear();
    Text1.clear();
    changed();
}

