/*
 * Listens at the far end of a loopback MIDI port, keeps the raw messages and joins each run of
 * controllers 99, 98, 6 and 38 into one report of number and value.
 */
#include "edit/SentMidi.h"

#include "midi/InstrumentLink.h"
#include "support/MidiTestSupport.h"
#include "support/TestSession.h"

void SentMidi::Start(Report report)
{
    report_ = std::move(report);
    messages_.clear();
    count_ = 0;
    hub_ = platform::LoopbackHub::Create();
    instrument_ = hub_->AddDestination("Rerez a4", [this](const Bytes& m) { Take(m); });
    miditest::OpenOutputTo(hub_, "Rerez a4");
}

void SentMidi::Stop()
{
    miditest::StopBackEnd();
    instrument_.reset();
    hub_.reset();
}

void SentMidi::Take(const Bytes& message)
{
    messages_.push_back(message);
    if (message.size() != 3 || (message[0] & 0xF0) != 0xB0)
        return;
    static const int order[4] = {99, 98, 6, 38};
    // A controller out of turn drops the group collected so far, but a 99 also opens the next one,
    // so 99, 98, 99, 98, 6, 38 still gives one report.
    if (message[1] != order[count_]) {
        count_ = 0;
        if (message[1] != 99)
            return;
    }
    parts_[count_++] = message[2];
    if (count_ == 4) {
        count_ = 0;
        if (report_)
            report_("NRPN " + std::to_string(parts_[0] * 128 + parts_[1]) + "=" + std::to_string(parts_[2] * 128 + parts_[3]));
    }
}
