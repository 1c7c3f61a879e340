#include "model/ParameterPathsState.h"
#include "model/EditSession.h"
#include "ui/OSUpdateTransfer.h"
#include "model/StartValues.h"
#include "midi/PortSetup.h"
#include "midi/MidiSetup.h"
#include "platform/PauseClock.h"
#include "ui/OSUpdate.h"

bool OSUpdateTransfer::EventOpen()
{
    if (!session_.Setup().OsUpdateData.empty())
        return true;
    session_.ShowMessage(OSUpdate::NothingLoaded);
    window_.CloseWindow();
    return false;
}

void OSUpdateTransfer::StartButtonAction()
{
    if (started_)
        return;
    started_ = true;
    session_.PathFlags().Updating = true;
    window_.DisableStart();
    // From here the transfer cannot be called off from the window.
    window_.HideCancel();
    window_.SetStatus(OSUpdate::Transmitting);
    window_.ArmSendDelay(OSUpdate::StartDelayMs);
}

void OSUpdateTransfer::CancelClicked() { window_.CloseWindow(); }

void OSUpdateTransfer::EventClose() { session_.PathFlags().Updating = false; }

void OSUpdateTransfer::SendOS()
{
    const int64_t start = ticks_();
    const Bytes& data = session_.Setup().OsUpdateData;
    sent_ = data.size();
    reached_ = session_.Out().OutputOpen();
    session_.Out().SendSysex(data);
    const int64_t needed = OSUpdate::NeededSeconds(sent_);
    lastPause_ = OSUpdate::PauseSeconds(needed, start, ticks_());
    if (lastPause_ > 0)
        platform::DelaySeconds(double(lastPause_));
    window_.ArmTimerE(OSUpdate::InquiryDelayMs);
}

void OSUpdateTransfer::TimerEAction()
{
    emit session_.Requests().PollRequested();
    // The instrument's answer to the inquiry shows in the MIDI setup window. The report waits
    // until the windows have closed, so it holds neither of them open.
    outcome_ = reached_ ? "The OS update has been sent (" + std::to_string(sent_)
                              + " bytes). The MIDI setup window shows the instrument's answer."
                        : "The OS update was not sent: no MIDI output port is open.";
    window_.CloseWindow();
}
