#pragma once

class PortSetup;

// The MIDI setup window on screen (midi/view), as the setup window's state sees it. The
// windows' side makes it before the application and hands it to each setup state's owner
// (MidiSetup); a run without windows hands one that shows nothing.
class SetupWindowView {
public:
    // A new instance: make its window, hidden.
    virtual void Created(PortSetup& setup) = 0;
    // The instance is about to end, or the windows of its session go.
    virtual void Closed(PortSetup& setup) = 0;
    // A close that only hides.
    virtual void Hide(PortSetup& setup) = 0;
    // "MIDI Setup": show the window of setup.
    virtual void Show(PortSetup& setup) = 0;

protected:
    // Not virtual: the shipped one outlives every owner it is handed to.
    ~SetupWindowView() = default;
};
