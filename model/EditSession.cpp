/*
 * Stores the edit program and the bank slots and announces changes by signal, so that views can
 * follow. An edit on screen goes through EditParameter, which stores the byte, emits the change
 * and then sends an NRPN unless sending is off. Received NRPNs come the other way with sending
 * off: ReceiveNrpn hands a global number to the model's global settings, or turns it into a
 * parameter index and emits a request that the model object answers. Programs are held by shared
 * pointers, so a replaced one lives on while someone else holds it.
 */
#include "model/EditSession.h"
#include "model/DamagedFilesState.h"
#include "model/EditorPrefsState.h"
#include "model/EventTurn.h"
#include "model/GeneratorResultsState.h"
#include "model/NrpnStatus.h"
#include "model/ParameterPathsState.h"
#include "model/QuitAndSaveState.h"
#include "model/RunStateState.h"
#include "model/GlobalRoutines.h"
#include "model/GlobalsWindowShown.h"
#include "model/LibrarySink.h"
#include "model/PhantomBankSink.h"
#include "model/NrpnMessage.h"
#include "model/Program.h"
#include <QtGlobal>
#include <stdexcept>
#include <string>

EditSession::EditSession(InstrumentOut& out, MidiLayerLink& midi, MidiHostServices& host, SessionServices services,
                         std::shared_ptr<const InstrumentModel> model, QObject* parent)
    : QObject(parent), out_(out), midi_(midi), host_(host), services_(services), library_(std::make_unique<LibrarySink>()),
      phantoms_(std::make_unique<PhantomBankSink>()), run_(std::make_unique<RunState::State>()),
      prefs_(std::make_unique<EditorPrefs::State>()), quitSave_(std::make_unique<QuitAndSave::State>()),
      damaged_(std::make_unique<DamagedFiles::State>()), turn_(std::make_unique<EventTurn>()),
      generated_(std::make_unique<GeneratorResults::State>()), pathFlags_(std::make_unique<ParameterPaths::State>()),
      model_(std::move(model))
{
    // Checked before the connections are made, since their functions use model_ without a test of
    // their own.
    if (!model_)
        throw std::invalid_argument("EditSession: no instrument model");
    ConnectModelPaths();
}

void EditSession::ConnectModelPaths()
{
    // The session is both sender and context object, so Qt drops these connections when it is
    // destroyed and the captured pointer does not outlive it.
    connect(this, &EditSession::EditRequested, this, [this](int source, int index, int captionKind, int nrpn, int value, bool flag) {
        model_->Edit(*this, source, index, captionKind, nrpn, value, flag);
    });
    connect(this, &EditSession::ParameterReceived, this,
            [this](long long index, long long value) { model_->ReceiveParameter(*this, index, value); });
}

// Defaulted here, where the parts' headers are included: the class header only declares those
// types, and unique_ptr needs them complete to delete them.
EditSession::~EditSession() = default;

void EditSession::NewEditProgram()
{
    edit_ = std::make_shared<Program>();
    emit ProgramChanged(false);
}

void EditSession::TakeProgram(const Program& program, bool show)
{
    if (!edit_)
        edit_ = std::make_shared<Program>();
    // The contents are copied into the existing object, so a pointer taken earlier from
    // EditProgram still sees the current program; NewEditProgram, by contrast, puts a new object
    // in its place.
    edit_->CopyFrom(program);
    emit ProgramChanged(show);
}

void EditSession::TakeProgram(const Bytes& data, bool show)
{
    if (!edit_)
        edit_ = std::make_shared<Program>();
    edit_->SetData(data);
    emit ProgramChanged(show);
}

void EditSession::ProgramEdited() { emit ProgramChanged(true); }

int EditSession::Parameter(int index) const
{
    // A program can exist without data, so both are tested before the bytes are reached.
    const Bytes* data = edit_ && edit_->Data() ? edit_->Data().get() : nullptr;
    if (!data || index < 0 || size_t(index) >= data->size())
        return 0;
    return (*data)[size_t(index)];
}

void EditSession::SetParameter(int index, int value, Origin origin)
{
    Bytes* data = edit_ && edit_->Data() ? edit_->Data().get() : nullptr;
    // The value is refused rather than narrowed: 256 would be stored as 0. Nothing is announced
    // either.
    if (!data || index < 0 || size_t(index) >= data->size() || value < 0 || value > 255)
        return;
    (*data)[size_t(index)] = uint8_t(value);
    emit ParameterChanged(index, value, origin);
}

