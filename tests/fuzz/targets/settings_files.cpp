// The three settings files (settings, MIDI settings, preferences): read as at start-up,
// the MIDI setup model made from what was read, written back as at quit and read again.
//
// Input: the three files one after the other, separated by a 00 byte.
#include "fuzz/FuzzSupport.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "fuzz/FuzzTarget.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "midi/PortSetup.h"
#include "midi/MidiSetup.h"
#include "midi/PlayState.h"
#include "model/EditorPrefs.h"
#include <tuple>

namespace {

// The values as the start-up has them just before the files are read.
void startValues()
{
    RunState::Of(TestSession()).SettingsLines.fill({});
    TestLink().Ports().InPortNumber = TestLink().Ports().OutPortNumber = TestLink().Ports().KeyboardPortNumber = 0;
    TestLink().Ports().InPortName.clear();
    TestLink().Ports().KeyboardPortName.clear();
    TestLink().Ports().OutPortName.clear();
    TestLink().Ports().ClockOn = TestLink().Ports().RealTmCnt = TestLink().Ports().VsysexOn = false;
    TestLink().Ports().SysexOneBlock = false;
    TestSession().SetChannel(0);
    TestApp().Session().Playing().MIDIVolume = 100;
    RunState::Of(TestSession()).CubasePatchFileName.clear();
    RunState::Of(TestSession()).CakePatchFileName.clear();
    EditorPrefs::Of(TestSession()).ControlPrefs.fill(0);
    EditorPrefs::Of(TestSession()).ControlPrefs[0] = 1;
    EditorPrefs::Of(TestSession()).PrefColor.fill(std::nullopt);
}

void ReadAll()
{
    RunState::ReadWriteIni(TestSession(), "R");
    RunState::ReadWriteMIDI(TestSession(), TestLink().Ports(), "R");
    EditorPrefs::ReadWritePref(TestSession(), "R");
}

auto Snapshot()
{
    const MidiLinks::MidiPorts& p = TestLink().Ports();
    return std::make_tuple(p.InPortNumber, p.OutPortNumber, p.KeyboardPortNumber, p.InPortName, p.KeyboardPortName,
                           p.OutPortName, p.ClockOn, p.RealTmCnt, p.VsysexOn, p.SysexOneBlock, TestSession().Channel(),
                           TestApp().Session().Playing().MIDIVolume, RunState::Of(TestSession()).CubasePatchFileName,
                           RunState::Of(TestSession()).CakePatchFileName, RunState::Of(TestSession()).SettingsLines[0], RunState::Of(TestSession()).SettingsLines[1],
                           RunState::Of(TestSession()).SettingsLines[48], EditorPrefs::Of(TestSession()).ControlPrefs, EditorPrefs::Of(TestSession()).PrefColor);
}

void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    fuzz::Input in(data, size);
    const std::string ini = e.appDir + RunState::IniFileName();
    const std::string midi = e.appDir + RunState::MidiFileName(TestSession());
    const std::string pref = e.appDir + RunState::PrefFileName(TestSession());
    fuzz::WriteFile(ini, in.Until(0));
    fuzz::WriteFile(midi, in.Until(0));
    fuzz::WriteFile(pref, in.Rest());

    startValues();
    ReadAll();
    // Every value read is one its users can hold.
    fuzz::Check(TestSession().Channel() >= 0 && TestSession().Channel() <= 15, "MIDI channel out of range");
    fuzz::Check(TestApp().Session().Playing().MIDIVolume >= 0 && TestApp().Session().Playing().MIDIVolume <= 127, "velocity out of range");
    // The MIDI setup model shows the channel (made on the first NRPN from the instrument).
    PortSetup& io = PortSetup::Of(TestSession());
    io.EventOpen();
    fuzz::Check(io.MChannel.Cap.rfind("Channel ", 0) == 0, "channel text");
    const auto read = Snapshot();

    RunState::ReadWriteIni(TestSession(), "W");
    RunState::ReadWriteMIDI(TestSession(), TestLink().Ports(), "W");
    EditorPrefs::ReadWritePref(TestSession(), "W");
    startValues();
    ReadAll();
    fuzz::Check(Snapshot() == read, "settings changed on the way through their files");
}

std::vector<Bytes> Seeds()
{
    fuzz::Editor& e = fuzz::StartEditor();
    auto files = [&e] {
        RunState::ReadWriteIni(TestSession(), "W");
        RunState::ReadWriteMIDI(TestSession(), TestLink().Ports(), "W");
        EditorPrefs::ReadWritePref(TestSession(), "W");
        return fuzz::Join({fuzz::ReadFile(e.appDir + RunState::IniFileName()), {0},
                           fuzz::ReadFile(e.appDir + RunState::MidiFileName(TestSession())), {0},
                           fuzz::ReadFile(e.appDir + RunState::PrefFileName(TestSession()))});
    };
    std::vector<Bytes> out;
    startValues();
    out.push_back(files());
    RunState::Of(TestSession()).SettingsLines[0] = "kept";
    RunState::Of(TestSession()).SettingsLines[48] = "also kept";
    TestLink().Ports().InPortNumber = 2;
    TestLink().Ports().OutPortNumber = -1;
    TestLink().Ports().KeyboardPortNumber = 1;
    TestLink().Ports().InPortName = "Rerez a4 Out";
    TestLink().Ports().KeyboardPortName = "Keys \xC3\xA9";
    TestLink().Ports().OutPortName = "Rerez a4 In";
    TestLink().Ports().ClockOn = TestLink().Ports().VsysexOn = true;
    TestSession().SetChannel(15);
    TestApp().Session().Playing().MIDIVolume = 127;
    RunState::Of(TestSession()).CubasePatchFileName = "names.txt";
    EditorPrefs::Of(TestSession()).ControlPrefs[0] = -1;
    EditorPrefs::Of(TestSession()).ControlPrefs[1] = 2;
    EditorPrefs::Of(TestSession()).ControlPrefs[20] = -9000000000;
    EditorPrefs::Of(TestSession()).PrefColor[2] = "#102030";
    out.push_back(files());
    startValues();
    return out;
}

} // namespace

ZOR_FUZZ_TARGET(settings_files, run, Seeds)
