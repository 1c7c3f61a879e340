#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EditSession;

// Value texts of the parameters, note names and the value pop-up menus.
// The menus are plain data (text, tag, children); model/ValueMenus pops them up
// through the editor's views.
namespace ValueCaptions {

// Text of a value a list does not name; value menus leave such values out.
inline const std::string Unnamed = "*/*";

// Value text of a parameter value under a caption kind.
std::string SndValDes(const EditSession& session, int64_t kind, int64_t value);
// Clock mode names for kind 999, the decimal of the value for any other kind.
std::string MainParDes(int64_t kind, int64_t value);

// Short lists: the listed texts, "*/*" for every other value unless noted.
std::string SndParDes2(int64_t v);   // oscillator shape / pulse width (never "*/*")
std::string SndParDes11(int64_t v);  // glide mode
std::string SndParDes37(int64_t v);  // LFO frequency (decimal below 151, never "*/*")
std::string SndParDes38(int64_t v);  // LFO shape
std::string SndParDes65(int64_t v);  // modulation source
std::string SndParDes92(int64_t v);  // clock divide
std::string SndParDes93(int64_t v);  // pitch-bend range (never "*/*")
std::string SndParDes94(int64_t v);  // sequencer trigger
std::string SndParDes95(int64_t v);  // key mode
std::string SndParDes96(int64_t v);  // voices
std::string SndParDes97(int64_t v);  // arpeggiator mode
std::string SndParDes113(int64_t v); // play switch mode
std::string SndParDes119(int64_t v); // voice allocation
std::string SndParDes120(int64_t v); // sequencer step
std::string SndParDes500(int64_t v); // unison mode
std::string SndParDes501(int64_t v); // key assign

// Destination lists: a name for every value 0..48, "" outside.
std::string SndParDes40(const EditSession& session, int64_t v);
std::string SndParDes401(const EditSession& session, int64_t v);
std::string SndParDes403(const EditSession& session, int64_t v);
std::string SndParDes441(const EditSession& session, int64_t v);
std::string SndParDes442(const EditSession& session, int64_t v);

// Name of a parameter index 0..199, "" outside.
std::string SndParDes105(int64_t v);
// "Name Character " and n - 183.
std::string SndParDes184(int64_t n);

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
MenuItem BuildParameterMenu(const EditSession& session, int64_t kind, int64_t highest);
MenuItem BuildClockMenu();
MenuItem BuildDestinationMenu(const EditSession& session, int64_t menuFlag);
MenuItem BuildAssignMenu();


}
