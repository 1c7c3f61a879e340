#include "app/App.h"
#include "midi/MidiSettingsFile.h"
#include "model/EditSession.h"
#include "app/EngineLinks.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "base/FileError.h"
#include "model/Migration_Module.h"
#include "model/DamagedFiles.h"
#include "model/PrefFolder_Module.h"
#include "model/ZOR_FileL_Module.h"
#include "midi/FileIO.h"
#include "midi/MessageBoxes.h"
#include "edit/ModuleNew.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/MapModule.h"
#include "model/New_Fun_Module.h"
#include "model/TQ_Program.h"
#include "midi/Key_Piano_Module.h"
#include "model/Pref_Module.h"
#include <QDir>
#include <chrono>

App& App::Instance()
{
    static App app;
    return app;
}

App::App() : out_(std::make_unique<MIDI_Module::InstrumentPort>())
{
    NewSession();
    EngineLinks::Connect();
    TickCount = [] {
        // Sixtieths of a second since the system started.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        return int64_t(ms.count() * 60 / 1000);
    };
    Constructor();
}

App::~App() = default;

EditSession& App::NewSession()
{
    auto fresh = std::make_unique<EditSession>(*out_);
    session_ = std::move(fresh);
    return *session_;
}

bool App::Event_UnhandledException(const std::exception*)
{
    return true; // the run goes on; nothing is shown
}

namespace {
void call(const std::function<void()>& f)
{
    if (f)
        f();
}
}

namespace {
// The MIDI settings file the settings code keeps.
class ShippedMidiSettingsFile final : public MidiSettingsFile {
public:
    void ReadWrite(const std::string& mode) override { Declaration_Module::ReadWriteMIDI(App::Instance().Session(), mode); }
};
}

void App::ConnectMidiSettingsFile()
{
    static ShippedMidiSettingsFile file;
    MidiSettingsFile::Install(&file);
}

void App::Event_OpenFirstWindow() { Session().SetModel(0x29); }

void App::Event_Open()
{
    try {
        call(Services.New_DRAG_P);
        MIDI_Module::CreateQueue();
        Pref_Module::Pref_Control[0] = 1;
        Declarations::MACX = true;
        MIDI_Module::Receive_TYPE = -1;
        StartMeUp();
        Declaration_Module::WoodON = true;
        Session().SetEditProgram(std::make_shared<TQ_Program>());
        Session().EditProgram()->INITIALIZE(Session());
        Declarations::LoadLabels();
        if (Session().Model() == 0x25)
            call(Services.ZidPamDK);
        else if (Session().Model() == 0x27 || Session().Model() == 0x29)
            MapModule::ZidPamKB();
        New_Fun_Module::Construct_TQ(Session());
        Declarations::QHEAD = {0xF0, 0x01, uint8_t(Session().Model())};
        call(Services.New_PLIB);
        call(Services.New_PhC);
        ConnectMidiSettingsFile();
        if (Declarations::MACX)
            MIDI_OSX_Module::Initialize_MIDI_OSX(Session());
        else
            MIDI_PC_Module::Initialize_MIDI_PC(Session());
    } catch (const std::exception& e) {
        // A failed step ends the start-up there; the first window still opens.
        Event_UnhandledException(&e);
    } catch (...) {
        Event_UnhandledException(nullptr);
    }
    // One message for every file that was there but could not be read whole.
    if (const std::string damaged = DamagedFiles::Message(); !damaged.empty())
        MessageBoxes::MsgBox(damaged);
}

void App::StartMeUp()
{
    Key_Piano_Module::MIDIVolume = 100;
    Key_Piano_Module::octave = 36;
    Declaration_Module::ReadWriteIni(Session(), "R");
    Session().SetModel(0x29);
    // Temporaries of saves that were killed before their rename.
    using Declaration_Module::Data_File_Name, Declaration_Module::INI_File_Name, Declaration_Module::MIDI_File_Name,
        Declaration_Module::PREF_File_Name;
    Migration_Module::RemoveSaveLeftovers(PrefFolder_Module::app_App_Path(), {INI_File_Name(), MIDI_File_Name(Session()), PREF_File_Name(Session())});
    Migration_Module::RemoveSaveLeftovers(PrefFolder_Module::PREFER_FOLDER(Session()),
                                          {"varnholdlib.ini", "tesk_phantombanks.dat", Data_File_Name(Session()), "soundGen.prfn",
                                           "soundMorph.prfn", "soundPad.prfn"});
    Pref_Module::ReadWritePref(Session(), "R");
    Declaration_Module::GetSkinColor();
    Declaration_Module::LIVEEDIT = true;
    const std::string data = PrefFolder_Module::PREFER_FOLDER(Session()) + Declaration_Module::Data_File_Name(Session());
    const std::optional<Bytes> state = DamagedFiles::Read(data);
    // A file that is there but not read whole is kept from the quit's save.
    if (!ZOR_FileL_Module::PreLoad_App(Session(), state.value_or(Bytes{})) && state)
        DamagedFiles::Note(data);
}

