#pragma once
#include "app/AppFixture.h"
#include "support/MidiTestSupport.h"
#include "support/ModuleState.h"
#include "support/ProgramFixtures.h"
#include "support/TestToolWindows.h"
#include <memory>
#include <string>

// The shipped start-up's files on temporary folders: the session wired as the editor wires it,
// its connection on a loopback whose ports the MIDI settings file names, the data folder made
// (folder). The test runs the start-up (TestApp().EventOpen()).
class StartedFiles : public AppFiles {
protected:
    std::unique_ptr<miditest::LoopbackRig> rig;
    std::string folder;

    void SetUp() override
    {
        WiredSession();
        ProgramFixtures::InstallInitialProgram();
        AppFiles::SetUp();
        ModuleState::ResetAll();
        rig = std::make_unique<miditest::LoopbackRig>();
        Write(appDir + "zeltdsimphx.ini", "0\n0\n-1\nPeer Out\n\nPeer In\noff\non\noff\noff\n");
        folder = configDir + "Rerez A4/";
        QDir().mkpath(QString::fromStdString(folder));
    }
    void TearDown() override
    {
        rig.reset();
        AppFiles::TearDown();
    }
};
