#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ModelProfile;

// Value texts of the parameters, note names and the value pop-up menus.
// The menus are plain data (text, tag, children); model/ValueMenus pops them up
// through the editor's views.
namespace ValueCaptions {

// Text of a value a list does not name; value menus leave such values out.
inline const std::string Unnamed = "*/*";

// Value text of a parameter value under a caption kind.
std::string ValueText(const ModelProfile& served, int64_t kind, int64_t value);
// Clock mode names for kind 999, the decimal of the value for any other kind.
std::string MainParDes(int64_t kind, int64_t value);

// Short lists: the listed texts, "*/*" for every other value unless noted.
std::string OscShapeCaption(int64_t v);   // oscillator shape / pulse width (never "*/*")
std::string GlideModeCaption(int64_t v);  // glide mode
std::string LfoFrequencyCaption(int64_t v);  // LFO frequency (decimal below 151, never "*/*")
std::string LfoShapeCaption(int64_t v);  // LFO shape
std::string ModSourceCaption(int64_t v);  // modulation source
std::string ClockDivideCaption(int64_t v);  // clock divide
std::string BendRangeCaption(int64_t v);  // pitch-bend range (never "*/*")
std::string SeqTriggerCaption(int64_t v);  // sequencer trigger
std::string KeyModeCaption(int64_t v);  // key mode
std::string VoicesCaption(int64_t v);  // voices
std::string ArpModeCaption(int64_t v);  // arpeggiator mode
std::string PlaySwitchCaption(int64_t v); // play switch mode
std::string VoiceAllocationCaption(int64_t v); // voice allocation
std::string SeqStepCaption(int64_t v); // sequencer step
std::string UnisonModeCaption(int64_t v); // unison mode
std::string KeyAssignCaption(int64_t v); // key assign

// Destination lists: a name for every value 0..48, "" outside (44 the served model's source).
std::string DestinationCaption(const ModelProfile& served, int64_t v);
std::string Seq1DestinationCaption(const ModelProfile& served, int64_t v);
std::string Seq3DestinationCaption(const ModelProfile& served, int64_t v);
std::string Seq1SlewDestinationCaption(const ModelProfile& served, int64_t v);
std::string Seq3SlewDestinationCaption(const ModelProfile& served, int64_t v);

// Name of a parameter index 0..199, "" outside.
std::string ParameterNameCaption(int64_t v);
// "Name Character " and n - 183.
std::string NameCharacterCaption(int64_t n);

// Name of a MIDI note number: C5 for 60.
std::string KeyListCol(int64_t note);
// Name of a sequencer pitch value in quarter tones: C#+2.
std::string KeyListCap(int64_t value);

// ---- value menus ----

struct MenuItem {
    std::string Text;
    int64_t Tag = -1;               // value returned when chosen; -1 for submenus and the root
    std::vector<MenuItem> Children; // non-empty (or IsSubmenu) for a submenu
    bool IsSubmenu = false;

    bool operator==(const MenuItem&) const = default;
};

// Menu builders (plain data, no screen).
MenuItem BuildParameterMenu(const ModelProfile& served, int64_t kind, int64_t highest);
MenuItem BuildClockMenu();
MenuItem BuildDestinationMenu(const ModelProfile& served, int64_t menuFlag);
MenuItem BuildAssignMenu();


}
