/*
 * Names the editor's files, mostly by model byte, and reads or writes two of them as plain lines,
 * where a value's position alone says what it is. ReadWriteIni and ReadWriteMIDI build the path
 * from the application folder, then copy between the lines and the variables of the MIDI, piano
 * and declaration modules. Reader and writer must agree on the positions, so a change to one needs
 * the same change to the other. Both files carry the three MIDI device numbers, so the file read
 * last sets them.
 */
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/Migration_Module.h"
#include "model/PrefFolder_Module.h"
#include "base/TextLines.h"
#include "edit/ModuleNew.h"
#include "midi/MIDI_Module.h"
#include "midi/Key_Piano_Module.h"
#include "base/TextCase.h"

namespace Declaration_Module {
std::function<void()> LoadKnobFilmImage;

void GetSkinColor()
{
    // The loader is optional: while no function is set, only the colour changes.
    if (LoadKnobFilmImage)
        LoadKnobFilmImage();
    PanelColor = 0x242424;
}

std::string INI_File_Name() { return "tarnwick.ini"; }

std::string MIDI_File_Name()
{
    switch (ModuleNew::VIRIR_MODEL) {
    case 0x29: return "zeltdsimphx.ini";
    case 0x27: return "zeltdsimphk.ini";
    case 0x25: return "zeltdsimph.ini";
    default: return {};
    }
}

std::string PREF_File_Name()
{
    switch (ModuleNew::VIRIR_MODEL) {
    case 0x25:
    case 0x27:
    case 0x29: return "zarara.ini";
    default: return {};
    }
}

std::string Data_File_Name()
{
    switch (ModuleNew::VIRIR_MODEL) {
    case 0x25: return "dunmere_dsk.dat";
    case 0x27: return "dunmere_kbd.dat";
    case 0x29: return "dunmere_x4.dat";
    default: return {};
    }
}

namespace {
bool writeLines(const std::string& path, const std::vector<std::string>& lines)
{
    // Every line gets a newline, the last one too.
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    try {
        return Migration_Module::Save_File(path, toBytes(text));
    } catch (...) {
        return false; // noted by Save_File for the quit report
    }
}

int asInt(const std::string& line)
{
    const int64_t v = TextLines::Val(line);
    // Clamping comes before the cast, which would otherwise change the number: a parsed 3000000000
    // becomes 2147483647.
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return int(v);
}

// The saved velocity: a line without a number from 0 to 127 keeps the start velocity
// (an empty line would otherwise make every note a note-off).
void takeVelocity(const std::string& line, int& target)
{
    const size_t first = line.find_first_not_of(" \t");
    const size_t last = line.find_last_not_of(" \t");
    if (first == std::string::npos)
        return;
    // Outer spaces and tabs are cut first, so " 100 " passes the digit test, while "-5" and "12a"
    // fail it and change nothing.
    const std::string t = line.substr(first, last - first + 1);
    if (t.find_first_not_of("0123456789") != std::string::npos)
        return;
    const int v = asInt(t);
    // The digit test lets "128" through; it stops here and the old velocity stays.
    if (v >= 0 && v <= 127)
        target = v;
}
}

bool ReadWriteIni(const std::string& mode)
{
    const std::string path = PrefFolder_Module::app_App_Path() + INI_File_Name();
    auto& sss = Declarations::sss;
    if (TextCase::EqualsNoCase(mode, "R")) {
        const std::optional<Bytes> data = TextLines::ReadFile(path);
        // Having no data to read counts as success and leaves the current settings in place.
        if (!data)
            return true;
        // Lines past the buffer are ignored; the settings of the first lines still apply.
        const std::vector<std::string> lines = TextLines::Split(*data);
        // A short file leaves the later entries of sss as they were, and the assignments below
        // still apply those.
        for (size_t n = 0; n < lines.size() && n < sss.size(); ++n)
            sss[n] = lines[n];
        MIDI_Module::MIDI_IN_NUMBER = asInt(sss[2]);
        MIDI_Module::MIDI_OUT_NUMBER = asInt(sss[3]);
        MIDI_Module::MIDI_KBD_NUMBER = asInt(sss[4]);
        if (const int ch = asInt(sss[29]); ch >= 0 && ch <= 15)
            Key_Piano_Module::MIDI_CH = ch; // another number would make other kinds of message
        CubasePatchFileName = sss[30];
        CakePatchFileName = sss[31];
        takeVelocity(sss[32], Key_Piano_Module::MIDIVolume);
        return true;
    }
    if (TextCase::EqualsNoCase(mode, "W")) {
        std::vector<std::string> lines(50);
        lines[0] = sss[0];
        lines[1] = sss[1];
        lines[2] = std::to_string(MIDI_Module::MIDI_IN_NUMBER);
        lines[3] = std::to_string(MIDI_Module::MIDI_OUT_NUMBER);
        lines[4] = std::to_string(MIDI_Module::MIDI_KBD_NUMBER);
        lines[29] = std::to_string(Key_Piano_Module::MIDI_CH);
        lines[30] = CubasePatchFileName;
        lines[31] = CakePatchFileName;
        lines[32] = std::to_string(Key_Piano_Module::MIDIVolume);
        lines[48] = sss[48];
        lines[49] = std::to_string(ModuleNew::VIRIR_MODEL);
        return writeLines(path, lines);
    }
    return true;
}

bool ReadWriteMIDI(const std::string& mode)
{
    const std::string path = PrefFolder_Module::app_App_Path() + MIDI_File_Name();
    if (TextCase::EqualsNoCase(mode, "R")) {
        const std::optional<Bytes> data = TextLines::ReadFile(path);
        if (!data)
            return true;
        std::vector<std::string> buf = TextLines::Split(*data);
        // Only the first ten lines carry anything; more are ignored.
        buf.resize(10);
        // The resize also pads a short file with empty strings, so indexes 0 to 9 exist from here
        // on.
        MIDI_Module::MIDI_IN_NUMBER = asInt(buf[0]);
        MIDI_Module::MIDI_OUT_NUMBER = asInt(buf[1]);
        MIDI_Module::MIDI_KBD_NUMBER = asInt(buf[2]);
        MIDI_Module::MIDI_IN_STRING = buf[3];
        // The names run in, keyboard, out, while the numbers above run in, out, keyboard; the
        // writer keeps the same two orders.
        MIDI_Module::MIDI_KBD_STRING = buf[4];
        MIDI_Module::MIDI_OUT_STRING = buf[5];
        if (TextCase::EqualsNoCase(buf[6], "on"))
            MIDI_Module::ClockOn = true;
        // An absent line counts as on here but as off for the two switches below, because this one
        // looks for "off" and they look for "on".
        MIDI_Module::RealTmCnt = !TextCase::EqualsNoCase(buf[7], "off");
        MIDI_Module::VsysexOn = TextCase::EqualsNoCase(buf[8], "on");
        Declarations::XP_ON = TextCase::EqualsNoCase(buf[9], "on");
        return true;
    }
    if (TextCase::EqualsNoCase(mode, "W")) {
        auto sw = [](bool on) { return std::string(on ? "on" : "off"); };
        // The order of this list is the file's format: its ten entries are what the reader takes
        // as buf[0] to buf[9].
        return writeLines(path, {std::to_string(MIDI_Module::MIDI_IN_NUMBER), std::to_string(MIDI_Module::MIDI_OUT_NUMBER),
                                 std::to_string(MIDI_Module::MIDI_KBD_NUMBER), MIDI_Module::MIDI_IN_STRING,
                                 MIDI_Module::MIDI_KBD_STRING, MIDI_Module::MIDI_OUT_STRING, sw(MIDI_Module::ClockOn),
                                 sw(MIDI_Module::RealTmCnt), sw(MIDI_Module::VsysexOn), sw(Declarations::XP_ON)});
    }
    return true;
}
}
