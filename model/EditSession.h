#pragma once
#include <utility>
#include "base/Bytes.h"
#include "model/InstrumentOut.h"
#include "model/InstrumentModel.h"
#include "model/Keyboard.h"
#include "model/PlayingState.h"
#include "model/ReceiveState.h"
#include "model/BankExchange.h"
#include "model/BankWindows.h"
#include "model/EditorViewEvents.h"
#include "model/SequencerState.h"
#include "model/SnapshotPrograms.h"
#include "model/MidiSetupState.h"
#include "model/SessionServices.h"
#include "model/SetupRequests.h"
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class EventTurn;
class LibrarySink;
class MidiHostServices;
class MidiLayerLink;
class Program;
class ParameterControl;
class PhantomBankSink;
namespace DamagedFiles {
struct State;
}
namespace EditorPrefs {
struct State;
}
namespace GeneratorResults {
struct State;
}
namespace ParameterPaths {
struct State;
}
namespace QuitAndSave {
struct State;
}
namespace RunState {
struct State;
}

// The parameter controls of the edit program (index = parameter index = byte offset in the
// program); entries 0..200, 0..199 made by ParameterTable::MakeControls and defined by
// ParameterTable::BuildControls, 200 empty.
using ParameterControls = std::array<std::shared_ptr<ParameterControl>, 201>;

// The one owner of a run's editing state: the edit program, the bank memory (banks 0..8,
// programs 0..127), the model byte, the MIDI channel, the do-not-send flag and the way out
// to the instrument. The application makes one and passes it on; each test gets a fresh
// one. Writes go through the operations below, which announce them with the signals; the
// windows connect to those (in app/) and redraw from them.
class EditSession : public QObject {
    Q_OBJECT
public:
    static constexpr int BankBound = 8;      // banks 0..8: A-D, factory E-H, genetics children
    static constexpr int ProgramBound = 127; // programs 0..127
    using Bank = std::array<std::shared_ptr<Program>, ProgramBound + 1>;

    // Where a parameter change comes from: an edit on screen goes out to the instrument,
    // a change received from it never goes back.
    enum Origin : int { FromPanel = 0, FromInstrument = 1 };

    // The session serves the model it is made with, for its whole life (a null model throws
    // std::invalid_argument); the settings files reach the MIDI layer's settings through midi, the MIDI layer asks the
    // editor around it (question box, watch timers) through host, and the program model asks
    // the user and pops up value menus through services.
    EditSession(InstrumentOut& out, MidiLayerLink& midi, MidiHostServices& host, SessionServices services,
                std::shared_ptr<const InstrumentModel> model, QObject* parent = nullptr);
    ~EditSession() override;
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    // ---- Edit program: null until the start-up makes it ----
    const std::shared_ptr<Program>& EditProgram() const { return edit_; }
    // A fresh empty edit program in place of the old one (whoever holds the old keeps it),
    // announced as a change the views need not show yet.
    void NewEditProgram();
    // A received or chosen program (or its 256 bytes) becomes the edit program's contents,
    // announced as a program change the editor shows unless show is false; a blank edit
    // program is made first when there is none.
    void TakeProgram(const Program& program, bool show = true);
    void TakeProgram(const Bytes& data, bool show = true);
    // Announces an edit program changed in place (its name, category, ...), to be shown.
    void ProgramEdited();
    // Stored byte of the edit program; 0 when there is no such byte.
    int Parameter(int index) const;
    // Stores one byte of the edit program and announces it with its origin. An index outside
    // the program's bytes or a value that does not fit a byte stores nothing.
    void SetParameter(int index, int value, Origin origin);
    // An edit on screen: stored and announced as above, then sent as NRPN unless sending is off.
    void EditParameter(int index, int value, long long nrpn);

    // ---- Bank memory ----
    // The slot of a bank and program; out of range throws std::out_of_range.
    const std::shared_ptr<Program>& Slot(int bank, int program) const;
    const Bank& BankSlots(int bank) const;
    // The slot's program; an empty slot gets a blank program first (announced).
    const std::shared_ptr<Program>& MakeSlot(int bank, int program);
    // Puts a program (or nothing) into a slot and announces it.
    void SetSlot(int bank, int program, std::shared_ptr<Program> p);
    // Announces a slot whose program was changed in place.
    void SlotEdited(int bank, int program);
    void ClearBank(int bank);

    // ---- The instrument model, its byte and profile, MIDI channel (0..15) ----
    const InstrumentModel& Instrument() const { return *model_; }
    int Model() const { return model_->Byte(); }
    const ModelProfile& Profile() const { return model_->Profile(); }
    int Channel() const { return channel_; }
    void SetChannel(int channel) { channel_ = channel; }

