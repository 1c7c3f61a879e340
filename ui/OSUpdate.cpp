/*
 * Vets a chosen update file and works out the pacing of its transfer. LoadFile runs the open
 * dialog, hands the bytes to Refusal and stores them in the session's MidiSetup when no reason
 * comes back, which is where the transmit step picks them up. The timing functions are plain
 * arithmetic on a length and on tick counts passed in.
 */
#include "ui/OSUpdate.h"
#include "model/EditSession.h"
#include "midi/MidiSetup.h"
#include "midi/InstrumentSysex.h"
#include <chrono>

namespace OSUpdate {
int64_t SteadyTicks()
{
    using namespace std::chrono;
    // Multiplying before dividing keeps the part of a second: 1050 ms gives 63 ticks.
    return int64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() * 60 / 1000);
}

// 2840 bytes make 999680 millionths and give 0 seconds; 2841 make 1000032 and give 1.
int64_t NeededSeconds(size_t length)
{
    // In whole millionths, so that no rounding of 0.000352 moves a boundary.
    return int64_t(uint64_t(length) * 352u / 1000000u);
}

int64_t PauseSeconds(int64_t needed, int64_t startTicks, int64_t endTicks)
{
    // Both ends are cut to whole seconds before subtracting, so ticks 59 to 60 count as one second
    // and 0 to 59 as none.
    const int64_t start = startTicks / 60;
    const int64_t elapsed = endTicks / 60 - start;
    return elapsed < needed ? needed - elapsed : 0;
}

std::string Refusal(int model, const Bytes& file)
{
    const Bytes header = InstrumentSysex::Header(model);
    const std::string notUpdate = "This file is not an OS update for the instrument: ";
    size_t i = 0;
    while (i < file.size()) {
        if (file[i] != 0xF0)
            return notUpdate + "it holds bytes outside SysEx messages.";
        size_t end = i + 1;
        // Data bytes lie below 0x80, so the scan stops at the next status byte, which has to be
        // F7.
        while (end < file.size() && file[end] < 0x80)
            ++end;
        if (end == file.size())
            return notUpdate + "its last SysEx message has no end.";
        if (file[end] != 0xF7)
            return notUpdate + "a SysEx message in it is broken.";
        // The length is tested first so that the comparison stays inside this message.
        if (end - i < header.size() || !std::equal(header.begin(), header.end(), file.begin() + long(i)))
            return notUpdate + "it holds SysEx messages for another device.";
        i = end + 1;
    }
    return {};
}

bool LoadFile(EditSession& session, const OpenUpdate& open)
{
    const Chosen chosen = open();
    if (!chosen.Data) {
        session.ShowMessage("The file could not be read:\n" + chosen.Path);
        return false;
    }
    // A cancel, or a file that is empty or gone: the dialog stays for another try.
    if (chosen.Data->empty())
        return false;
    if (const std::string why = Refusal(session.Model(), *chosen.Data); !why.empty()) {
        session.ShowMessage(why);
        return false;
    }
    session.Setup().OsUpdateData = *chosen.Data;
    return true;
}

void TellOutcome(EditSession& session, const std::string& outcome)
{
    if (!outcome.empty())
        session.ShowMessage(outcome);
}

}
