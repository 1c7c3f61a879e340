/*
 * Gives each test throwaway program and configuration folders and resets the session, MIDI port
 * and hook state that outlives a test. SetUp points the run at the folders and collects messages
 * in place of showing them; TearDown takes back the folder paths and the hooks. A fixture that
 * overrides either must still call it, and sets its own hooks after SetUp.
 */
#pragma once
#include "app/App.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "model/RunFolders.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "model/QuitAndSave.h"
#include "model/AppFolders.h"
#include "model/DataFiles.h"
#include "edit/ParameterPaths.h"
#include "midi/MidiSetup.h"
#include "model/LibrarySink.h"
#include "midi/PlayState.h"
#include "model/EditorPrefs.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Temporary executable and configuration folders, and the shared state the app files touch.
class AppFiles : public ::testing::Test {
protected:
    // Deletes the folder tree when the fixture is destroyed, which is after TearDown.
    QTemporaryDir root;
    // Both end in a slash, because tests append file names directly.
    std::string appDir, configDir;
    std::vector<std::string> messages;
    // The answer to the question after a failed save at quit (its text goes to messages).
    bool stayAfterFailedSaves = false;

    void SetUp() override
    {
        // A failure leaves only this function: a derived SetUp goes on, but the test body is
        // skipped.
        ASSERT_TRUE(root.isValid());
        appDir = root.path().toStdString() + "/bin/";
        configDir = root.path().toStdString() + "/config/";
        QDir().mkpath(QString::fromStdString(appDir));
        QDir().mkpath(QString::fromStdString(configDir));
        RunFolders::OfThisRun().Executable = appDir;
        RunFolders::OfThisRun().Config = configDir;
        TestSession().Run().SettingsLines.fill({});
        TestLink().Ports().SysexOneBlock = false;
        TestLink().Ports().InPortNumber = TestLink().Ports().OutPortNumber = TestLink().Ports().KeyboardPortNumber = 0;
        TestLink().Ports().InPortName.clear();
        TestLink().Ports().OutPortName.clear();
        TestLink().Ports().KeyboardPortName.clear();
        TestLink().Ports().ClockOn = TestLink().Ports().RealTmCnt = TestLink().Ports().VsysexOn = false;
        TestSession().Setup().DumpSkip.Set(false);
        TestSession().SetChannel(0);
        TestSession().MidiLayer().SetNoteVelocity(100);
        TestSession().Run().CubasePatchFileName.clear();
        TestSession().Run().CakePatchFileName.clear();
        TestSession().Prefs().ControlPrefs.fill(0);
        TestSession().Prefs().PrefColor.fill(std::nullopt);
        // Left true by an earlier quit, this would let a close request pass with no question and
        // no save.
        TestSession().QuitSave().ExitConfirmed = false;
        TestSession().QuitSave().QuitUnsaved = false;
        QuitAndSave::TakeSaveFailures(TestSession().QuitSave());
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        TestHooks().Over().AskStayAfterFailedSaves_ = [this](const std::string& t) {
            messages.push_back(t);
            return stayAfterFailedSaves;
        };
    }

    void TearDown() override
    {
        RunFolders::OfThisRun().Executable = {};
        RunFolders::OfThisRun().Config = {};
        // The hooks capture this fixture, so they must not outlive it.
        TestHooks().Over().ShowMessage_ = nullptr;
        // Not set here, but derived fixtures such as StartQuit set it.
        TestHooks().Over().AskYesNo_ = nullptr;
        TestHooks().Over().AskStayAfterFailedSaves_ = nullptr;
    }

    static void Write(const std::string& path, const std::string& text)
    {
        QFile f(QString::fromStdString(path));
        // Replaces an existing file but makes no folders; a failure ends only this helper, not the
        // calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), qint64(text.size()));
    }
    static std::string Read(const std::string& path)
    {
        QFile f(QString::fromStdString(path));
        // An absent file gives a text, not a failure, so two reads of one compare equal.
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll().toStdString();
    }
    // True for folders too, which tests of the model folder rely on.
    static bool exists(const std::string& path) { return QFile::exists(QString::fromStdString(path)); }
};
