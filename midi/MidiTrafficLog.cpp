/*
 * Formats MIDI messages as hexadecimal lines and keeps them in two texts, one for Copy and one
 * shown, which the user may edit.
 */
#include "midi/MidiTrafficLog.h"
#include <cstdio>

void MidiTrafficLog::Close()
{
    if (owner_)
        owner_->CloseTrafficLog(); // ends this object
}

std::string MidiTrafficLog::DisplayExcl(const Bytes& t)
{
    std::string out = Hex(t);
    if (!out.empty())
        out.pop_back();
    return out;
}

std::string MidiTrafficLog::Hex(const Bytes& t, size_t n)
{
    std::string out;
    // Room for the longest piece: "FF " and the terminating zero make 4.
    char buf[4];
    for (size_t i = 0; i < n && i < t.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%X ", unsigned(t[i]));
        out += buf;
    }
    return out;
}

void MidiTrafficLog::NotifyChanged()
{
    if (changed_)
        changed_();
}

void MidiTrafficLog::Line(const char* prefix, const Bytes& t)
{
    copyText_ += prefix + std::to_string(t.size()) + ") " + Hex(t) + "\r\n";
    // The shown text is replaced by the log, so the user's edits last until the next line.
    text_ = copyText_;
    NotifyChanged();
}

void MidiTrafficLog::PrintXR(const Bytes& t) { Line("REC (", t); }
void MidiTrafficLog::PrintXS(const Bytes& t) { Line("TRN (", t); }

void MidiTrafficLog::ClearD()
{
    copyText_.clear();
    text_.clear();
    NotifyChanged();
}

