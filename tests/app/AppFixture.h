#pragma once
#include "app/App.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/Migration_Module.h"
#include "model/PrefFolder_Module.h"
#include "model/ZOR_FileL_Module.h"
#include "edit/ModuleNew.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Hooks.h"
#include "midi/Key_Piano_Module.h"
#include "model/Pref_Module.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Temporary executable and configuration folders, and the shared state the app files touch.
class AppFiles : public ::testing::Test {
protected:
    QTemporaryDir root;
    std::string appDir, configDir;
    std::vector<std::string> messages;

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        appDir = root.path().toStdString() + "/bin/";
        configDir = root.path().toStdString() + "/config/";
        QDir().mkpath(QString::fromStdString(appDir));
        QDir().mkpath(QString::fromStdString(configDir));
        PrefFolder_Module::SetAppFolderOverride(appDir);
        PrefFolder_Module::SetConfigFolderOverride(configDir);
        TestSession().SetModel(0x29);
        Declarations::sss.fill({});
        Declarations::XP_ON = false;
        MIDI_Module::MIDI_IN_NUMBER = MIDI_Module::MIDI_OUT_NUMBER = MIDI_Module::MIDI_KBD_NUMBER = 0;
        MIDI_Module::MIDI_IN_STRING.clear();
        MIDI_Module::MIDI_OUT_STRING.clear();
        MIDI_Module::MIDI_KBD_STRING.clear();
        MIDI_Module::ClockOn = MIDI_Module::RealTmCnt = MIDI_Module::VsysexOn = false;
        MIDI_Module::MIDI_DIS = false;
        TestSession().SetChannel(0);
        Key_Piano_Module::MIDIVolume = 100;
        Declaration_Module::CubasePatchFileName.clear();
        Declaration_Module::CakePatchFileName.clear();
        Pref_Module::Pref_Control.fill(0);
        Pref_Module::PrefColor.fill(std::nullopt);
        Migration_Module::QUITED = false;
        Migration_Module::TakeSaveFailures();
        Program_Hooks::ShowMessage = [this](const std::string& t) { messages.push_back(t); };
    }

    void TearDown() override
    {
        PrefFolder_Module::SetAppFolderOverride({});
        PrefFolder_Module::SetConfigFolderOverride({});
        Program_Hooks::ShowMessage = nullptr;
        Program_Hooks::AskYesNo = nullptr;
        ZOR_FileL_Module::FactoryBanks = nullptr;
    }

    static void write(const std::string& path, const std::string& text)
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), qint64(text.size()));
    }
    static std::string read(const std::string& path)
    {
        QFile f(QString::fromStdString(path));
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll().toStdString();
    }
    static bool exists(const std::string& path) { return QFile::exists(QString::fromStdString(path)); }
};
