/*
 * Holds one constant profile per instrument and finds it by id or by SysEx model byte. Both
 * lookups return references to constants that live as long as the program, so callers may keep
 * them. Neither lookup fails: an unrecognised id or byte yields Unknown, whose null InitialProgram
 * must be tested before it is called.
 */
#include "model/ModelProfile.h"
#include "model/BundleFiles.h"

namespace {
// Gives Unknown a real function to point at, so FactoryBanks can be called on every profile here
// without a null check. The static keeps the returned reference valid after the call.
const Bytes& NoBytes()
{
    static const Bytes empty;
    return empty;
}

// InitialProgram and FactoryBanks hold function addresses, not data, which lets the profile be
// constexpr; the bytes are asked for only when a caller invokes them. PrefFile has the same name
// in all three instrument profiles, so only Folder keeps their preferences apart.
constexpr ModelProfile X4{.Id = ModelId::X4, .Byte = 0x29, .Folder = "Rerez A4", .MidiFile = "zeltdsimphx.ini",
                          .PrefFile = "zarara.ini", .DataFile = "dunmere_x4.dat",
                          .InitialProgram = &BundleFiles::InitialProgramKB,
                          .FactoryBanks = &BundleFiles::X4AllBanks, .UserBanks = 4, .TempoByte = 101,
                          .ArpModeByte = 103, .PanelRgb = 0x46494B, .PanelStyle = 1, .Subtitle = true,
                          .PopupSequencer = true, .MoreModSources = false, .TriggerMax = 4,
                          .Source44 = "Feedback Amount"};
// Shares the X4's initial program and its tempo and arpeggiator mode bytes, but has three user
// banks instead of four and a last trigger mode of 5 instead of 4.
constexpr ModelProfile Keyboard{.Id = ModelId::Keyboard, .Byte = 0x27, .Folder = "Virir kbd",
                                .MidiFile = "zeltdsimphk.ini", .PrefFile = "zarara.ini", .DataFile = "dunmere_kbd.dat",
                                .InitialProgram = &BundleFiles::InitialProgramKB,
                                .FactoryBanks = &BundleFiles::VirirbanksKb, .UserBanks = 3, .TempoByte = 101,
                                .ArpModeByte = 103, .PanelRgb = 0xD27B08, .PanelStyle = 2, .Subtitle = false,
                                .PopupSequencer = true, .MoreModSources = true, .TriggerMax = 5,
                                .Source44 = "Audio In Vol"};
// The Desktop's own program layout puts the tempo and the arpeggiator mode at 95 and 97.
constexpr ModelProfile Desktop{.Id = ModelId::Desktop, .Byte = 0x25, .Folder = "Virir", .MidiFile = "zeltdsimph.ini",
                               .PrefFile = "zarara.ini", .DataFile = "dunmere_dsk.dat",
                               .InitialProgram = &BundleFiles::InitialProgramDK,
                               .FactoryBanks = &BundleFiles::DudidedaziVu, .UserBanks = 3, .TempoByte = 95,
                               .ArpModeByte = 97, .PanelRgb = 0xD27B08, .PanelStyle = 2, .Subtitle = false,
                               .PopupSequencer = false, .MoreModSources = false, .TriggerMax = 5,
                               .Source44 = "Audio In Vol"};
// Any other byte: no files, no tables, no initial program; program bytes read as the Keyboard's.
constexpr ModelProfile Unknown{.Id = ModelId::None, .Byte = 0, .Folder = "Virir", .MidiFile = "", .PrefFile = "",
                               .DataFile = "", .InitialProgram = nullptr, .FactoryBanks = &NoBytes, .UserBanks = 3,
                               .TempoByte = 101, .ArpModeByte = 103, .PanelRgb = 0x000000, .PanelStyle = 0,
                               .Subtitle = false, .PopupSequencer = true, .MoreModSources = false,
                               .TriggerMax = 5, .Source44 = "Audio In Vol"};
}

const ModelProfile& ModelProfile::Of(ModelId id)
{
    switch (id) {
    case ModelId::X4: return X4;
    case ModelId::Keyboard: return Keyboard;
    case ModelId::Desktop: return Desktop;
    // Covers ModelId::None and any value without a case of its own.
    default: return Unknown;
    }
}

const ModelProfile& ModelProfile::For(int modelByte)
{
    // Unknown is left out of the search because falling through already returns it: byte 0x25
    // matches Desktop on the third pass, while 0 or 0x30 matches nothing.
    for (const ModelProfile* p : {&X4, &Keyboard, &Desktop})
        if (p->Byte == modelByte)
            return *p;
    return Unknown;
}
