#include "midi/InstrumentLink.h"
#include "midi/MidiTrafficLog.h"
#include <QtCore/QCoreApplication>
#include "midi/MidiSettingsFile.h"
#include "midi/PlayState.h"
#include "midi/TrafficLogView.h"
#include "model/StartValues.h"
#include "model/EditSession.h"
#include "platform/MidiClient.h"

MidiTrafficLog& InstrumentLink::TrafficLog()
{
    if (!log_) {
        log_ = std::make_unique<MidiTrafficLog>(*this);
        logView_.Created(*log_);
    }
    return *log_;
}

void InstrumentLink::CloseTrafficLog()
{
    if (!log_)
        return;
    // Once the application object is gone the process is ending: its windows are past closing.
    if (QCoreApplication::instance())
        logView_.Closed(*log_);
    log_.reset();
}

void InstrumentLink::LogReceived(const Bytes& packet)
{
    if (logTraffic_)
        TrafficLog().PrintXR(packet);
}

void InstrumentLink::LogSent(const Bytes& message)
{
    if (logTraffic_)
        TrafficLog().PrintXS(message);
}

InstrumentLink::InstrumentLink(MidiInputTargets& input, TrafficLogView& logView)
    : input_(input), logView_(logView)
{
    parameterTimer_.setInterval(10);
    parameterTimer_.setSingleShot(true);
    QObject::connect(&parameterTimer_, &QTimer::timeout, [this] { ParameterTimerAction(); });
}

InstrumentLink::~InstrumentLink()
{
    QObject::disconnect(sessionGone_);
    parameterTimer_.stop();
    CloseTrafficLog();
    // The ports stop delivering before the link goes.
    watch_.Stop();
    if (backEnd_)
        backEnd_->Stop();
}

void InstrumentLink::Attach(EditSession& session)
{
    QObject::disconnect(sessionGone_);
    session_ = &session;
    sessionGone_ = QObject::connect(&session, &QObject::destroyed, [this] {
        session_ = nullptr;
        parameterTimer_.stop();
    });
}

MidiLinks::MidiSettings InstrumentLink::GetMidiSettings(EditSession& session)
{
    MidiLinks::MidiSettings m;
    static_cast<MidiLinks::MidiPorts&>(m) = ports_;
    m.Channel = session.Channel();
    m.MIDIVolume = session.Playing().MIDIVolume;
    return m;
}

void InstrumentLink::SetMidiSettings(EditSession& session, const MidiLinks::MidiSettings& m)
{
    ports_ = m;
    session.SetChannel(m.Channel);
    session.Playing().MIDIVolume = m.MIDIVolume;
}

// ---- Opening and closing ----

namespace {
// Among equal listed names the last one wins; -1 when the saved name is empty or not listed.
int SavedEntry(const std::string& saved, const std::vector<std::string>& names)
{
    return saved.empty() ? -1 : platform::FindLastName(names, saved);
}
}

void InstrumentLink::Use(std::unique_ptr<MidiBackEnd> backEnd)
{
    watch_.Stop();
    if (backEnd_)
        backEnd_->Stop();
    backEnd_ = std::move(backEnd);
}

void InstrumentLink::Open() { OpenWith(nullptr); }

void InstrumentLink::Open(MidiSettingsFile& file) { OpenWith(&file); }

void InstrumentLink::OpenWith(MidiSettingsFile* file)
{
    watch_.Stop();
    if (backEnd_)
        backEnd_->Stop();
    if (file)
        file->Read(ports_);
    if (!backEnd_)
        return;
    backEnd_->Start(*this);
    ListPorts();

    ports_.InPortNumber = SavedEntry(ports_.InPortName, listing_.Sources);
    ports_.KeyboardPortNumber = SavedEntry(ports_.KeyboardPortName, listing_.Sources);
    ports_.OutPortNumber = SavedEntry(ports_.OutPortName, listing_.Destinations);

    if (ports_.OutPortNumber >= 0)
        ActivateOut();
    if (ports_.InPortNumber >= 0)
        ActivateIn();
    if (ports_.KeyboardPortNumber >= 0)
        ActivateKbd();
    watch_.Start();
}

void InstrumentLink::Close(MidiSettingsFile& file)
{
    SaveSettings(file);
    Close();
}

void InstrumentLink::SaveSettings(MidiSettingsFile& file) { file.Write(ports_); }

void InstrumentLink::Close()
{
    watch_.Stop();
    if (!backEnd_)
        return;
    backEnd_->DeactivateOut();
    backEnd_->DeactivateIn();
    backEnd_->DeactivateKbd();
    backEnd_->Stop();
}

// ---- Ports ----

void InstrumentLink::ListPorts()
{
    if (backEnd_)
        listing_ = backEnd_->List();
}

bool InstrumentLink::ListChanged() { return backEnd_ && backEnd_->ListChanged(listing_); }

void InstrumentLink::ActivateIn()
{
    if (backEnd_)
        backEnd_->ActivateIn(ports_, listing_);
}

void InstrumentLink::ActivateOut()
{
    if (backEnd_)
        backEnd_->ActivateOut(ports_, listing_);
}

void InstrumentLink::ActivateKbd()
{
    if (backEnd_)
        backEnd_->ActivateKbd(ports_, listing_);
}

void InstrumentLink::DeactivateKbd()
{
    if (backEnd_)
        backEnd_->DeactivateKbd();
}

// ---- Sending ----

void InstrumentLink::SendCC(int status, int data1, int data2)
{
    if (backEnd_)
        backEnd_->SendShort(status, data1, data2);
}

void InstrumentLink::SendSysex(const Bytes& message)
{
    if (backEnd_ && !message.empty())
        backEnd_->SendSysex(message, ports_.SysexOneBlock);
}

void InstrumentLink::SendProgramChange(int status, int program, int extra)
{
    if (backEnd_)
        backEnd_->SendProgramChange(status, program, extra);
}

bool InstrumentLink::OutputOpen() const { return backEnd_ && backEnd_->OutputOpen(); }

void InstrumentLink::SendThru(const Bytes& message)
{
    if (backEnd_ && !message.empty())
        backEnd_->SendThru(message);
}

void InstrumentLink::Tell(const std::string& text)
{
    if (session_)
        session_->ShowMessage(text);
}
