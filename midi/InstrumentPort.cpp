/*
 * Passes the session's MIDI output and the port calls to one back end, keeps the chosen ports and
 * the last listing, and feeds the traffic log. What the back end reports comes through arrivals_,
 * whose SentByBackEnd signal ends in LogSent. Without a back end the sends and port calls do
 * nothing, while the settings and the log still work. ListPorts belongs before the Activate calls,
 * since they hand the back end the listing it stored.
 */
#include "midi/InstrumentPort.h"
#include "midi/MidiTrafficLog.h"
#include "midi/PlayState.h"
#include "midi/TrafficLogView.h"
#include "model/EditSession.h"
#include <QtCore/QCoreApplication>

InstrumentPort::InstrumentPort(const BackEndMaker& makeBackEnd, TrafficLogView& logView)
    : backEnd_(makeBackEnd ? makeBackEnd(arrivals_) : nullptr), logView_(logView)
{
    // The direct connection logs a message inside the emitting call, before the emit returns.
    QObject::connect(&arrivals_, &MidiRelay::SentByBackEnd, &arrivals_, [this](const Bytes& message) { LogSent(message); },
                     Qt::DirectConnection);
}

InstrumentPort::~InstrumentPort()
{
    CloseTrafficLog();
    if (backEnd_)
        backEnd_->Stop();
}

MidiLinks::MidiSettings InstrumentPort::GetMidiSettings(EditSession& session)
{
    MidiLinks::MidiSettings m;
    static_cast<MidiLinks::MidiPorts&>(m) = ports_;
    m.Channel = session.Channel();
    m.MIDIVolume = velocity_.Value();
    return m;
}

void InstrumentPort::SetMidiSettings(EditSession& session, const MidiLinks::MidiSettings& m)
{
    // Takes only the ports part of m and opens nothing; the Activate calls pass the new choice to
    // the back end.
    ports_ = m;
    session.SetChannel(m.Channel);
    velocity_.Set(m.MIDIVolume);
}

// ---- Ports ----

void InstrumentPort::ListPorts()
{
    if (backEnd_)
        listing_ = backEnd_->List();
}

bool InstrumentPort::ListChanged() { return backEnd_ && backEnd_->ListChanged(listing_); }

void InstrumentPort::ActivateIn()
{
    if (backEnd_)
        backEnd_->ActivateIn(ports_, listing_);
}

void InstrumentPort::ActivateOut()
{
    if (backEnd_)
        backEnd_->ActivateOut(ports_, listing_);
}

void InstrumentPort::ActivateKbd()
{
    if (backEnd_)
        backEnd_->ActivateKbd(ports_, listing_);
}

void InstrumentPort::DeactivateKbd()
{
    if (backEnd_)
        backEnd_->DeactivateKbd();
}

// ---- Sending ----

void InstrumentPort::SendCC(int status, int data1, int data2)
{
    if (backEnd_)
        backEnd_->SendShort(status, data1, data2);
}

void InstrumentPort::SendSysex(const Bytes& message)
{
    if (backEnd_ && !message.empty())
        backEnd_->SendSysex(message, ports_.SysexOneBlock);
}

void InstrumentPort::SendProgramChange(int status, int program, int extra)
{
    if (backEnd_)
        backEnd_->SendProgramChange(status, program, extra);
}

bool InstrumentPort::OutputOpen() const { return backEnd_ && backEnd_->OutputOpen(); }

void InstrumentPort::SendThru(const Bytes& message)
{
    if (backEnd_ && !message.empty())
        backEnd_->SendThru(message);
}

// ---- Traffic log ----

MidiTrafficLog& InstrumentPort::TrafficLog()
{
    if (!log_) {
        log_ = std::make_unique<MidiTrafficLog>(*this);
        // The view is told once log_ holds the log, so asking for it from within Created gives
        // this one and makes no second.
        logView_.Created(*log_);
    }
    return *log_;
}

void InstrumentPort::CloseTrafficLog()
{
    if (!log_)
        return;
    // Once the application object is gone the process is ending: its windows are past closing.
    if (QCoreApplication::instance())
        logView_.Closed(*log_);
    // References handed out by TrafficLog() end here. While logging stays on, the next message
    // makes a new log.
    log_.reset();
}

void InstrumentPort::LogReceived(const Bytes& packet)
{
    // Tested before TrafficLog() is called, since that call would make a log and announce it to
    // the view.
    if (logTraffic_)
        TrafficLog().PrintXR(packet);
}

void InstrumentPort::LogSent(const Bytes& message)
{
    if (logTraffic_)
        TrafficLog().PrintXS(message);
}
