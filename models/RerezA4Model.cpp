/*
 * Describes the a4 entirely as data and hands it to VirirModel, which supplies the behaviour.
 * Constant tables hold the global settings window, the model's profile and the text drawn over the
 * splash and About pictures; the parameter rows are computed from the profile on first use.
 * A4Tables gathers these with the NRPN map, the global routines and the parts shared with the
 * Keyboard, mostly as pointers. What it points to therefore has to live as long as the program,
 * which is why the tables are namespace constants or a function's static.
 */
#include "models/RerezA4Model.h"
#include "midi/InstrumentGlobals.h"
#include "models/RerezA4Globals.h"
#include "models/NrpnMap.h"
#include "models/GeneratorEntries.h"
#include "models/KeyboardParamTable.h"
#include "model/ParameterTable.h"

namespace {
using Row = InstrumentGlobals::WindowLayout::Row;

// The global settings window's controls. The left column's menus stand
// beside the sliders, leaving their captions the room the font needs.
constexpr Row GlobalsRows[] = {
    {'T', 0, 7, 5, 112, 20, "Master Transpose:", 0, 0, 0, true},
    {'T', 1, 7, 35, 112, 20, "Master Fine Tune:", 0, 0, 0, true},
    {'T', 5, 7, 100, 100, 20, "MIDI Clock Select:", 0, 0, 0, true},
    {'T', 12, 7, 295, 113, 20, "Poly Chain:", 0, 0, 0, true},
    {'T', 6, 7, 67, 77, 20, "MIDI Channel:", 0, 0, 0, true},
    {'V', 0, 131, 5, 148, 23, "", 0, 24, 12, true},
    {'V', 1, 131, 35, 148, 23, "", 0, 100, 0, true},
    {'C', 2, 131, 63, 150, 16, "", 0, 0, 0, true},
    {'C', 3, 131, 99, 150, 16, "", 0, 0, 0, true},
    {'T', 7, 7, 261, 106, 20, "MIDI Out Select: ", 0, 0, 0, true},
    {'T', 8, 7, 165, 112, 20, "Parameter Receive:", 0, 0, 0, true},
    {'T', 9, 7, 133, 100, 20, "Parameter Send:", 0, 0, 0, true},
    {'C', 9, 131, 292, 150, 16, "", 0, 0, 0, true},
    {'C', 4, 131, 130, 150, 16, "", 0, 0, 0, true},
    {'C', 5, 131, 163, 150, 16, "", 0, 0, 0, true},
    {'C', 8, 131, 258, 149, 16, "", 0, 0, 0, true},
    {'K', 7, 7, 229, 258, 18, "MIDI Sysex Send/Receive Off/On", 0, 0, 0, true},
    {'1', -1, 476, 396, 80, 20, "OK", 0, 0, 0, true},
    {'Q', 0, 291, 5, 59, 20, "0", 0, 0, 0, true},
    {'Q', 1, 291, 35, 59, 20, "0", 0, 0, 0, true},
    {'K', 6, 7, 198, 258, 18, "MIDI Controller Send/Receive Off/On", 0, 0, 0, true},
    {'C', 11, 131, 360, 149, 16, "", 0, 0, 0, true},
    {'T', 13, 7, 362, 79, 20, "Audio Out:", 0, 0, 0, true},
    {'C', 12, 407, 63, 149, 16, "", 0, 0, 0, true},
    {'T', 14, 292, 67, 113, 20, "Pot Mode:", 0, 0, 0, true},
    // The single balance tweak lies beyond the window's right edge.
    {'T', 2, 784, 24, 112, 20, "Balance Tweak", 0, 0, 0, true},
    {'Q', 20, 1025, 21, 31, 20, "0", 0, 0, 0, true},
    {'V', 20, 902, 22, 111, 23, "", 0, 28, 15, true},
    {'2', -1, 384, 396, 80, 20, "Get", 0, 0, 0, true},
    {'K', 10, 7, 331, 136, 18, "Local Control On/Off", 0, 0, 0, true},
    {'K', 15, 291, 164, 258, 18, "Pressure Enable Off/On", 0, 0, 0, true},
    {'C', 13, 407, 97, 149, 16, "", 0, 0, 0, true},
    {'T', 17, 292, 101, 113, 20, "Damper Polarity:", 0, 0, 0, true},
    {'T', 19, 292, 133, 113, 20, "Pedal:", 0, 0, 0, true},
    {'C', 14, 407, 130, 149, 16, "", 0, 0, 0, true},
    {'T', 20, 292, 194, 113, 20, "Pressure Curve:", 0, 0, 0, true},
    {'C', 16, 409, 191, 149, 16, "", 0, 0, 0, true},
    {'T', 21, 292, 228, 113, 20, "Velocity Curve:", 0, 0, 0, true},
    {'C', 17, 410, 225, 149, 16, "", 0, 0, 0, true},
    // Balance tweaks 1 to 4: made, never shown.
    {'T', 3, 292, 260, 112, 20, "Balance Tweak 1:", 0, 0, 0, false},
    {'Q', 21, 539, 257, 31, 20, "0", 0, 0, 0, false, false},
    {'V', 21, 416, 258, 111, 23, "", 0, 28, 15, false, false},
    {'T', 4, 292, 294, 112, 20, "Balance Tweak 2:", 0, 0, 0, false},
    {'Q', 22, 539, 291, 31, 20, "0", 0, 0, 0, false, false},
    {'V', 22, 416, 292, 111, 23, "", 0, 28, 15, false, false},
    {'T', 10, 292, 330, 112, 20, "Balance Tweak 3:", 0, 0, 0, false},
    {'Q', 23, 539, 327, 31, 20, "0", 0, 0, 0, false, false},
    {'V', 23, 416, 328, 111, 23, "", 0, 28, 15, false, false},
    {'T', 11, 292, 362, 112, 20, "Balance Tweak 4:", 0, 0, 0, false},
    {'Q', 24, 539, 359, 31, 20, "0", 0, 0, 0, false, false},
    {'V', 24, 416, 360, 111, 23, "", 0, 28, 15, false, false},
    {'C', 18, 165, 394, 106, 16, "", 0, 0, 0, true},
    {'T', 15, 7, 396, 146, 20, "Arpeggiator Latch Mode:", 0, 0, 0, true},
};

// Both buttons are default buttons; Return presses OK.
constexpr InstrumentGlobals::WindowLayout GlobalsLayout = {583, 427, GlobalsRows, std::size(GlobalsRows), 10, 20, true};

// The Keyboard layout here goes together with the Keyboard NRPN map and pairing test chosen in
// A4Tables; changing one alone would put NRPN numbers on the wrong parameters. Byte 0x29 is the
// value that VirirModel::FamilyMember lists for this model. The two bundle file names are used
// only when the constructor gets no bytes in their place. Designated initialisers must keep the
// order in which ModelProfile declares its members.
constexpr ModelProfile Profile{.Layout = ProgramLayout::Keyboard, .Byte = 0x29, .Folder = "Rerez A4", .MidiFile = "zeltdsimphx.ini",
                               .PrefFile = "zarara.ini", .DataFile = "dunmere_x4.dat",
                               .InitialProgramFile = "InitialProgramKB.m_p",
                               .FactoryBanksFile = "X4_AllBanks.zid", .UserBanks = 4, .TempoByte = 101,
                               .ArpModeByte = 103, .PanelRgb = 0x46494B, .PanelStyle = 1, .Subtitle = true,
                               .PopupSequencer = true, .MoreModSources = false, .TriggerMax = 4,
                               .Source44 = "Feedback Amount",
                               .WindowTitle = "Rerez a4 Quorvel", .OnLineLeft = 34};

using Line = ModelArt::Line;
using Text = ModelArt::Text;

// Drawn over the splash picture; the About window's notice starts further left.
constexpr Line SplashLines[] = {
    {Text::Version, 340, 126, 0xF0F0F0, false, false},
    {Text::Editor, 400, 108, 0xE8E8E8, false, true},
    {Text::Notice, 200, 250, 0xFFFFFF, true, false},
};
// Kept apart from SplashLines because two values differ: the notice starts at 185 instead of 200,
// and the editor line is 0xE0E0E0 instead of 0xE8E8E8. A change to anything else, such as the
// version line at 340, 126, has to be made in both to keep them alike.
constexpr Line AboutLines[] = {
    {Text::Version, 340, 126, 0xF0F0F0, false, false},
    {Text::Editor, 400, 108, 0xE0E0E0, false, true},
    {Text::Notice, 185, 250, 0xFFFFFF, true, false},
};

// Returns the same object on each call, so the row pointers A4Tables takes from it stay valid
// after that function returns.
const KeyboardParamTable::Built& Built()
{
    // Built at the first call rather than at program start, so Build does not depend on the order
    // in which other source files initialise their globals. Later calls skip the work.
    static const auto built = KeyboardParamTable::Build(Profile);
    return built;
}

VirirModel::Tables A4Tables()
{
    // The values are matched to the members of Tables by position, so two of the same type can be
    // swapped without a compile error. The rows appear twice because the panel shows the same rows
    // as the parameters. The line counts come from std::size, so a line added to either text table
    // is counted by itself.
    return {&Profile, &NrpnMap::KeyboardNumbers, NrpnMap::KeyboardPairs, 414, &RerezA4Globals::Routines, &GlobalsLayout, Built().Rows.data(),
            Built().Rows.data(), Built().Knobs.data(), &KeyboardParamTable::Paths, &GeneratorEntries::A4, {true, SplashLines, std::size(SplashLines)}, {true, AboutLines, std::size(AboutLines)},
            KeyboardParamTable::Front, 42};
}
}

// Both arguments are taken by value and moved on, which spares a second copy of the bytes. A
// missing one stays empty, and the base then falls back to the file named in Profile.
RerezA4Model::RerezA4Model(std::optional<Bytes> initialProgram, std::optional<Bytes> factoryBanks)
    : VirirModel(A4Tables(), std::move(initialProgram), std::move(factoryBanks))
{
}
