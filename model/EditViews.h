#pragma once
#include "model/ParameterControl.h"

#include <array>
#include <string>

// What the parameter paths need of the windows' panels, reached through EditorViews
// (model/EditorViews.h). The interfaces sit in the model layer, below the editor that calls
// them and the sequencer, controls and note picker that implement them.
namespace EditViews {

// An envelope graph (EnvelopeGraphControl). Stage 0 attack time, 1 decay time, 2 sustain level,
// 3 release time; it repaints itself and sends nothing.
class EnvelopeGraph {
public:
    virtual ~EnvelopeGraph() = default;
    virtual void SetValue(int stage, int value) = 0;
};

// A program panel (FrontPanel): the main window's or the section pop-up's.
class ProgramPanel {
public:
    virtual ~ProgramPanel() = default;
    // Sets the shared control of the index (clamped for display). With send true the
    // control passes the value on as an edit on screen (the model's send path); with redraw true
    // the panel repaints the control at once.
    virtual void ParSetValue(int index, int value, bool send, bool redraw) = 0;
    // The panel's graphs: filter envelope, amplifier envelope, envelope 3.
    virtual EnvelopeGraph* FilterEnvelope() = 0;
    virtual EnvelopeGraph* AmpEnvelope() = 0;
    virtual EnvelopeGraph* ThirdEnvelope() = 0;
    // The three labels: program name, category name, "A:001" bank and number.
    virtual void SetLabels(const std::string& name, const std::string& category, const std::string& number) {}
    // State of a sync LED by its editor command code (600 oscillators, 601 envelopes);
    // setting repaints the LED.
    virtual int SyncLed(int code) const { return 0; }
    virtual void SetSyncLed(int code, int value) {}
};

// One sequencer track view (SeqTrack).
class TrackView {
public:
    virtual ~TrackView() = default;
    // True: steps drawn as note names (note display); false: as numbers.
    virtual bool KeyMode() const = 0;
    virtual void SetKeyMode(bool on) = 0;
    // The 16 stored step values.
    virtual std::array<int, 16> XValue() const = 0;
    // Sets steps 0..15 in order, each limited and repainted as a single step would be.
    virtual void SetValueS(const std::array<int, 16>& values, bool send) = 0;
};

// A sequencer panel (SeqPanel): the main window's or the track pop-up's.
class SequencerPanel {
public:
    virtual ~SequencerPanel() = default;
    // The panel's own knobs: 0..3 destinations (107..110), 4 tempo (101),
    // 5 clock divide (102), 6 trigger (105), 7 sequencer switch (106).
    virtual void ParSetValue(int knob, int value, bool send, bool redraw) = 0;
    // Step index 16 * track + step, 0..63.
    virtual void SeqSetValue(int step, int value, bool send, bool redraw) = 0;
    // Repaints one track view (0..3); any other number does nothing.
    virtual void RefreshSeq(int track) = 0;
    // Track views SeqC0..SeqC3.
    virtual TrackView* SeqC(int track) = 0;
    // Repaints the whole panel.
    virtual void ReDraw(bool erase) { for (int t = 0; t < 4; ++t) RefreshSeq(t); }
    // Marks steps first..last of a track (0..3) as selected or not; track -1 clears every track.
    virtual void SelectSteps(int track, int first, int last, bool on) = 0;
    // What the window holding the panel asks of it: its scale, the close of its pop-ups, the
    // pen-mode menu at a point.
    virtual void ScaleMe(float factor) = 0;
    virtual void CloseMe() = 0;
    virtual void SelectPenMode(int x, int y) = 0;
};

// The main editor window (EditorWindow): what the note picker is placed by.
class MainWindow {
public:
    virtual ~MainWindow() = default;
    virtual int Top() const = 0;   // screen position of the content area
    virtual int Left() const = 0;
    virtual float ScaleWN() const = 0; // scale of the panels, 1.0 at the base width
    // Where its program panel shows parameter control index, in the panel's pixels.
    virtual ParameterControl::Place ControlPlace(int index) const = 0;
    // Invalidates the whole window.
    virtual void ReDraw(bool erase) {}
};

// The panels a parameter change shows on, asked for only when a change shows there; each
// returns null where there is none, the pop-ups while they are not up.
class Panels {
public:
    virtual ~Panels() = default;
    virtual ProgramPanel* MainProgramPanel() const = 0;
    virtual SequencerPanel* MainSequencerPanel() const = 0;
    virtual ProgramPanel* PopupProgramPanel() const = 0;
    virtual SequencerPanel* PopupSequencerPanel() const = 0;
};

// The note picker window (NotePickerWindow).
class NotePicker {
public:
    virtual ~NotePicker() = default;
    virtual void SetTop(int top) = 0;
    virtual void SetLeft(int left) = 0;
    // Remembers the index it sets, takes its width and shows itself (not modal).
    virtual void ShowMe(int index) = 0;
    virtual void CloseMe() = 0;
};

}
