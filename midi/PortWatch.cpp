#include "midi/PortWatch.h"
#include "platform/MidiClient.h"

// One logical port as the watch sees it.
struct PortWatch::Kind {
    std::string MidiLinks::MidiPorts::*Name;
    int MidiLinks::MidiPorts::*Number;
    bool Source;
    bool Instrument;
    std::string (MidiBackEnd::*OpenOn)() const;
    void (MidiBackEnd::*Deactivate)();
    void (Connection::*Activate)();
};

namespace {
using Ports = MidiLinks::MidiPorts;
} // namespace

PortWatch::PortWatch(Connection& link) : link_(link)
{
    timer_.setInterval(ListingInterval);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });
}

void PortWatch::Start()
{
    Stop();
    MidiBackEnd* backEnd = link_.BackEnd();
    if (!backEnd || !backEnd->HasMidiSystem())
        return;
    const Ports& ports = link_.Ports();
    for (size_t k = 0; k < Kinds().size(); ++k) {
        const Kind& kind = Kinds()[k];
        const std::string& name = ports.*kind.Name;
        const auto& listed = kind.Source ? link_.Listing().Sources : link_.Listing().Destinations;
        away_[k] = !name.empty() && platform::FindLastName(listed, name) < 0 ? name : std::string();
    }
    watching_ = true;
    notices_ = backEnd->WatchPorts([this](const platform::PortChange& change) { Notice(change); });
    if (!notices_)
        timer_.start();
}

void PortWatch::Stop()
{
    watching_ = false;
    notices_ = false;
    timer_.stop();
}

void PortWatch::Tick()
{
    if (watching_)
        Show(Look());
}

// Closes a chosen port whose endpoint went; false when it was away already.
bool PortWatch::MarkGone(size_t k)
{
    const Kind& kind = Kinds()[k];
    const std::string& name = link_.Ports().*kind.Name;
    if (platform::SameName(away_[k], name))
        return false;
    away_[k] = name;
    if (MidiBackEnd* backEnd = link_.BackEnd())
        (backEnd->*kind.Deactivate)();
    return true;
}

PortWatch::Outcome PortWatch::Look()
{
    Outcome outcome;
    MidiBackEnd* backEnd = link_.BackEnd();
    if (!backEnd || !backEnd->HasMidiSystem())
        return outcome;
    const PortListing before = link_.Listing();
    link_.ListPorts();
    const PortListing& now = link_.Listing();
    outcome.ListingChanged = now.Sources != before.Sources || now.Destinations != before.Destinations;
    Ports& ports = link_.Ports();
    for (size_t k = 0; k < Kinds().size(); ++k) {
        const Kind& kind = Kinds()[k];
        // Activation rewrites the kept name: work on a copy.
        const std::string name = ports.*kind.Name;
        if (name.empty())
            continue; // not chosen
        const int row = platform::FindLastName(kind.Source ? now.Sources : now.Destinations, name);
        if (row < 0) {
            if (MarkGone(k)) {
                outcome.PortsChanged = true;
                outcome.InstrumentGone = outcome.InstrumentGone || kind.Instrument;
            }
            continue;
        }
        if (platform::SameName((backEnd->*kind.OpenOn)(), name)) {
            away_[k].clear();
            continue;
        }
        ports.*kind.Number = row;
        (link_.*kind.Activate)();
        if (!platform::SameName((backEnd->*kind.OpenOn)(), name)) {
            away_[k] = name; // could not open: the next look tries again
            continue;
        }
        away_[k].clear();
        outcome.PortsChanged = true;
        outcome.InstrumentBack = outcome.InstrumentBack || kind.Instrument;
    }
    return outcome;
}

void PortWatch::Notice(const platform::PortChange& change)
{
    if (!watching_)
        return;
    if (change.Appeared) {
        Show(Look());
        return;
    }
    // A port that went: the chosen ports open on it close at once (JACK keeps a connection's
    // port open on our side), and open again as soon as it is listed, perhaps at once: it may
    // have gone and come back already. A port whose name could not be read may be any of them.
    Outcome outcome;
    MidiBackEnd* backEnd = link_.BackEnd();
    for (size_t k = 0; backEnd && k < Kinds().size(); ++k) {
        const Kind& kind = Kinds()[k];
        const std::string& name = link_.Ports().*kind.Name;
        const bool hit = change.Name.empty() ? !(backEnd->*kind.OpenOn)().empty() : platform::SameName(change.Name, name);
        if (!name.empty() && hit && MarkGone(k)) {
            outcome.PortsChanged = true;
            outcome.InstrumentGone = outcome.InstrumentGone || kind.Instrument;
        }
    }
    const Outcome listed = Look();
    outcome.ListingChanged = listed.ListingChanged;
    outcome.PortsChanged = outcome.PortsChanged || listed.PortsChanged;
    outcome.InstrumentGone = outcome.InstrumentGone || listed.InstrumentGone;
    outcome.InstrumentBack = listed.InstrumentBack;
    Show(outcome);
}

void PortWatch::Show(const Outcome& outcome)
{
    if (!outcome.ListingChanged && !outcome.PortsChanged)
        return;
    if (changed_)
        changed_(outcome);
}

const std::array<PortWatch::Kind, 3>& PortWatch::Kinds()
{
    static const std::array<Kind, 3> kinds{{
        {&Ports::OutPortName, &Ports::OutPortNumber, false, true, &MidiBackEnd::OpenOut, &MidiBackEnd::DeactivateOut,
         &Connection::ActivateOut},
        {&Ports::InPortName, &Ports::InPortNumber, true, true, &MidiBackEnd::OpenIn, &MidiBackEnd::DeactivateIn,
         &Connection::ActivateIn},
        // The controller's name is kept only while its switch is on.
        {&Ports::KeyboardPortName, &Ports::KeyboardPortNumber, true, false, &MidiBackEnd::OpenKbd, &MidiBackEnd::DeactivateKbd,
         &Connection::ActivateKbd},
    }};
    return kinds;
}
