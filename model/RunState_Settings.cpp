#include "model/RunState.h"
#include "model/ModelProfile.h"
#include "model/EditSession.h"
#include "model/QuitAndSave.h"
#include "model/DamagedFiles.h"
#include "model/AppFolders.h"
#include "base/TextLines.h"
#include "model/ParameterPathsState.h"
#include "model/MidiLayerLink.h"
#include "base/TextCase.h"

namespace RunState {
std::string IniFileName() { return "tarnwick.ini"; }

std::string MidiFileName(const ModelProfile& served)
{
    return served.MidiFile;
}

std::string PrefFileName(const ModelProfile& served)
{
    return served.PrefFile;
}

std::string DataFileName(const ModelProfile& served)
{
    return served.DataFile;
}

namespace {
bool WriteLines(DamagedFiles::State& damaged, QuitAndSave::State& saves, const std::string& path,
                const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    try {
        return QuitAndSave::SaveFile(damaged, saves, path, ToBytes(text));
    } catch (...) {
        return false; // noted by SaveFile for the quit report
    }
}

// The number at the start of a settings line ("7.9" gives 7, "12abc" 12), or the fallback
// when it lies outside lo..hi: the users of these values do arithmetic on them
// (channel + 1, 0x90 + channel) and show them.
int InRange(const std::string& line, int64_t lo, int64_t hi, int fallback)
{
    // A line that starts with no number is no value (an empty velocity would make every note a note-off).
    size_t i = line.find_first_not_of(" \t");
    if (i != std::string::npos && (line[i] == '-' || line[i] == '+'))
        ++i;
    if (i == std::string::npos || i >= line.size() || line[i] < '0' || line[i] > '9')
        return fallback;
    const int64_t v = TextLines::Val(line);
    return v < lo || v > hi ? fallback : int(v);
}

// A port number is a list index, or -1 for no port.
constexpr int64_t PortLow = -1;
constexpr int64_t PortHigh = INT32_MAX;
}

bool ReadWriteIni(EditSession& session, SettingsAccess access)
{
    State& st = session.Run();
    auto& SettingsLines = st.SettingsLines;
    if (access == SettingsAccess::Read) {
        const std::optional<Bytes> data = DamagedFiles::Read(session.Damaged(), AppFolders::SettingsReadPath(session.Profile(), IniFileName()));
        if (!data)
            return true;
        // Lines past the buffer are ignored; the settings of the first lines still apply.
        const std::vector<std::string> lines = TextLines::Split(*data);
        for (size_t n = 0; n < lines.size() && n < SettingsLines.size(); ++n)
            SettingsLines[n] = lines[n];
        // Out-of-range values take the start values: ports 0, channel 0, velocity 100.
        MidiLinks::MidiSettings m = session.MidiLayer().GetMidiSettings(session);
        m.InPortNumber = InRange(SettingsLines[2], PortLow, PortHigh, 0);
        m.OutPortNumber = InRange(SettingsLines[3], PortLow, PortHigh, 0);
        m.KeyboardPortNumber = InRange(SettingsLines[4], PortLow, PortHigh, 0);
        m.Channel = InRange(SettingsLines[29], 0, 15, 0);
        st.CubasePatchFileName = SettingsLines[30];
        st.CakePatchFileName = SettingsLines[31];
        m.MIDIVolume = InRange(SettingsLines[32], 0, 127, 100);
        session.MidiLayer().SetMidiSettings(session, m);
        return true;
    }
    if (access == SettingsAccess::Write) {
        const MidiLinks::MidiSettings m = session.MidiLayer().GetMidiSettings(session);
        std::vector<std::string> lines(50);
        lines[0] = SettingsLines[0];
        lines[1] = SettingsLines[1];
        lines[2] = std::to_string(m.InPortNumber);
        lines[3] = std::to_string(m.OutPortNumber);
        lines[4] = std::to_string(m.KeyboardPortNumber);
        lines[29] = std::to_string(m.Channel);
        lines[30] = st.CubasePatchFileName;
        lines[31] = st.CakePatchFileName;
        lines[32] = std::to_string(m.MIDIVolume);
        lines[48] = SettingsLines[48];
        lines[49] = std::to_string(session.Model());
        return WriteLines(session.Damaged(), session.QuitSave(), AppFolders::SettingsWritePath(session.Profile(), IniFileName()), lines);
    }
    return true;
}

bool ReadWriteMIDI(const ModelProfile& served, DamagedFiles::State& damaged, QuitAndSave::State& saves,
                   MidiLinks::MidiPorts& ports, SettingsAccess access)
{
    // A model without a settings file of its own reads and writes none (not its folder).
    if (MidiFileName(served).empty())
        return true;
    if (access == SettingsAccess::Read) {
        const std::optional<Bytes> data = DamagedFiles::Read(damaged, AppFolders::SettingsReadPath(served, MidiFileName(served)));
        if (!data)
            return true;
        std::vector<std::string> buf = TextLines::Split(*data);
        // Only the first ten lines carry anything; more are ignored.
        buf.resize(10);
        // An out-of-range port number keeps the start value the settings file gave.
        MidiLinks::MidiPorts& m = ports;
        m.InPortNumber = InRange(buf[0], PortLow, PortHigh, m.InPortNumber);
        m.OutPortNumber = InRange(buf[1], PortLow, PortHigh, m.OutPortNumber);
        m.KeyboardPortNumber = InRange(buf[2], PortLow, PortHigh, m.KeyboardPortNumber);
        m.InPortName = buf[3];
        m.KeyboardPortName = buf[4];
        m.OutPortName = buf[5];
        if (TextCase::EqualsNoCase(buf[6], "on"))
            m.ClockOn = true;
        m.RealTmCnt = !TextCase::EqualsNoCase(buf[7], "off");
        m.VsysexOn = TextCase::EqualsNoCase(buf[8], "on");
        m.SysexOneBlock = TextCase::EqualsNoCase(buf[9], "on");
        return true;
    }
    if (access == SettingsAccess::Write) {
        auto sw = [](bool on) { return std::string(on ? "on" : "off"); };
        const MidiLinks::MidiPorts& m = ports;
        return WriteLines(damaged, saves, AppFolders::SettingsWritePath(served, MidiFileName(served)),
                          {std::to_string(m.InPortNumber), std::to_string(m.OutPortNumber),
                           std::to_string(m.KeyboardPortNumber), m.InPortName, m.KeyboardPortName,
                           m.OutPortName, sw(m.ClockOn), sw(m.RealTmCnt), sw(m.VsysexOn),
                           sw(m.SysexOneBlock)});
    }
    return true;
}
}