void EditSession::EditParameter(int index, int value, long long nrpn)
{
    SetParameter(index, value, FromPanel);
    // The flag is tested here and not in SendNrpn, so a direct call of SendNrpn sends even while
    // the session is quiet.
    if (!quiet_)
        SendNrpn(nrpn, value);
}

const std::shared_ptr<Program>& EditSession::Slot(int bank, int program) const
{
    // A negative number becomes a huge size_t, so at() throws for -1 just as it does for a bank
    // past the last.
    return banks_.at(size_t(bank)).at(size_t(program));
}

const std::shared_ptr<Program>& EditSession::MakeSlot(int bank, int program)
{
    if (!Slot(bank, program))
        SetSlot(bank, program, std::make_shared<Program>());
    // The reference is to the slot itself, so a later SetSlot on the same place changes what it
    // shows; copy the pointer to keep the program.
    return Slot(bank, program);
}

const EditSession::Bank& EditSession::BankSlots(int bank) const { return banks_.at(size_t(bank)); }

void EditSession::SetSlot(int bank, int program, std::shared_ptr<Program> p)
{
    banks_.at(size_t(bank)).at(size_t(program)) = std::move(p);
    // Emitted after the store, so a receiver that reads the slot finds the new program.
    emit BankSlotChanged(bank, program);
}

void EditSession::SlotEdited(int bank, int program) { emit BankSlotChanged(bank, program); }

void EditSession::ClearBank(int bank)
{
    // Each of the 128 slots is announced separately, those already empty included.
    for (int p = 0; p <= ProgramBound; ++p)
        SetSlot(bank, p, nullptr);
}

void EditSession::SendNrpn(long long number, long long value)
{
    const int channel = channel_; // taken before the status line's receivers run
    // The false marks a sent message; ReceiveNrpn passes true for a received one.
    ShowStatus(NrpnStatus::Text(false, number, value));
    Nrpn::Send(out_, channel, number, value);
}

void EditSession::ShowStatus(const std::string& text) { emit StatusText(QString::fromStdString(text)); }

void EditSession::ShowMessage(const std::string& text) { emit MessageText(QString::fromStdString(text)); }

void EditSession::ShowOSUpdate() { emit OSUpdateAsked(); }

void EditSession::RequestEdit(int source, int index, int captionKind, int nrpn, int value, bool flag)
{
    emit EditRequested(source, index, captionKind, nrpn, value, flag);
}

bool EditSession::GlobalsShown() const { return services_.GlobalsWindow.GlobalsShown(); }

void EditSession::ReceiveParameter(long long index, long long value) { emit ParameterReceived(index, value); }

void EditSession::ReceiveNrpn(int64_t number, int64_t value)
{
    const InstrumentModel& model = *model_;
    // A model without a layout receives nothing.
    if (!model.Paths())
        return;
    // A value a program byte cannot hold comes from a broken sender.
    if (value < 0 || value > 255)
        return;
    // Nothing received is sent back, not even a switch the change turns off.
    const QuietGuard quiet(*this);
    // The global range is tested first, so a number inside it does not reach the program, even if
    // it also lies within 0..255.
    if (number >= model.GlobalNrpnFirst() && number <= model.GlobalNrpnLast()) {
        if (const GlobalRoutines* globals = model.Globals())
            globals->GlobalReceived(*this, number, value);
    } else {
        int64_t index;
        if (number >= 0 && number <= 116) {
            if (!model.PairsNrpn(number))
                return; // no parameter carries this number
            // The table is indexed by NRPN number and gives the parameter index, so the two can
            // differ here, unlike in the next branch, where number 130 means byte 130.
            index = model.Nrpns()[size_t(number)];
        } else if (number > 116 && number <= 255) {
            index = number; // sequencer steps, category: the number is the byte
        } else {
            return; // addresses no byte of the program
        }
        ReceiveParameter(index, value);
    }
    // The early returns above skip this line, so dropped numbers and values are not shown; a
    // global number is shown even when the model has no global routines.
    ShowStatus(NrpnStatus::Text(true, number, value));
}
