/*
 * Makes the setup state on first need and passes the session's requests on to it. A poll or a show
 * goes through Instance(), which creates the state when there is none, while a channel change or a
 * new port listing only updates a state that exists.
 */
#include "midi/MidiSetup.h"
#include "midi/ChannelSelector.h"
#include "midi/PortSetup.h"
#include "midi/SetupWindowView.h"
#include "model/EditSession.h"

MidiSetup::MidiSetup(EditSession& session, InstrumentLink* link, SetupWindowView& view)
    : session_(session), link_(link), view_(view)
{
    // A global channel change shows in the setup's selector.
    QObject::connect(&session_.Requests(), &SetupRequests::ChannelShown, &context_, [this](int channel) {
        // A state made later reads the channel itself in EventOpen.
        if (instance_)
            instance_->MChannel().SetChannel(channel);
    });
    QObject::connect(&session_.Requests(), &SetupRequests::PollRequested, &context_, [this] { Poll(); });
    QObject::connect(&session_.Requests(), &SetupRequests::ShowRequested, &context_, [this] { Show(); });
}

MidiSetup::~MidiSetup() = default;

PortSetup& MidiSetup::Instance()
{
    if (!instance_) {
        instance_ = std::make_unique<PortSetup>(*this, session_, link_, view_);
        PortSetup& w = *instance_;
        // Controls' opening handlers, then the window's.
        w.StatCOpen();
        w.RealCheckOpen();
        w.SysChkOpen();
        w.PortsTab().Open();
        w.ControllerTab().Open();
        w.EmptyTab().Open();
        w.EventOpen();
        view_.Created(w);
    }
    return *instance_;
}

void MidiSetup::Destroy()
{
    if (!instance_)
        return;
    // reset() clears the pointer before deleting, so Existing() is already null when the PortSetup
    // destructor calls the view.
    instance_.reset();
}

void MidiSetup::Poll()
{
    // Off-line comes first, so that an answer handled during the send is not overwritten.
    Instance().SetOffLine();
    PortSetup::SendInquiry(session_.Out());
}

void MidiSetup::PortsChanged(bool instrumentBack, bool instrumentGone)
{
    if (instance_)
        instance_->ShowPorts();
    // If both flags are set, back wins.
    if (instrumentBack)
        Instance().InstrumentBack();
    else if (instrumentGone)
        Instance().SetOffLine();
}

void MidiSetup::Show() { view_.Show(Instance()); }

void MidiSetup::CloseWindow()
{
    if (instance_)
        view_.Closed(*instance_);
}
