// The three settings files (settings, MIDI settings, preferences): read as at start-up,
// the MIDI setup model made from what was read, written back as at quit and read again.
//
// Input: the three files one after the other, separated by a 00 byte.
#include "fuzz/FuzzSupport.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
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
    // The session and link outlive one input, so whatever the last one left here would show
    // through wherever the new files set nothing.
    TestSession().Run().SettingsLines.fill({});
    TestLink().Ports().InPortNumber = TestLink().Ports().OutPortNumber = TestLink().Ports().KeyboardPortNumber = 0;
    TestLink().Ports().InPortName.clear();
    TestLink().Ports().KeyboardPortName.clear();
    TestLink().Ports().OutPortName.clear();
    TestLink().Ports().ClockOn = TestLink().Ports().RealTmCnt = TestLink().Ports().VsysexOn = false;
    TestLink().Ports().SysexOneBlock = false;
    TestSession().SetChannel(0);
    TestApp().Session().MidiLayer().SetNoteVelocity(100);
    TestSession().Run().CubasePatchFileName.clear();
    TestSession().Run().CakePatchFileName.clear();
    TestSession().Prefs().ControlPrefs.fill(0);
    // Entry 0 is the one preference that starts at 1; it has to follow the fill, which would zero
    // it.
    TestSession().Prefs().ControlPrefs[0] = 1;
    TestSession().Prefs().PrefColor.fill(std::nullopt);
}

// Serves both the first read and the read-back, so the two results differ only by what the files
// hold.
void ReadAll()
{
    RunState::ReadWriteIni(TestSession(), SettingsAccess::Read);
    RunState::ReadWriteMIDI(TestSession().Profile(), TestSession().Damaged(), TestSession().QuitSave(), TestLink().Ports(), SettingsAccess::Read);
    EditorPrefs::ReadWritePref(TestSession(), SettingsAccess::Read);
}

// make_tuple copies the values, so a snapshot stays as it was when startValues later resets the
// live objects. Of SettingsLines only 0, 1 and 48 are compared; a change in another line goes
// unnoticed here.
auto Snapshot()
{
    const MidiLinks::MidiPorts& p = TestLink().Ports();
    return std::make_tuple(p.InPortNumber, p.OutPortNumber, p.KeyboardPortNumber, p.InPortName, p.KeyboardPortName,
                           p.OutPortName, p.ClockOn, p.RealTmCnt, p.VsysexOn, p.SysexOneBlock, TestSession().Channel(),
                           TestApp().Session().MidiLayer().NoteVelocity(), TestSession().Run().CubasePatchFileName,
                           TestSession().Run().CakePatchFileName, TestSession().Run().SettingsLines[0], TestSession().Run().SettingsLines[1],
                           TestSession().Run().SettingsLines[48], TestSession().Prefs().ControlPrefs, TestSession().Prefs().PrefColor);
}

void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    fuzz::Input in(data, size);
    const std::string ini = e.appDir + RunState::IniFileName();
    const std::string midi = e.appDir + RunState::MidiFileName(TestSession().Profile());
    const std::string pref = e.appDir + RunState::PrefFileName(TestSession().Profile());
    // The first two 00 bytes split the input; any later one stays in the preferences file.
    fuzz::WriteFile(ini, in.Until(0));
    fuzz::WriteFile(midi, in.Until(0));
    fuzz::WriteFile(pref, in.Rest());

    startValues();
    ReadAll();
    // Every value read is one its users can hold.
    fuzz::Check(TestSession().Channel() >= 0 && TestSession().Channel() <= 15, "MIDI channel out of range");
    fuzz::Check(TestApp().Session().MidiLayer().NoteVelocity() >= 0 && TestApp().Session().MidiLayer().NoteVelocity() <= 127, "velocity out of range");
    // The MIDI setup model shows the channel (made on the first NRPN from the instrument).
    PortSetup& io = TestApp().Setup().Instance();
    io.EventOpen();
    // rfind with position 0 can match only at the start, so this is a prefix test; the text after
    // "Channel " is not checked.
    fuzz::Check(io.MChannel().Cap.rfind("Channel ", 0) == 0, "channel text");
    // Taken after the setup model has opened and right before the write, so it holds the state the
    // files are written from.
    const auto read = Snapshot();

    RunState::ReadWriteIni(TestSession(), SettingsAccess::Write);
    RunState::ReadWriteMIDI(TestSession().Profile(), TestSession().Damaged(), TestSession().QuitSave(), TestLink().Ports(), SettingsAccess::Write);
    EditorPrefs::ReadWritePref(TestSession(), SettingsAccess::Write);
    // Without this reset the old values would still be in memory, and a value lost in the file
    // would compare equal. With it, a channel of 15 that was not written comes back as 0 and fails
    // the check.
    startValues();
    ReadAll();
    fuzz::Check(Snapshot() == read, "settings changed on the way through their files");
}

std::vector<Bytes> Seeds()
{
    fuzz::Editor& e = fuzz::StartEditor();
    // Writes the current state with the same calls run uses, then joins the files in the order run
    // splits them, one 00 byte between each pair.
    auto files = [&e] {
        RunState::ReadWriteIni(TestSession(), SettingsAccess::Write);
        RunState::ReadWriteMIDI(TestSession().Profile(), TestSession().Damaged(), TestSession().QuitSave(), TestLink().Ports(), SettingsAccess::Write);
        EditorPrefs::ReadWritePref(TestSession(), SettingsAccess::Write);
        return fuzz::Join({fuzz::ReadFile(e.appDir + RunState::IniFileName()), {0},
                           fuzz::ReadFile(e.appDir + RunState::MidiFileName(TestSession().Profile())), {0},
                           fuzz::ReadFile(e.appDir + RunState::PrefFileName(TestSession().Profile()))});
    };
    std::vector<Bytes> out;
    startValues();
    out.push_back(files());
    TestSession().Run().SettingsLines[0] = "kept";
    TestSession().Run().SettingsLines[48] = "also kept";
    TestLink().Ports().InPortNumber = 2;
    TestLink().Ports().OutPortNumber = -1;
    TestLink().Ports().KeyboardPortNumber = 1;
    TestLink().Ports().InPortName = "Rerez a4 Out";
    TestLink().Ports().KeyboardPortName = "Keys \xC3\xA9";
    TestLink().Ports().OutPortName = "Rerez a4 In";
    TestLink().Ports().ClockOn = TestLink().Ports().VsysexOn = true;
    // Channel 15 here and velocity 127 below are the upper ends of the ranges run accepts.
    TestSession().SetChannel(15);
    TestApp().Session().MidiLayer().SetNoteVelocity(127);
    TestSession().Run().CubasePatchFileName = "names.txt";
    TestSession().Prefs().ControlPrefs[0] = -1;
    TestSession().Prefs().ControlPrefs[1] = 2;
    // Lies below the 32-bit minimum of -2147483648, so passing it through a 32-bit integer on the
    // way to or from the file would change it.
    TestSession().Prefs().ControlPrefs[20] = -9000000000;
    // The other colours stay unset, so this seed has both set and unset entries.
    TestSession().Prefs().PrefColor[2] = "#102030";
    out.push_back(files());
    // The seeds were made by changing the shared session, so it is put back before the first input
    // runs.
    startValues();
    return out;
}

} // namespace

ZOR_FUZZ_TARGET(settings_files, run, Seeds)
