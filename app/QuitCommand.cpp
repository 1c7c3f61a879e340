/*
 * Ends a session in one of two ways, with a question or without, and both share the same run of
 * saves. Control goes from the confirmed flag in the session's quit state to SaveAtQuit and then
 * to closing the link. Failures are collected in that same quit state while the saves run and
 * taken out as a list at the end. QuitApp may still turn back after a failed save, whereas
 * QuitWithoutAsking goes on to close the link and returns the list.
 */
#include "app/QuitCommand.h"
#include "app/AppParts.h"
#include "app/ProgramFiles.h"
#include "banks/BankReceive.h"
#include "base/FileError.h"
#include "midi/InstrumentLink.h"
#include "midi/InstrumentSysex.h"
#include "midi/MessageBoxes.h"
#include "model/AppFolders.h"
#include "model/EditSession.h"
#include "model/MidiSetupState.h"
#include "model/QuitAndSave.h"
#include "model/RunState.h"
#include <functional>

QuitCommand::QuitCommand(EditSession& session, InstrumentLink& link, ProgramFiles& programFiles, AppParts& parts,
                         MidiSettingsFile& midiSettings, QPointer<BankReceive>& runningReceive)
    : session_(session), link_(link), programFiles_(programFiles), parts_(parts), midiSettings_(midiSettings),
      runningReceive_(runningReceive)
{
}

bool QuitCommand::QuitApp()
{
    using namespace QuitAndSave;
    bool& confirmed = session_.QuitSave().ExitConfirmed;
    // Once a quit is confirmed, a further call lets the program end without a second question or
    // another round of saves.
    if (confirmed)
        return false;
    // The old value is kept so that staying puts it back, whichever it was.
    const bool wasDisabled = InstrumentSysex::SkipNextDumpRequest(session_.Setup(), true);
    // The editor goes on as before the question: the next dump request is asked, a held bank
    // receive resumes.
    auto stay = [this, wasDisabled] {
        InstrumentSysex::SkipNextDumpRequest(session_.Setup(), wasDisabled);
        if (BankReceive* receive = runningReceive_.data())
            receive->Resume();
        return true;
    };
    // A bank receive waits while the question is open: its watchdog would ask beside it. On
    // Yes it stays held until its window closes with the others.
    if (BankReceive* receive = runningReceive_.data())
        receive->Hold();
    if (!MessageBoxes::YesNo(session_.Questions(), "Are you sure you want to exit?"))
        return stay();
    confirmed = true;
    const std::vector<State::Failure> failed = SaveAtQuit();
    if (!failed.empty()) {
        // Everything is still in memory: the user may free space and quit again, which saves
        // every file anew.
        std::string text = failed.size() == 1 ? "This file could not be saved:\n" : "These files could not be saved:\n";
        // A path with the reason "disk full" reads "path (disk full)"; without a reason the path
        // stands alone.
        for (const State::Failure& f : failed)
            text += f.Path + (f.Reason.empty() ? std::string() : " (" + f.Reason + ")") + "\n";
        text += failed.size() == 1
                    ? "\nStay in the editor to keep what it holds, make room for the file (free space on its disk, "
                      "or make its folder writable) and quit again; or quit without it, losing what it would have kept."
                    : "\nStay in the editor to keep what it holds, make room for the files (free space on their disk, "
                      "or make their folder writable) and quit again; or quit without them, losing what they would "
                      "have kept.";
        if (MessageBoxes::StayAfterFailedSaves(session_.Questions(), text)) {
            // Without this reset the next close would return false at the top of QuitApp, ending
            // the program with no question and no new save.
            confirmed = false;
            return stay();
        }
        session_.QuitSave().QuitUnsaved = true;
    }
    // Closed only after the saves, since the last of them has the link save the MIDI settings.
    link_.Close();
    return false;
}

std::vector<QuitAndSave::State::Failure> QuitCommand::QuitWithoutAsking()
{
    // Set here too, so a QuitApp call that follows neither asks nor saves again.
    session_.QuitSave().ExitConfirmed = true;
    std::vector<QuitAndSave::State::Failure> failed = SaveAtQuit();
    if (!failed.empty())
        session_.QuitSave().QuitUnsaved = true;
    link_.Close();
    return failed;
}

bool QuitCommand::QuitUnsaved() const { return session_.QuitSave().QuitUnsaved; }

std::vector<QuitAndSave::State::Failure> QuitCommand::SaveAtQuit()
{
    using namespace QuitAndSave;
    // Taking the list and dropping it clears failures noted by earlier saves, which would
    // otherwise be told as this quit's.
    TakeSaveFailures(session_.QuitSave());
    const std::string folder = AppFolders::PreferFolder(session_.Profile());
    // Each save runs whatever happened to the one before; failures are told to the user at the end.
    auto step = [this](const std::string& file, const std::function<void()>& f) {
        try {
            f();
        } catch (const FileError& e) {
            // A FileError names the file itself; for other exceptions the step's file argument is
            // reported, which serves no other purpose.
            NoteSaveFailure(session_.QuitSave(), e.Path);
        } catch (...) {
            NoteSaveFailure(session_.QuitSave(), file);
        }
    };
    // Names are joined to the folder without a separator, so the folder string must end in one.
    step(folder + "varnholdlib.ini", [this] { programFiles_.Write(ProgramFiles::Library); });
    step(folder + "tesk_phantombanks.dat", [this] { programFiles_.Write(ProgramFiles::Phantoms); });
    step(folder + "soundGen.prfn", [this] { parts_.SaveGeneratorSettings(); });
    step(folder + RunState::DataFileName(session_.Profile()), [this] { programFiles_.Write(ProgramFiles::Banks); });
    step(AppFolders::AppAppPath(session_.Profile()) + RunState::IniFileName(), [this] { RunState::ReadWriteIni(session_, SettingsAccess::Write); });
    step(AppFolders::AppAppPath(session_.Profile()) + RunState::MidiFileName(session_.Profile()), [this] { link_.SaveSettings(midiSettings_); });
    return TakeSaveFailures(session_.QuitSave());
}
