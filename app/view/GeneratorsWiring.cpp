/*
 * Connects the generator window and the XY pad to the editing state through two adapters. One
 * carries programs, parameter ranges, preference files, pop-up menus and drags; the other carries
 * key play, parameter changes, the quitting state and the "Add to Lib" dialog's owner. Both keep
 * only references, so the session and the objects handed in must outlive what is made here. The
 * window and the pad get separate adapters, yet see the same generated results, because that state
 * stays in the session. Bank, byte and category numbers are checked here before they are used as
 * indexes.
 */
#include "app/view/GeneratorsWiring.h"
#include "app/view/ToolWindows.h"
#include "model/EditSession.h"
#include "app/UserFiles.h"
#include "model/RunState.h"
#include "model/QuitAndSave.h"
#include "midi/MessageBoxes.h"
#include "midi/ProgramSend.h"
#include "midi/EditBufferRequests.h"
#include "model/GeneratorResults.h"
#include "model/ParameterControl.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "edit/ParameterPaths.h"
#include "generators/GeneratorServices.h"
#include "generators/view/GenEntryMenuPopup.h"
#include "generators/view/GeneratorsWindow.h"
#include "generators/view/GeneticsPanel.h"
#include "generators/view/GeneratorWindowServices.h"
#include "generators/view/MorpherPanel.h"
#include "generators/view/MousePadOwner.h"
#include "model/StartValues.h"
#include "piano/ComputerKeys.h"
#include "library/ProgramDrag.h"
#include "model/LibrarySink.h"
#include "library/LibraryCommands.h"
#include "library/ProgramLibrary.h"
#include "model/Program.h"

#include <algorithm>

namespace {
// Widens the lists' int rows to the 64-bit rows the drag controller takes; order and duplicates
// are kept.
std::vector<int64_t> Rows64(const std::vector<int>& rows) { return {rows.begin(), rows.end()}; }

// Both bounds are inclusive: they are the highest index allowed, not a count. BankProgram and
// SetBankProgram test this before they touch a slot.
bool InBankMemory(int64_t bank, int64_t program)
{
    return bank >= 0 && bank <= RunState::BankBound && program >= 0 && program <= RunState::ProgramBound;
}

// Gives null for a byte outside 0 to 200, so 201 never indexes the array. The pointer found in
// range is passed on as it is, and callers test it before use.
ParameterControl* ParameterOfByte(const ParameterControls& controls, int64_t byte)
{
    return byte >= 0 && byte <= 200 ? controls[size_t(byte)].get() : nullptr;
}

class ShippedGenerators final : public GeneratorServices {
public:
    ShippedGenerators(EditSession& session, ProgramLibrary& library, ProgramDrag& drag) : session_(session), library_(library), drag_(drag) {}
    const ModelProfile& Profile() override { return Session().Profile(); }
    const GeneratorList& Generators() override { return Session().Instrument(); }
    GeneratorResults::State& Results() override { return Session().Generated(); }
    // A byte without a control gets a default-made ParamLimits, not an error.
    ParamLimits Limits(int64_t byte) override
    {
        ParamLimits lim;
        if (const ParameterControl* c = ParameterOfByte(Session().Controls(), byte))
            lim = {c->Min(), c->Max(), c->Group()};
        return lim;
    }
    // A position outside the bank memory reads as null here and is quietly ignored by
    // SetBankProgram, so callers may pass unchecked numbers but must test the result.
    std::shared_ptr<Program> BankProgram(int64_t bank, int64_t program) override
    {
        return InBankMemory(bank, program) ? Session().Slot(bank, program) : nullptr;
    }
    void SetBankProgram(int64_t bank, int64_t program, std::shared_ptr<Program> p) override
    {
        if (InBankMemory(bank, program))
            Session().SetSlot(bank, program, std::move(p));
    }
    // Nullopt stands for a file that gave no block; otherwise the bytes are copied out, so the
    // caller's result doesn't depend on the loaded block.
    std::optional<Bytes> PrefLoadBin(const std::string& name) override
    {
        const MemoryBlock block = UserFiles::PreferenceFileLoadBin(Session(), name);
        if (!block)
            return std::nullopt;
        return *block;
    }
    void PrefSaveBin(const std::string& name, const Bytes& bytes) override
    {
        // Catches whatever is thrown, by the copying of the bytes as well as by the save, so a
        // failure never unwinds into the generator code that asked.
        try {
            UserFiles::PreferenceFileSaveBin(Session(), name, std::make_shared<Bytes>(bytes));
        } catch (...) {
            // The generator and pad settings are lost quietly; the next switch or quit writes them again.
        }
    }
    std::optional<int64_t> PopupEntryMenu(const ValueCaptions::MenuItem& root) override
    {
        return GenEntryMenuPopup::Popup(root);
    }
    std::optional<int64_t> PopupTagMenu(const std::vector<std::pair<std::string, int64_t>>& items) override
    {
        // Each pair becomes a childless entry under one root, so a flat tag list runs through the
        // same pop-up as the nested entry menu.
        ValueCaptions::MenuItem root;
        for (const auto& [text, tag] : items)
            root.Children.push_back({text, tag, {}, false});
        return GenEntryMenuPopup::Popup(root);
    }
    void SendEditProgram(const Program& p) override { ProgramSend::SendToEditBuffer(Session(), p, true); }
    std::shared_ptr<Program> EditProgram() override { return Session().EditProgram(); }
    void RequestWriteDump() override { EditBufferRequests::ReqDumpToWrite(Session()); }
    void ShowMessage(const std::string& text) override { MessageBoxes::MsgBox(Session(), text); }
    // The program library: its category names and the adding of one program.
    std::string LibraryCategoryName(int64_t category) override
    {
        // Names are looked up for 0 to 50, a wider range than the 0 to 31 LibraryAddItem takes:
        // category 40 is looked up here, but an item added under it is dropped.
        if (category < 0 || category > 50)
            return {};
        return session_.Library().CategoryName(int(category));
    }
    void LibraryAddItem(const Bytes& block, int64_t category) override
    {
        if (category >= 0 && category <= 31)
            LibraryCommands::FunAddProgram(library_, block, category);
    }
    // The kids and Top Offspring lists drag and take drops through the editor's one program
    // drag controller, so their programs reach the bank, library and Phantom lists and back.
    std::optional<std::string> DragKids(const std::vector<int>& rows) override
    {
        // The controller fills text and reports success apart from it; a refusal becomes nullopt,
        // so the list can tell "no drag" from a drag whose text is empty.
        std::string text;
        if (!drag_.DragRowKids(Rows64(rows), text))
            return std::nullopt;
        return text;
    }
    std::optional<std::string> DragTopKids(const std::vector<int>& rows) override
    {
        std::string text;
        if (!drag_.DragRowTopkids(Rows64(rows), text))
            return std::nullopt;
        return text;
    }
    void DropOnTopKids(const std::string& text) override { drag_.DropToTopKids(text); }
    std::vector<std::string> DragNames() override { return drag_.PictureLines(); }

private:
    EditSession& Session() { return session_; }
    EditSession& session_;
    ProgramLibrary& library_;
    ProgramDrag& drag_;
};

// The window side of the services, kept apart from ShippedGenerators because it needs the "Add to
// Lib" dialog's owner and the main window's key services, which the generator side does without.
class ShippedGeneratorWindow final : public GeneratorWindowServices {
public:
    ShippedGeneratorWindow(EditSession& session, WindowOwner<AddToWin>& addTo, MainWindowServices& keys)
        : session_(session), addTo_(addTo), keys_(keys)
    {
    }
    // The morpher is built from the window's own links, services, clicks and drag, so it works on
    // the same service objects as the window that shows it.
    std::unique_ptr<GenViewPanel> MakeMorpher(GeneratorsWindow& window) override
    {
        return std::make_unique<MorpherPanel>(window.Links(), window.Services(), window, window.Clicks(), window.Drag(), &window);
    }
    bool PlayNoteON(const std::string& key) override { return EditorWindowActions::PlayKey(keys_, key); }
    bool Quitting() override { return Session().QuitSave().ExitConfirmed; }
    // A byte without a control reports a maximum of 0.
    int64_t ParamMax(int64_t byte) override
    {
        const ParameterControl* c = ParameterOfByte(Session().Controls(), byte);
        return c ? c->Max() : 0;
    }
    // The value is clamped as a 64-bit number before it is narrowed to int, so a huge one can't
    // wrap. With a range of 1 to 100, 0 is set as 1 and 5000 as 100. A byte without a control is
    // ignored.
    void SendParam(int64_t byte, int64_t value) override
    {
        // The pad's scale starts at 0; a parameter whose range starts higher gets its lowest value.
        if (ParameterControl* c = ParameterOfByte(Session().Controls(), byte))
            c->SetValue(Session(), int(std::clamp<int64_t>(value, c->Min(), c->Max())), true);
    }
    bool UsesClientBackEnd() override { return StartValues::UseClientBackEnd; }
    WindowOwner<AddToWin>& AddToWindow() override { return addTo_; }

private:
    EditSession& Session() { return session_; }
    EditSession& session_;
    WindowOwner<AddToWin>& addTo_;
    MainWindowServices& keys_;
};
}