    // ---- Do-not-send flag: set while the program itself updates controls ----
    bool Quiet() const { return quiet_; }
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    // Switches sending off for one scope and puts back the value found on entry, also when
    // the scope is left by an exception: a failed refresh never leaves sending off, and a
    // refresh nested in another never switches sending on under it.
    class QuietGuard {
    public:
        explicit QuietGuard(EditSession& session) : session_(session), saved_(session.Quiet()) { session_.SetQuiet(true); }
        ~QuietGuard() { session_.SetQuiet(saved_); }
        QuietGuard(const QuietGuard&) = delete;
        QuietGuard& operator=(const QuietGuard&) = delete;

    private:
        EditSession& session_;
        bool saved_;
    };

    // ---- Parameter controls: both program panels draw and edit these, each at its scale ----
    ParameterControls& Controls() { return controls_; }
    const ParameterControls& Controls() const { return controls_; }
    // Control index, or null outside 0..199 or before the controls are made.
    ParameterControl* Control(int index) const
    {
        return index >= 0 && index < int(controls_.size()) ? controls_[size_t(index)].get() : nullptr;
    }

    // ---- The model layer's parts: made with the session, gone with it ----
    RunState::State& Run() { return *run_; }
    EditorPrefs::State& Prefs() { return *prefs_; }
    QuitAndSave::State& QuitSave() { return *quitSave_; }
    DamagedFiles::State& Damaged() { return *damaged_; }
    EventTurn& Turn() { return *turn_; }
    GeneratorResults::State& Generated() { return *generated_; }
    ParameterPaths::State& PathFlags() { return *pathFlags_; }

    // ---- The editor's copy of the instrument's global settings: raw values by global parameter
    //      index 0..50; a dump fills 0..20 (0..16 on the Desktop) ----
    std::array<int64_t, 51>& MainPar() { return mainPar_; }
    const std::array<int64_t, 51>& MainPar() const { return mainPar_; }

    // ---- Sync editing: a knob of an oscillator (editor command 600) or of an envelope (601)
    //      moves its partners too ----
    bool SyncOsc() const { return syncOsc_; }
    void SetSyncOsc(bool on) { syncOsc_ = on; }
    bool SyncEnv() const { return syncEnv_; }
    void SetSyncEnv(bool on) { syncEnv_ = on; }

    // ---- Where the next received edit-buffer dump goes (requested, not yet answered) ----
    struct DumpDestinations {
        bool ToLibrary = false; // add it to the library
        bool ToPhantom = false; // add it to the current Phantom bank
        bool ToWrite = false;   // open the write window
        bool ToCopy = false;    // put it into the library's copy buffer
        bool ToSave = false;    // save it as a single-program file
        bool Any() const { return ToLibrary || ToPhantom || ToWrite || ToCopy || ToSave; }
    };
    DumpDestinations& PendingDump() { return pendingDump_; }
    // The destinations waiting, cleared: the dump that answers them, or the time-out.
    DumpDestinations TakePendingDump() { return std::exchange(pendingDump_, {}); }

    // ---- Way out ----
    InstrumentOut& Out() const { return out_; }
    MidiLayerLink& MidiLayer() const { return midi_; }
    // What the MIDI layer asks of the editor around it.
    MidiHostServices& MidiHost() const { return host_; }
    // One NRPN message (CC 99, 98, 6, 38) on the session's channel; shows it in the status line.
    void SendNrpn(long long number, long long value);
    // A line for the main window's status line.
    void ShowStatus(const std::string& text);
    // A message for the user (a modal box with one OK button, once the windows are up).
    void ShowMessage(const std::string& text);
    // The OS update window, shown modally.
    void ShowOSUpdate();
    // What the program model asks of the user; the library's and the Phantom banks' side of
    // the session (their category names, the received programs bound for them).
    UserQuestions& Questions() const { return services_.Questions; }
    LibrarySink& Library() const { return *library_; }
    PhantomBankSink& Phantoms() const { return *phantoms_; }
    ValueMenuHost& ValueMenus() const { return services_.Menus; }
    // Whether the global settings window is shown, asked of its owner.
    bool GlobalsShown() const;

    // ---- Requests the model object's paths answer (the session connects them when made; a
    //      test may put its own receiver in their place) ----
    // An edit on a parameter control: source 1 a change, 99 the value menu.
    void RequestEdit(int source, int index, int captionKind, int nrpn, int value, bool flag);
    // A parameter change received from the instrument, already mapped to its index.
    void ReceiveParameter(long long index, long long value);
    // A received NRPN pair, sending off meanwhile: a global setting goes to the model's global
    // settings, a program number through the model's map to ReceiveParameter; shown in the
    // status line. Nothing for an unknown model or a value no program byte can hold.
    void ReceiveNrpn(int64_t number, int64_t value);

