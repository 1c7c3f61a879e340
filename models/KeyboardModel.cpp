/*
 * Gathers the tables that make the shared base class behave as the Keyboard and passes them to it
 * at construction. The window layout, profile and art lines are compile-time constants; the
 * parameter rows and sequencer knobs are computed from the profile on first use. The tables are
 * handed over mostly as pointers, so the data defined here has static storage and is shared by all
 * instances.
 */
#include "models/KeyboardModel.h"
#include "midi/InstrumentGlobals.h"
#include "models/VirirGlobals.h"
#include "models/NrpnMap.h"
#include "models/GeneratorEntries.h"
#include "models/KeyboardParamTable.h"
#include "model/ParameterTable.h"

namespace {
using Row = InstrumentGlobals::WindowLayout::Row;

// Keyboard: two columns, "Get" beside "OK".
constexpr Row GlobalsRows[] = {
    {'T', 0, 7, 5, 112, 20, "Master Transpose", 0, 0, 0, true},
    {'T', 1, 7, 35, 112, 20, "Master Fine Tune", 0, 0, 0, true},
    {'T', 5, 7, 100, 100, 20, "MIDI Clock Select", 0, 0, 0, true},
    {'T', 12, 7, 297, 113, 20, "Poly Chain", 0, 0, 0, true},
    {'T', 6, 7, 67, 77, 20, "MIDI Channel", 0, 0, 0, true},
    {'V', 0, 131, 5, 148, 23, "", 0, 24, 12, true},
    {'V', 1, 131, 35, 148, 23, "", 0, 100, 0, true},
    {'C', 2, 122, 63, 150, 16, "", 0, 0, 0, true},
    {'C', 3, 122, 99, 150, 16, "", 0, 0, 0, true},
    {'T', 7, 7, 261, 106, 20, "MIDI Out Select: ", 0, 0, 0, true},
    {'T', 8, 7, 165, 112, 20, "Parameter Receive:", 0, 0, 0, true},
    {'T', 9, 7, 133, 100, 20, "Parameter Send:", 0, 0, 0, true},
    {'C', 9, 121, 294, 150, 16, "", 0, 0, 0, true},
    {'C', 4, 122, 130, 150, 16, "", 0, 0, 0, true},
    {'C', 5, 121, 163, 150, 16, "", 0, 0, 0, true},
    {'C', 8, 122, 258, 149, 16, "", 0, 0, 0, true},
    {'K', 7, 7, 229, 258, 18, "MIDI Sysex Send/Receive Off/On", 0, 0, 0, true},
    {'1', -1, 440, 350, 80, 20, "OK", 0, 0, 0, true},
    {'Q', 0, 291, 5, 59, 20, "0", 0, 0, 0, true},
    {'Q', 1, 291, 35, 59, 20, "0", 0, 0, 0, true},
    {'K', 6, 7, 198, 258, 18, "MIDI Controller Send/Receive Off/On", 0, 0, 0, true},
    {'C', 11, 122, 356, 149, 16, "", 0, 0, 0, true},
    {'T', 13, 7, 356, 79, 20, "Audio Out", 0, 0, 0, true},
    {'C', 12, 407, 63, 149, 16, "", 0, 0, 0, true},
    {'T', 14, 289, 67, 113, 20, "Pot Mode", 0, 0, 0, true},
    {'T', 2, 291, 263, 112, 20, "Balance Tweak", 0, 0, 0, true},
    {'Q', 20, 532, 260, 31, 20, "0", 0, 0, 0, true},
    {'V', 20, 409, 261, 111, 23, "", 0, 28, 15, true},
    {'2', -1, 348, 350, 80, 20, "Get", 0, 0, 0, true},
    {'K', 10, 7, 331, 136, 18, "Local Control On/Off", 0, 0, 0, true},
    {'K', 15, 291, 164, 258, 18, "Pressure Enable Off/On", 0, 0, 0, true},
    {'C', 13, 407, 97, 149, 16, "", 0, 0, 0, true},
    {'T', 17, 289, 101, 113, 20, "Damper Polarity", 0, 0, 0, true},
    {'T', 19, 289, 133, 113, 20, "Pedal", 0, 0, 0, true},
    {'C', 14, 407, 130, 149, 16, "", 0, 0, 0, true},
    {'T', 20, 291, 194, 113, 20, "Pressure Curve", 0, 0, 0, true},
    {'C', 16, 409, 191, 149, 16, "", 0, 0, 0, true},
    {'T', 21, 291, 228, 113, 20, "Velocity Curve", 0, 0, 0, true},
    {'C', 17, 410, 225, 149, 16, "", 0, 0, 0, true},
};

// The row count is taken from the array, so a row can be added above without changing a number
// here.
constexpr InstrumentGlobals::WindowLayout GlobalsLayout = {583, 396, GlobalsRows, std::size(GlobalsRows), 10, 20, false};

// Designated initializers must keep the order in which ModelProfile declares its fields. TempoByte
// and ArpModeByte must agree with the parameter table, where rows 101 and 103 are "Tempo" and
// "Arpeggiator"; the Desktop has these at 95 and 97. TriggerMax replaces the 4 written in the
// sequencer trigger's knob literal when the knobs are built.
constexpr ModelProfile Profile{.Layout = ProgramLayout::Keyboard, .Byte = 0x27, .Folder = "Virir kbd",
                               .MidiFile = "zeltdsimphk.ini", .PrefFile = "zarara.ini", .DataFile = "dunmere_kbd.dat",
                               .InitialProgramFile = "InitialProgramKB.m_p",
                               .FactoryBanksFile = "virirbanksKB.zid", .UserBanks = 3, .TempoByte = 101,
                               .ArpModeByte = 103, .PanelRgb = 0xD27B08, .PanelStyle = 2, .Subtitle = false,
                               .PopupSequencer = true, .MoreModSources = true, .TriggerMax = 5,
                               .Source44 = "Audio In Vol", .OnLineLeft = 34};

using Line = ModelArt::Line;
using Text = ModelArt::Text;

// Plain texts; the About window's notice is white.
constexpr Line SplashLines[] = {
    {Text::Editor, 220, 110, 0x000000, false, false},
    {Text::Version, 360, 138, 0x000000, false, false},
    {Text::Notice, 330, 250, 0x000000, true, false},
};
// The positions repeat those of SplashLines and only the notice's colour differs, so a text moved
// in one array must be moved in the other to stay in the same place.
constexpr Line AboutLines[] = {
    {Text::Editor, 220, 110, 0x000000, false, false},
    {Text::Version, 360, 138, 0x000000, false, false},
    {Text::Notice, 330, 250, 0xFFFFFF, true, false},
};

// Returns a reference to the one built object. KeyboardTables() takes data() pointers from it, and
// these would dangle if a copy were returned.
const KeyboardParamTable::Built& Built()
{
    // Initialised on the first call, even if several threads arrive together, and kept until the
    // program ends.
    static const auto built = KeyboardParamTable::Build(Profile);
    return built;
}

// The values are matched to the members of Tables by position, so their order matters. The built
// rows are passed twice, because one table serves both as the full parameter table and as the
// panel's rows; the Desktop gives a separate table in the second place. The splash lines come
// before the About lines, each with its own count.
VirirModel::Tables KeyboardTables()
{
    return {&Profile, &NrpnMap::KeyboardNumbers, NrpnMap::KeyboardPairs, 410, &VirirGlobals::Keyboard, &GlobalsLayout, Built().Rows.data(),
            Built().Rows.data(), Built().Knobs.data(), &KeyboardParamTable::Paths, &GeneratorEntries::Keyboard, {false, SplashLines, std::size(SplashLines)}, {false, AboutLines, std::size(AboutLines)},
            KeyboardParamTable::Front, 42};
}
}

// The Tables object is a temporary that ends once the base is constructed, while the arrays its
// pointers lead to live on. Both optional byte buffers are moved along, not copied.
KeyboardModel::KeyboardModel(std::optional<Bytes> initialProgram, std::optional<Bytes> factoryBanks)
    : VirirModel(KeyboardTables(), std::move(initialProgram), std::move(factoryBanks))
{
}
