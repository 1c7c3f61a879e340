#pragma once
#include <QObject>
#include "model/EditSession.h"
#include "model/EditViews.h"
#include "model/ValueCaptions.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Recording stand-ins for the windows the parameter paths reach. Every call is
// appended to one shared log as text ("EA.ParSetValue(28,50,0,1)"), so a test can
// check what was called and in which order. Controls set with send true pass the
// change on to the model's send path (InstrumentModel::Edit) with their own index, caption kind and
// NRPN number, as the real controls do.
namespace RecordingViews {

using Log = std::vector<std::string>;

class Graph : public EditViews::EnvelopeGraph {
public:
    Graph(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void SetValue(int stage, int value) override;
    std::array<int, 4> stages{}; // last value set per stage
private:
    std::string name_;
    Log& log_;
};

class ProgramPanel : public EditViews::ProgramPanel {
public:
    ProgramPanel(std::string name, Log& log);
    void ParSetValue(int index, int value, bool send, bool redraw) override;
    EditViews::EnvelopeGraph* FilterEnvelope() override { return &env[0]; }
    EditViews::EnvelopeGraph* AmpEnvelope() override { return &env[1]; }
    EditViews::EnvelopeGraph* ThirdEnvelope() override { return &env[2]; }

    std::map<int, int> values; // last value shown per index
    std::array<Graph, 3> env;
    std::function<void(int index, int value)> onSet; // runs at each ParSetValue
private:
    std::string name_;
    Log& log_;
};

class TrackView : public EditViews::TrackView {
public:
    TrackView(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    bool KeyMode() const override { return keyMode; }
    void SetKeyMode(bool on) override;
    std::array<int, 16> XValue() const override { return steps; }
    void SetValueS(const std::array<int, 16>& values, bool send) override;

    bool keyMode = false;
    std::array<int, 16> steps{};
private:
    std::string name_;
    Log& log_;
};

class SequencerPanel : public EditViews::SequencerPanel {
public:
    void ScaleMe(float) override {}
    void CloseMe() override {}
    void SelectPenMode(int, int) override {}
    SequencerPanel(std::string name, Log& log);
    void ParSetValue(int knob, int value, bool send, bool redraw) override;
    void SeqSetValue(int step, int value, bool send, bool redraw) override;
    void RefreshSeq(int track) override;
    EditViews::TrackView* SeqC(int track) override;
    void SelectSteps(int track, int first, int last, bool on) override;

    std::map<int, int> knobs; // last value per knob
    std::map<int, int> steps; // last value per step index
    std::array<TrackView, 4> tracks;
private:
    std::string name_;
    Log& log_;
};

class MainWindow : public EditViews::MainWindow {
public:
    int Top() const override { return top; }
    int Left() const override { return left; }
    float ScaleWN() const override { return scale; }
    ParameterControl::Place ControlPlace(int) const override { return place; }
    int top = 0, left = 0;
    float scale = 1.0f;
    ParameterControl::Place place; // where the program panel shows the control asked for
};

class NotePicker : public EditViews::NotePicker {
public:
    explicit NotePicker(Log& log) : log_(log) {}
    void SetTop(int t) override;
    void SetLeft(int l) override;
    void ShowMe(int index) override;
    void CloseMe() override;
    int top = 0, left = 0;
private:
    Log& log_;
};

// Stands in for the pop-up of the value menus: records the menu shown and answers
// with the scripted choice (-1: closed without a choice).
class Menus {
public:
    explicit Menus(Log& log);
    ~Menus();
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;
    int64_t answer = -1;
    std::vector<ValueCaptions::MenuItem> shown; // every root popped up
private:
    std::function<int64_t(const ValueCaptions::MenuItem&, int64_t)> saved_;
};

// The whole set, registered with EditViews for the object's lifetime.
struct Windows {
    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    Log log;
    ProgramPanel MainProgramPanel{"EA", log};
    ProgramPanel SectionProgramPanel{"SectionPopupWindow", log};
    SequencerPanel MainSequencerPanel{"SQ", log};
    SequencerPanel TrackSequencerPanel{"TrackPopupWindow", log};
    MainWindow editX;
    NotePicker picker{log};
    Menus menus{log};
    int popEAAsked = 0; // times the section pop-up's panel was asked for
    int popSQAsked = 0;
    // The session's parameter announcements shown on these panels, as the start-up connects
    // them to the editor's (the pop-ups only while their flags say they are up).
    struct Shown : EditViews::Panels {
        Windows& w;
        explicit Shown(Windows& windows) : w(windows) {}
        EditViews::ProgramPanel* MainProgramPanel() const override;
        EditViews::SequencerPanel* MainSequencerPanel() const override;
        EditViews::ProgramPanel* PopupProgramPanel() const override;
        EditViews::SequencerPanel* PopupSequencerPanel() const override;
    } panels{*this};
    QMetaObject::Connection shown;
};

// Entries of the log that start with the prefix.
std::vector<std::string> With(const Log& log, const std::string& prefix);
}