    // ---- What the MIDI layer, the banks, the library, the sequencer, the editor and the piano
    //      share ----
    // The current bank and program, a bank receive running, the instrument answering.
    ReceiveState& Reception() { return reception_; }
    const ReceiveState& Reception() const { return reception_; }
    // The velocity and octave of notes played from the screen, the piano opened.
    PlayingState& Playing() { return playing_; }
    const PlayingState& Playing() const { return playing_; }
    // The computer keys held down, fed by the windows' key filter.
    Keyboard& Keys() { return keys_; }
    const Keyboard& Keys() const { return keys_; }
    // The two sources of a bank exchange and the programs it last exchanged.
    BankExchange& Exchange() { return exchange_; }
    // The snapshot list's programs.
    SnapshotPrograms& Snapshots() { return snapshots_; }
    // The sequencer functions' track, range and undo list, the draw mode, the templates.
    SequencerState& Sequencer() { return sequencer_; }
    // CC mapping, the setup window's instance, the bank receive's kind, the OS update file.
    MidiSetupState& Setup() { return setup_; }
    // What the users of the session ask of the MIDI setup and the key scan (their signals).
    SetupRequests& Requests() { return requests_; }
    // The copied layer ("Copy Layer"; "Paste Layer" takes it): empty until the first copy.
    std::string& CopiedLayer() { return copiedLayer_; }
    // What the engine tells the bank windows; their wiring connects to it.
    BankWindows& BankViews() { return bankViews_; }
    // What the engine tells the editor's windows and the sequencer tool windows; their wiring connects to it.
    EditorViewEvents& EditorEvents() { return editorEvents_; }

signals:
    void EditRequested(int source, int index, int captionKind, int nrpn, int value, bool flag);
    void ParameterReceived(long long index, long long value);
    void ParameterChanged(int index, int value, int origin);
    // shown: the editor's views show the new program (false only for a send that asked not to).
    void ProgramChanged(bool shown);
    void BankSlotChanged(int bank, int program);
    void StatusText(const QString& text);
    void MessageText(const QString& text);
    void OSUpdateAsked();
    // The instrument's answers for the MIDI setup window: the device inquiry's reply, and the
    // connection test answered with its text (for a setup that exists: it makes none).
    void SetupStatus(const QString& text);
    void SetupOnLine(const QString& text);
    // A value of the global settings copy for the global settings window while it is open: a
    // slider, its value label, a pop-up's row, a check box (by global parameter index).
    void GlobalSliderShown(int index, int value);
    void GlobalLabelShown(int index, const QString& text);
    void GlobalPopupRowShown(int index, int row);
    void GlobalCheckShown(int index, bool on);

private:
    // Connects the two requests above to the model object's paths, once, when made.
    void ConnectModelPaths();
    InstrumentOut& out_;
    MidiLayerLink& midi_;
    MidiHostServices& host_;
    SessionServices services_;
    // The library's and the Phantom banks' side of the session.
    std::unique_ptr<LibrarySink> library_;
    std::unique_ptr<PhantomBankSink> phantoms_;
    // The model layer's parts.
    std::unique_ptr<RunState::State> run_;
    std::unique_ptr<EditorPrefs::State> prefs_;
    std::unique_ptr<QuitAndSave::State> quitSave_;
    std::unique_ptr<DamagedFiles::State> damaged_;
    std::unique_ptr<EventTurn> turn_;
    std::unique_ptr<GeneratorResults::State> generated_;
    std::unique_ptr<ParameterPaths::State> pathFlags_;
    std::shared_ptr<Program> edit_;
    std::array<Bank, BankBound + 1> banks_{};
    ParameterControls controls_{};
    // A session serves one model, the one it was made with; another model is a new session.
    const std::shared_ptr<const InstrumentModel> model_;
    int channel_ = 0;
    bool quiet_ = false;
    bool syncOsc_ = false;
    bool syncEnv_ = false;
    DumpDestinations pendingDump_;
    std::array<int64_t, 51> mainPar_{};
    // What the layers above share (Reception ... CopiedLayer).
    ReceiveState reception_;
    PlayingState playing_;
    Keyboard keys_;
    BankExchange exchange_;
    SnapshotPrograms snapshots_;
    SequencerState sequencer_;
    MidiSetupState setup_;
    SetupRequests requests_;
    std::string copiedLayer_;
    BankWindows bankViews_;
    EditorViewEvents editorEvents_;
};
