#pragma once
#include "midi/SetupWindowView.h"
#include <QPointer>

class PortSetupWindow;

// The MIDI setup window on screen, as the shipped parts hand it to each session's setup state:
// it makes the window of a new state, hidden, shows it on "MIDI Setup" and deletes it when the
// state ends or its session's windows go. It owns the one window there is.
class SetupWindowScreen final : public SetupWindowView {
public:
    SetupWindowScreen() = default;
    ~SetupWindowScreen();
    SetupWindowScreen(const SetupWindowScreen&) = delete;
    SetupWindowScreen& operator=(const SetupWindowScreen&) = delete;

    void Created(PortSetup& setup) override;
    void Closed(PortSetup& setup) override;
    void Hide(PortSetup& setup) override;
    void Show(PortSetup& setup) override;
    // The window of a setup state, shown or hidden; none once its state ended.
    PortSetupWindow* Window() const;

private:
    QPointer<PortSetupWindow> window_;
    // The window of setup, if it is the one this made.
    PortSetupWindow* WindowOf(const PortSetup& setup) const;
    // The window goes (later), detached from its state.
    void Drop();
};