bool App::Event_CancelClose() { return QuitApp(); }

std::string App::PREF_FOLDER() const { return PrefFolder_Module::Model_Folder(*session_); }

bool App::is_DoubleClick(int64_t x, int64_t y)
{
    const int64_t now = TickCount();
    if (now - m_Ticks < 30 && DB_X - 2 < x && x < DB_X + 2 && DB_Y - 2 < y && y < DB_Y + 2) {
        DB_X = -100;
        DB_Y = -100;
        m_Ticks = 0;
        return true;
    }
    DB_X = x;
    DB_Y = y;
    m_Ticks = TickCount();
    return false;
}

std::string App::path_Preferences() const { return PrefFolder_Module::PREFER_FOLDER(*session_); }

MemoryBlock App::Preference_File_Load_Bin(const std::string& name)
{
    const std::string path = path_Preferences();
    if (path.size() < 6)
        return std::make_shared<Bytes>();
    Bytes bytes;
    try {
        bytes = FileIO::Open_File(path + name);
    } catch (...) {
        // An unreadable file reads like a missing one: the caller starts from its defaults.
    }
    return std::make_shared<Bytes>(std::move(bytes));
}

void App::Preference_File_Save_Bin(const std::string& name, const MemoryBlock& block)
{
    const std::string path = path_Preferences();
    if (path.size() < 6)
        return;
    if (!QDir().mkpath(QString::fromStdString(path)))
        throw FileError(path, "cannot create folder");
    FileIO::Save_Settings(path + name, block ? *block : Bytes{});
}

bool App::QuitApp()
{
    using namespace Migration_Module;
    if (QUITED)
        return false;
    const bool wasDisabled = MIDI_Module::MIDI_DIS;
    MIDI_Module::MIDI_DIS = true;
    if (!MessageBoxes::YesNo("Are you sure you want to exit?")) {
        // The question must not swallow the next dump request.
        MIDI_Module::MIDI_DIS = wasDisabled;
        return true;
    }
    QUITED = true;
    TakeSaveFailures();
    App& app = *this;
    const std::string folder = PrefFolder_Module::PREFER_FOLDER(Session());
    // Each save runs whatever happened to the one before; failures are told to the user at the end.
    auto step = [](const std::string& file, const std::function<void()>& f) {
        try {
            if (f)
                f();
        } catch (const FileError& e) {
            NoteSaveFailure(e.Path);
        } catch (...) {
            NoteSaveFailure(file);
        }
    };
    step(folder + "varnholdlib.ini", app.Services.PreSave_Lib);
    step(folder + "tesk_phantombanks.dat", app.Services.PreSave_PHANTOM);
    step(folder + "soundGen.prfn", app.Services.PreSave_Generators);
    step(folder + Declaration_Module::Data_File_Name(Session()), [&app] { ZOR_FileL_Module::PreSave_App(app.Session()); });
    step(PrefFolder_Module::app_App_Path() + Declaration_Module::INI_File_Name(),
         [&app] { Declaration_Module::ReadWriteIni(app.Session(), "W"); });
    step(PrefFolder_Module::app_App_Path() + Declaration_Module::MIDI_File_Name(Session()), [] {
        ConnectMidiSettingsFile();
        if (Declarations::MACX)
            MIDI_OSX_Module::KillMIDI_OSX();
        else
            MIDI_PC_Module::KillMIDI_PC();
    });
    std::vector<std::string> failed = TakeSaveFailures();
    if (!failed.empty()) {
        std::string text = failed.size() == 1 ? "This file could not be saved:\n" : "These files could not be saved:\n";
        for (const std::string& f : failed)
            text += f + "\n";
        MessageBoxes::MsgBox(text);
    }
    return false;
}
