/*
 * Opens, watches and closes the instrument's ports, and routes what arrives at them to the
 * handlers of the link. The constructor connects the port's arrivals and the parameter timer;
 * OpenWith then starts the back end, lists the endpoints, finds the saved names among them and
 * activates the ports found. The watch runs only between a finished opening and the next closing
 * or reopening. Port choices live on the port, which outlives the link.
 */
#include "midi/InstrumentLink.h"
#include "base/TestSeams.h"
#include "midi/MidiTrafficLog.h"
#include <QtCore/QCoreApplication>
#include "midi/MidiSettingsFile.h"
#include "midi/PlayState.h"
#include "midi/TrafficLogView.h"
#include "model/StartValues.h"
#include "model/EditSession.h"
#include "platform/MidiClient.h"

InstrumentLink::InstrumentLink(EditSession& session, InstrumentPort& port, MidiInputTargets& input)
    : session_(session), port_(port), input_(input)
{
    parameterTimer_.setInterval(10);
    parameterTimer_.setSingleShot(true);
    // The timer is its own context object, so this connection ends with it.
    QObject::connect(&parameterTimer_, &QTimer::timeout, &parameterTimer_, [this] { ParameterTimerAction(); });
    // Straight calls, no queued hop: a packet is handled in the turn of the event loop that
    // brought it, in the order the back end fed them.
    MidiRelay* in = &port_.Arrivals();
    arrivals_ = {
        QObject::connect(in, &MidiRelay::InstrumentArrived, in, [this](const Bytes& p) { InstrumentPacket(p); }, Qt::DirectConnection),
        QObject::connect(in, &MidiRelay::KeyboardArrived, in, [this](const Bytes& p) { ReceiveKeyboard(p); }, Qt::DirectConnection),
        QObject::connect(in, &MidiRelay::KeyboardNoteArrived, in, [this](int status, int data1) { KeyboardNote(status, data1); },
                         Qt::DirectConnection),
        QObject::connect(in, &MidiRelay::Told, in, [this](const std::string& text) { Tell(text); }, Qt::DirectConnection),
    };
}

InstrumentLink::~InstrumentLink()
{
    parameterTimer_.stop();
    // The ports stop delivering before the link they deliver to goes.
    watch_.Stop();
    if (BackEnd())
        BackEnd()->Stop();
    // The port stays after the link, and these lambdas hold this; left connected, a later arrival
    // would call into a destroyed object.
    for (const QMetaObject::Connection& c : arrivals_)
        QObject::disconnect(c);
}

// ---- Opening and closing ----

namespace {
// Among equal listed names the last one wins; -1 when the saved name is empty or not listed.
int SavedEntry(const std::string& saved, const std::vector<std::string>& names)
{
    return saved.empty() ? -1 : platform::FindLastName(names, saved);
}
}

void InstrumentLink::Open() { OpenWith(nullptr); }

void InstrumentLink::Open(MidiSettingsFile& file) { OpenWith(&file); }

void InstrumentLink::OpenWith(MidiSettingsFile* file)
{
    watch_.Stop();
    if (BackEnd())
        BackEnd()->Stop();
    // Read even when there is no back end, so the saved names are in Ports() and a later
    // SaveSettings writes them back.
    if (file)
        file->Read(Ports());
    if (!BackEnd())
        return;
    BackEnd()->Start();
    ListPorts();

    // Numbers are positions in the fresh listing, so they are found anew by name. With sources A,
    // B, A and A saved the result is 2; an unlisted name gives -1 and its port is not activated.
    Ports().InPortNumber = SavedEntry(Ports().InPortName, Listing().Sources);
    Ports().KeyboardPortNumber = SavedEntry(Ports().KeyboardPortName, Listing().Sources);
    Ports().OutPortNumber = SavedEntry(Ports().OutPortName, Listing().Destinations);

    // Output comes first, as a controller packet may be passed on to it as soon as the keyboard
    // port is active.
    if (Ports().OutPortNumber >= 0)
        ActivateOut();
    if (Ports().InPortNumber >= 0)
        ActivateIn();
    if (Ports().KeyboardPortNumber >= 0)
        ActivateKbd();
    watch_.Start();
}

void InstrumentLink::Close(MidiSettingsFile& file)
{
    SaveSettings(file);
    Close();
}

void InstrumentLink::SaveSettings(MidiSettingsFile& file) { file.Write(Ports()); }

void InstrumentLink::Close()
{
    // The watch can reopen chosen ports, so it stops before they are closed.
    watch_.Stop();
    if (!BackEnd())
        return;
    BackEnd()->DeactivateOut();
    BackEnd()->DeactivateIn();
    BackEnd()->DeactivateKbd();
    BackEnd()->Stop();
}

void InstrumentLink::Tell(const std::string& text)
{
    session_.ShowMessage(text);
}

QTimer& TestSeams::ParameterTimer(InstrumentLink& link) { return link.parameterTimer_; }
