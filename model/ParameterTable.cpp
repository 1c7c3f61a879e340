/*
 * Turns a model's literal panel rows into the table of 200 parameter rows. Build numbers the rows
 * first, lays the panel rows over them by index, raises some maxima for models with more
 * modulation sources, and last fills the step and name rows by arithmetic. Later steps overwrite
 * earlier ones, so their order counts.
 */
#include "model/ParameterTable.h"
#include "model/ModelProfile.h"

namespace ParameterTable {


namespace {

using RawRow = RowLiteral;


constexpr const char* GroupNames[24] = {
    "OSCILLATOR 1", "OSCILLATOR 2", "MIXER",      "LOW PASS FILTER", "FILTER ENVELOPE", "VCA",
    "VCA ENVELOPE", "AUX ENVELOPE", "LFO 1",      "LFO 2",           "LFO 3",           "LFO 4",
    "CONTROLLERS",  "MOD CONTROLS", "ARP",        "SEQUENCER",       "SEQUENCER 1",     "SEQUENCER 2",
    "SEQUENCER 3",  "SEQUENCER 4",  "CLOCK",      "UNISON",          "A-B MODE",        "MISC."};

}

ParamRow FullRow(const RowLiteral& r)
{
    ParamRow p;
    p.Index = r.Index;
    p.Kind = RowKind::Full;
    p.Caption = r.Caption;
    p.Left = r.Left;
    p.Top = r.Top;
    p.Width = r.Width;
    p.Height = r.Height;
    p.Min = r.Min;
    p.Max = r.Max;
    p.CntType = r.CntType;
    p.Param = r.Param;
    p.LabWidth = r.LabWidth;
    p.Group = r.Group;
    p.Nrpn = r.Nrpn;
    return p;
}

// Group 100 of the name rows lies beyond these 31 entries, so it must not be used as an index
// here.
const std::array<std::string, 31> GrpName = [] {
    std::array<std::string, 31> names;
    for (int i = 0; i < 24; ++i)
        names[size_t(i)] = GroupNames[i];
    return names;
}();

std::array<ParamRow, ParamCount> Build(const ModelProfile& model, std::span<const RowLiteral> panelRows)
{
    std::array<ParamRow, ParamCount> t;
    for (int i = 0; i < ParamCount; ++i)
        t[i].Index = i;

    // The index is used unchecked and must lie in 0..199; of two rows with the same index the
    // later one stands.
    for (const RawRow& r : panelRows)
        t[r.Index] = FullRow(r);
    // Has to follow the panel rows, which replace whole rows and would undo these maxima.
    if (model.MoreModSources) {
        // The Keyboard has more modulation sources, switch modes and triggers.
        for (int i : {71, 74, 77, 80})
            t[i].Max = 22;
        t[98].Max = 2;
        t[105].Max = 5;
    }

    // Sequencer steps and name characters: values only, no panel control.
    auto value = [&](int index, std::string caption, int mn, int mx, int group) {
        ParamRow& p = t[index];
        p.Kind = RowKind::Value;
        p.Caption = std::move(caption);
        p.Min = mn;
        p.Max = mx;
        p.Group = group;
    };
    // Track 2, step 3 goes to row 120 + 16 + 2 = 138, in group 17.
    for (int track = 1; track <= 4; ++track)
        for (int step = 1; step <= 16; ++step)
            value(120 + 16 * (track - 1) + (step - 1),
                  "Seq " + std::to_string(track) + " Step " + std::to_string(step), 0,
                  track == 1 ? 127 : 126, 15 + track);
    // Character 1 goes to row 184 and character 16 to 199, the last row.
    for (int c = 1; c <= 16; ++c)
        value(183 + c, "Name Character " + std::to_string(c), 32, 127, 100);
    return t;
}

}
