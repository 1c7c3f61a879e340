#pragma once
#include "model/QuitAndSaveState.h"
#include <QPointer>
#include <vector>

class AppParts;
class BankReceive;
class EditSession;
class InstrumentLink;
class MidiSettingsFile;
class ProgramFiles;

// The quit of one editing state: the question, the saves of every file the user keeps, the
// connection closed. Made with the session, on what the quit writes: the program files, the
// generator window's settings (through the parts), the settings files and the MIDI settings.
class QuitCommand {
public:
    // runningReceive: the bank receive while its window is open; the question holds it.
    QuitCommand(EditSession& session, InstrumentLink& link, ProgramFiles& programFiles, AppParts& parts,
                MidiSettingsFile& midiSettings, QPointer<BankReceive>& runningReceive);
    QuitCommand(const QuitCommand&) = delete;
    QuitCommand& operator=(const QuitCommand&) = delete;

    // The exit question and the saves (the main window's close asks it); true keeps the
    // program running.
    bool QuitApp();
    // The same quit without a question (a signal asked for it): every file saved, the
    // connection closed; the files that could not be saved, with why (the run then ends
    // unsaved).
    std::vector<QuitAndSave::State::Failure> QuitWithoutAsking();
    // The user quit without the files that could not be saved: the run ends with a failure.
    bool QuitUnsaved() const;

private:
    EditSession& session_;
    InstrumentLink& link_;
    ProgramFiles& programFiles_;
    AppParts& parts_;
    MidiSettingsFile& midiSettings_;
    QPointer<BankReceive>& runningReceive_;
    // Every file the quit writes, each whatever became of the one before; those that failed.
    std::vector<QuitAndSave::State::Failure> SaveAtQuit();
};
