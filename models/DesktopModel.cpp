#include "models/DesktopModel.h"
#include "midi/InstrumentGlobals.h"
#include "models/VirirGlobals.h"
#include "models/NrpnMap.h"
#include "models/GeneratorEntries.h"
#include "model/ParameterTable.h"
#include "models/DesktopParamTable.h"

namespace {
using Row = InstrumentGlobals::WindowLayout::Row;

// Desktop: ten settings shown, three more made hidden. Creation order is the tab order.
constexpr Row GlobalsRows[] = {
    {'T', 0, 10, 6, 112, 20, "Master Transpose", 0, 0, 0, true},
    {'T', 1, 10, 36, 112, 20, "Master Fine Tune", 0, 0, 0, true},
    {'T', 5, 10, 99, 100, 20, "MIDI Clock Select", 0, 0, 0, true},
    {'T', 12, 274, 129, 113, 20, "Audio Out:", 0, 0, 0, true},
    {'T', 6, 10, 69, 77, 20, "MIDI Channel", 0, 0, 0, true},
    {'V', 0, 134, 6, 148, 23, "", 0, 24, 12, true},
    {'V', 1, 134, 36, 148, 23, "", 0, 100, 0, true},
    {'C', 2, 122, 69, 133, 16, "", 0, 0, 0, true},
    {'C', 3, 122, 99, 133, 16, "", 0, 0, 0, true},
    {'T', 7, 274, 159, 119, 20, "MIDI Out Select: ", 0, 0, 0, true},
    {'T', 8, 274, 99, 119, 20, "Parameter Receive:", 0, 0, 0, true},
    {'T', 9, 274, 69, 100, 20, "Parameter Send:", 0, 0, 0, true},
    {'C', 8, 393, 129, 149, 16, "", 0, 0, 0, true},
    {'C', 4, 393, 69, 149, 16, "", 0, 0, 0, true},
    {'C', 5, 393, 99, 149, 16, "", 0, 0, 0, true},
    {'C', 9, 393, 159, 149, 16, "", 0, 0, 0, true},
    {'K', 7, 10, 130, 258, 18, "MIDI Sysex Send/Receive Off/On", 0, 0, 0, true},
    {'1', -1, 427, 256, 80, 20, "OK", 0, 0, 0, true},
    {'Q', 0, 295, 6, 59, 20, "0", 0, 0, 0, true},
    {'Q', 1, 295, 36, 59, 20, "0", 0, 0, 0, true},
    {'K', 6, 10, 160, 258, 18, "MIDI Controller Send/Receive Off/On", 0, 0, 0, true},
    {'T', 2, 274, 191, 112, 20, "Balance Tweak", 0, 0, 0, false},
    {'Q', 20, 515, 190, 31, 20, "0", 0, 0, 0, false},
    {'V', 20, 392, 192, 111, 23, "", 0, 28, 15, false},
    {'T', 19, 274, 223, 92, 20, "Pedal Mode", 0, 0, 0, false},
    {'C', 14, 393, 222, 149, 16, "", 0, 0, 0, false},
    {'K', 21, 10, 192, 233, 18, "MIDI Program Change Off/On", 0, 0, 0, false},
};

constexpr InstrumentGlobals::WindowLayout GlobalsLayout = {562, 290, GlobalsRows, std::size(GlobalsRows), -1, 1, true};

// The Desktop's destination knobs of tracks 1 and 3 open the plain list (flag 0).
constexpr InstrumentModel::Layout Paths{62, 95, 96, 99, 98, 100, 101, 92, 108, {{{40, 0}, {441, 441}, {442, 442}}}, true, false};

// The Desktop's own program layout puts the tempo and the arpeggiator mode at 95 and 97.
constexpr ModelProfile Profile{.Layout = ProgramLayout::Desktop, .Byte = 0x25, .Folder = "Virir", .MidiFile = "zeltdsimph.ini",
                               .PrefFile = "zarara.ini", .DataFile = "dunmere_dsk.dat",
                               .InitialProgramFile = "InitialProgramDK.m_p",
                               .FactoryBanksFile = "dudidedaziVU.dat", .UserBanks = 3, .TempoByte = 95,
                               .ArpModeByte = 97, .PanelRgb = 0xD27B08, .PanelStyle = 2, .Subtitle = false,
                               .PopupSequencer = false, .MoreModSources = false, .TriggerMax = 5,
                               .Source44 = "Audio In Vol"};

using Line = ModelArt::Line;
using Text = ModelArt::Text;

// The same plain texts on the splash and in the About window.
constexpr Line ArtLines[] = {
    {Text::Version, 360, 138, 0x000000, false, false},
    {Text::Notice, 330, 250, 0x000000, true, false},
};

// Built once from the profile; read only after. Its rows 0..110 stay undefined: the panel
// reads the Desktop's own rows.
const std::array<ParameterTable::ParamRow, ParameterTable::ParamCount>& Rows()
{
    static const auto rows = ParameterTable::Build(Profile);
    return rows;
}

// The panel's own section is the assigner; its LCD stands higher.
constexpr PanelLook::Front Front{67, " ASSIGN", "ASSIGN", 65};

VirirModel::Tables DesktopTables()
{
    return {&Profile, &NrpnMap::DesktopNumbers, NrpnMap::DesktopPairs, 406, &VirirGlobals::Desktop, &GlobalsLayout,
            Rows().data(), DesktopParamTable::Rows().data(), DesktopParamTable::SeqKnobs().data(), &Paths, &GeneratorEntries::Desktop, {false, ArtLines, std::size(ArtLines)}, {false, ArtLines, std::size(ArtLines)},
            Front, 34};
}
}

DesktopModel::DesktopModel(std::optional<Bytes> initialProgram, std::optional<Bytes> factoryBanks)
    : VirirModel(DesktopTables(), std::move(initialProgram), std::move(factoryBanks))
{
}