std::shared_ptr<GeneratorServices> ShippedGeneratorServices(EditSession& session, ProgramLibrary& library, ProgramDrag& drag)
{
    return std::make_shared<ShippedGenerators>(session, library, drag);
}

std::shared_ptr<GeneratorWindowServices> ShippedGeneratorWindowServices(EditSession& session, WindowOwner<AddToWin>& addTo,
                                                                        MainWindowServices& keys)
{
    return std::make_shared<ShippedGeneratorWindow>(session, addTo, keys);
}

GeneratorsWindow& OpenGenerators(const GeneratorParts& parts, ToolWindows& tools, MainWindowServices& keys)
{
    // The services are arguments, so a fresh pair is made on every call, also when the window
    // already exists. That costs little, as they hold nothing but references.
    return *GeneratorsWindow::Open(tools.Generators, parts.Clicks, ShippedGeneratorServices(parts.Session, parts.Library, parts.Drag),
                                   ShippedGeneratorWindowServices(parts.Session, tools.AddTo, keys));
}

// The pad's owner holds its own services from the start, although its window is made later;
// everything they refer to must therefore outlive the owner.
std::unique_ptr<MousePadOwner> NewXYPad(const GeneratorParts& parts, WindowOwner<AddToWin>& addTo, MainWindowServices& keys)
{
    return std::make_unique<MousePadOwner>(ShippedGeneratorServices(parts.Session, parts.Library, parts.Drag),
                                           ShippedGeneratorWindowServices(parts.Session, addTo, keys));
}

void SaveGeneratorSettings(WindowOwner<GeneratorsWindow>& owner)
{
    // Without an open window there is nothing to save. The save comes before the close, while the
    // window still has its settings, and w is not used after close(), which may end it.
    if (GeneratorsWindow* w = owner.Window()) {
        w->SaveSettings();
        w->close();
    }
}
