/*
 * Records calls to the panels, note picker and value menus as text in one shared log, and keeps
 * the last values in public members for a test to read. Windows puts the set behind the
 * TestViews() hooks and connects the session's ParameterChanged signal, so a change the session
 * announces reaches these panels through ShowParameter. In the other direction, a panel value set
 * with send true goes to the served model's Edit. The hooks hold the set's address, so its
 * destructor disconnects and resets them.
 */
#include "support/RecordingViews.h"
#include "support/TestModels.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"

#include "edit/ParameterPaths.h"
#include "model/ParameterTable.h"
#include "models/DesktopParamTable.h"


namespace RecordingViews {
namespace {
std::string B(bool b) { return b ? "1" : "0"; }
std::string I(int v) { return std::to_string(v); }

// What one sequencer knob hands to Edit; its place in the tables below is the knob number. Knob 3
// edits index 110, or index 104 on the Desktop, under NRPN 80 in both.
struct Knob {
    int index, captionKind, nrpn;
};
// The sequencer panel's own knobs.
constexpr Knob SeqKnobs[8] = {
    {107, 400, 77}, {108, 401, 78}, {109, 400, 79}, {110, 403, 80},
    {101, 91, 91}, {102, 92, 92}, {105, 94, 94}, {106, 102, 101},
};
// The Desktop's (model byte 0x25).
constexpr Knob SeqKnobsDK[8] = {
    {101, 40, 77}, {102, 441, 78}, {103, 40, 79}, {104, 442, 80},
    {95, 91, 91}, {96, 92, 92}, {99, 94, 94}, {100, 102, 101},
};
bool Desktop() { return TestSession().Model() == 0x25; }

// The row of a panel control of the served model.
const ParameterTable::ParamRow* RowOf(int index)
{
    if (Desktop())
        return index >= 0 && index < DesktopParamTable::RowCount ? &DesktopParamTable::Rows()[size_t(index)] : nullptr;
    return TestModels::A4Row(index);
}
}

void Graph::SetValue(int stage, int value)
{
    // A stage outside 0..3 is logged but not stored, so such a call still shows up in the test.
    if (stage >= 0 && stage < 4)
        stages[static_cast<size_t>(stage)] = value;
    log_.push_back(name_ + ".SetValue(" + I(stage) + "," + I(value) + ")");
}

// env is declared before name_, so the graphs are built from name before std::move takes it;
// swapping the two members could spoil their log names.
ProgramPanel::ProgramPanel(std::string name, Log& log)
    : env{Graph(name + ".FilterEnvelope", log), Graph(name + ".AmpEnvelope", log), Graph(name + ".ThirdEnvelope", log)}
    , name_(std::move(name))
    , log_(log)
{
}

// Logs and stores first, then runs onSet, then sends. Whatever the edit sets off is therefore
// logged after this call, and onSet already finds the new value in values. An index without a
// table row is recorded but not sent.
void ProgramPanel::ParSetValue(int index, int value, bool send, bool redraw)
{
    log_.push_back(name_ + ".ParSetValue(" + I(index) + "," + I(value) + "," + B(send) + "," + B(redraw) + ")");
    values[index] = value;
    if (onSet)
        onSet(index, value);
    if (send) {
        const ParameterTable::ParamRow* row = RowOf(index);
        if (row)
            TestSession().Instrument().Edit(TestSession(), 1, index, row->Param, row->Nrpn, value, true);
    }
}

void TrackView::SetKeyMode(bool on)
{
    keyMode = on;
    log_.push_back(name_ + ".SetKeyMode(" + B(on) + ")");
}

void TrackView::SetValueS(const std::array<int, 16>& values, bool send)
{
    steps = values;
    log_.push_back(name_ + ".SetValueS(" + B(send) + ")");
}

SequencerPanel::SequencerPanel(std::string name, Log& log)
    : tracks{TrackView(name + ".SeqC0", log), TrackView(name + ".SeqC1", log), TrackView(name + ".SeqC2", log),
             TrackView(name + ".SeqC3", log)}
    , name_(std::move(name))
    , log_(log)
{
}

void SequencerPanel::ParSetValue(int knob, int value, bool send, bool redraw)
{
    log_.push_back(name_ + ".ParSetValue(" + I(knob) + "," + I(value) + "," + B(send) + "," + B(redraw) + ")");
    knobs[knob] = value;
    // Other knob numbers are recorded without an edit, which also keeps the table lookup in range.
    if (send && knob >= 0 && knob < 8) {
        const Knob& k = (Desktop() ? SeqKnobsDK : SeqKnobs)[knob];
        TestSession().Instrument().Edit(TestSession(), 1, k.index, k.captionKind, k.nrpn, value, true);
    }
}

// The log spells this Seq_SetValue, which a prefix passed to With must match; send is logged and
// triggers nothing here.
void SequencerPanel::SeqSetValue(int step, int value, bool send, bool redraw)
{
    log_.push_back(name_ + ".Seq_SetValue(" + I(step) + "," + I(value) + "," + B(send) + "," + B(redraw) + ")");
    steps[step] = value;
}

void SequencerPanel::RefreshSeq(int track)
{
    log_.push_back(name_ + ".RefreshSeq(" + I(track) + ")");
}

void SequencerPanel::SelectSteps(int track, int first, int last, bool on)
{
    log_.push_back(name_ + ".SelectSteps(" + I(track) + "," + I(first) + "," + I(last) + "," + (on ? "on" : "off") + ")");
}

EditViews::TrackView* SequencerPanel::SeqC(int track)
{
    return track >= 0 && track < 4 ? &tracks[static_cast<size_t>(track)] : nullptr;
}

void NotePicker::SetTop(int t)
{
    top = t;
    log_.push_back("NotePickerWindow.Top=" + I(t));
}

void NotePicker::SetLeft(int l)
{
    left = l;
    log_.push_back("NotePickerWindow.Left=" + I(l));
}

void NotePicker::ShowMe(int index)
{
    log_.push_back("NotePickerWindow.ShowMe(" + I(index) + ")");
}

void NotePicker::CloseMe() { log_.push_back("NotePickerWindow.Close"); }

// saved_ takes the old hook before the body replaces it. answer is read at each pop-up, so a test
// can change it between two menus.
Menus::Menus(Log& log)
    : saved_(TestViews().ValuePopup)
{
    TestViews().ValuePopup = [this, &log](const ValueCaptions::MenuItem& root, int64_t offsetX) {
        shown.push_back(root);
        log.push_back("Popup(" + std::to_string(offsetX) + ")");
        return answer;
    };
}

Menus::~Menus()
{
    TestViews().ValuePopup = saved_;
}

Windows::Windows()
{
    TestViews().EditorWindow_EA = [this] { return &MainProgramPanel; };
    TestViews().EditorWindow_SQ = [this] { return &MainSequencerPanel; };
    TestViews().SectionPopupWindow_EA = [this] { ++popEAAsked; return &SectionProgramPanel; };
    TestViews().TrackPopupWindow_SQ = [this] { ++popSQAsked; return &TrackSequencerPanel; };
    TestViews().ShownEditorWindow = [this] { return &editX; };
    TestViews().NotePickerWindow = [this] { return &picker; };
    shown = QObject::connect(&TestSession(), &EditSession::ParameterChanged,
                             [this](int index, int value, int origin) { TestSession().Instrument().ShowParameter(TestSession(), panels, index, value, origin); });
}

EditViews::ProgramPanel* Windows::Shown::MainProgramPanel() const { return &w.MainProgramPanel; }
EditViews::SequencerPanel* Windows::Shown::MainSequencerPanel() const { return &w.MainSequencerPanel; }
EditViews::ProgramPanel* Windows::Shown::PopupProgramPanel() const
{
    if (!TestViews().SectionPopupIsUp)
        return nullptr;
    ++w.popEAAsked;
    return &w.SectionProgramPanel;
}
EditViews::SequencerPanel* Windows::Shown::PopupSequencerPanel() const
{
    if (!TestViews().TrackPopupIsUp)
        return nullptr;
    ++w.popSQAsked;
    return &w.TrackSequencerPanel;
}

Windows::~Windows()
{
    QObject::disconnect(shown);
    // The menus member is destroyed after this body, so the pop-up hook it saved goes back in
    // after the reset.
    TestViews().Reset();
}

// Matches at position 0 only and keeps the log's order: "SQ." finds "SQ.RefreshSeq(1)" and also
// "SQ.SeqC0.SetKeyMode(1)".
std::vector<std::string> With(const Log& log, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const auto& entry : log)
        if (entry.rfind(prefix, 0) == 0)
            out.push_back(entry);
    return out;
}
}
