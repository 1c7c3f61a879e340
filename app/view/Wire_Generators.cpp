/*
 * Gives the generator engine and its window their access to the editor through two service
 * objects. Calls from the engine arrive at ShippedGenerators, which checks bank, byte and category
 * numbers before it touches the session, the library hooks or the preference files; the window's
 * own needs go through ShippedGeneratorWindow. Both objects are static and keep plain pointers to
 * the application or session, so WireGenerators must run before they are used and again whenever
 * the session is replaced.
 */
#include "app/view/Wire_Generators.h"
#include "model/EditSession.h"
#include "app/App.h"
#include "model/RunState.h"
#include "model/QuitAndSave.h"
#include "midi/MessageBoxes.h"
#include "midi/ProgramSend.h"
#include "midi/Transmit_Support.h"
#include "model/GeneratorResults.h"
#include "model/ParameterControl.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "edit/ParameterPaths.h"
#include "generators/GeneratorLinks.h"
#include "generators/view/GenEntryMenuPopup.h"
#include "generators/view/GeneratorsWindow.h"
#include "generators/view/GeneticsPanel.h"
#include "generators/view/GeneratorWindowServices.h"
#include "generators/view/MorpherPanel.h"
#include "model/StartValues.h"
#include "piano/ComputerKeys.h"
#include "library/ProgramDrag.h"
#include "model/Program_Hooks.h"
#include "model/Program.h"

#include <algorithm>

namespace {
// Widens the list's int rows to the 64-bit rows that the drag controller takes.
std::vector<int64_t> Rows64(const std::vector<int>& rows) { return {rows.begin(), rows.end()}; }

// Both bounds are inclusive: BankBound and ProgramBound are themselves valid indexes.
bool InBankMemory(int64_t bank, int64_t program)
{
    return bank >= 0 && bank <= RunState::BankBound && program >= 0 && program <= RunState::ProgramBound;
}

// Null for a byte outside 0 to 200, so callers must test the result: 200 is looked up, -1 and 201
// are not. The range test comes before the cast, so a large 64-bit value cannot wrap into a valid
// index.
ParameterControl* control(const EditSession& session, int64_t byte)
{
    return byte >= 0 && byte <= 200 ? session.Control(int(byte)) : nullptr;
}

class ShippedGenerators final : public GeneratorServices {
public:
    // The application and the session of the wiring run that last connected these services.
    App* app = nullptr;
    // Must be set before any service is called, because the methods use it without a test.
    EditSession* session = nullptr;
    int ModelByte() override { return session->Model(); }
    // A byte without a control gets the limits as ParamLimits initialises them.
    ParamLimits Limits(int64_t byte) override
    {
        ParamLimits lim;
        if (const ParameterControl* c = control(*session, byte))
            lim = {c->Min, c->Max, c->Group};
        return lim;
    }
    // A place outside the bank memory reads as null, and SetBankProgram ignores a write to one.
    std::shared_ptr<Program> BankProgram(int64_t bank, int64_t program) override
    {
        return InBankMemory(bank, program) ? session->Slot(bank, program) : nullptr;
    }
    void SetBankProgram(int64_t bank, int64_t program, std::shared_ptr<Program> p) override
    {
        if (InBankMemory(bank, program))
            session->SetSlot(bank, program, std::move(p));
    }
    std::optional<Bytes> PrefLoadBin(const std::string& name) override
    {
        const MemoryBlock block = app->PreferenceFileLoadBin(name);
        if (!block)
            return std::nullopt;
        // Hands back a copy of the bytes, so the caller can change them without touching the
        // loaded block.
        return *block;
    }
    void PrefSaveBin(const std::string& name, const Bytes& bytes) override
    {
        try {
            // The bytes are copied into a block of their own for the save; a failure of that copy
            // is caught here too.
            app->PreferenceFileSaveBin(name, std::make_shared<Bytes>(bytes));
        } catch (...) {
            // The generator and pad settings are lost quietly; the next switch or quit writes them again.
        }
    }
    std::optional<int64_t> PopupEntryMenu(const ValueCaptions::MenuItem& root) override
    {
        return GenEntryMenuPopup::Popup(root);
    }
    // Builds a flat menu, with each pair as a direct child of an untitled root, and shows it
    // through the same popup as the entry menu. The answer is passed on as the popup gives it, and
    // may be empty.
    std::optional<int64_t> PopupTagMenu(const std::vector<std::pair<std::string, int64_t>>& items) override
    {
        ValueCaptions::MenuItem root;
        for (const auto& [text, tag] : items)
            root.Children.push_back({text, tag, {}, false});
        return GenEntryMenuPopup::Popup(root);
    }
    void SendEditProgram(const Program& p) override { ProgramSend::Send_Edit_Program(*session, p, true); }
    std::shared_ptr<Program> EditProgram() override { return session->EditProgram(); }
    void RequestWriteDump() override { Transmit_Support::ReqDumpToWrite(*session); }
    void ShowMessage(const std::string& text) override { MessageBoxes::MsgBox(text); }
    // The program library: its category names and the adding of one program come through the
    // program model's hooks, which the library connects.
    std::string LibraryCategoryName(int64_t category) override
    {
        if (category < 0 || category > 50)
            return {};
        return Program_Hooks::Library().CategoryName(int(category));
    }
    // Adding accepts categories 0 to 31, a narrower range than the 0 to 50 for which names are
    // looked up; other numbers are ignored.
    void LibraryAddItem(const Bytes& block, int64_t category) override
    {
        if (category >= 0 && category <= 31)
            Program_Hooks::Library().AddToLibrary(block, int(category));
    }
    // The kids and Top Offspring lists drag and take drops through the editor's one program
    // drag controller, so their programs reach the bank, library and Phantom lists and back.
    std::optional<std::string> DragKids(const std::vector<int>& rows) override
    {
        std::string text;
        ProgramDrag* d = Additions_Module::Of(*session).DRAG_P.get();
        // DragRowKids fills text by reference, and it is used only when the call returns true. No
        // controller and a refused drag look the same to the caller: an empty optional.
        if (!d || !d->DragRowKids(Rows64(rows), text))
            return std::nullopt;
        return text;
    }
    std::optional<std::string> DragTopKids(const std::vector<int>& rows) override
    {
        std::string text;
        ProgramDrag* d = Additions_Module::Of(*session).DRAG_P.get();
        if (!d || !d->DragRowTopkids(Rows64(rows), text))
            return std::nullopt;
        return text;
    }
    void DropOnTopKids(const std::string& text) override
    {
        if (ProgramDrag* d = Additions_Module::Of(*session).DRAG_P.get())
            d->DropToTopKids(text);
    }
    std::vector<std::string> DragNames() override
    {
        ProgramDrag* d = Additions_Module::Of(*session).DRAG_P.get();
        return d ? d->PictureLines() : std::vector<std::string>{};
    }
};

class ShippedGeneratorWindow final : public GeneratorWindowServices {
public:
    // The session of the wiring run that last connected these services.
    EditSession* session = nullptr;
    std::unique_ptr<GenViewPanel> MakeMorpher(GeneratorsWindow& window) override { return std::make_unique<MorpherPanel>(window, window.Clicks(), &window); }
    bool PlayNoteON(const std::string& key) override { return EditorWindowActions::PlayKey(key); }
    bool Quitting() override { return QuitAndSave::Of(*session).ExitConfirmed; }
    // A byte without a control reports 0, the same answer as a control whose maximum is 0.
    int64_t ParamMax(int64_t byte) override
    {
        const ParameterControl* c = control(*session, byte);
        return c ? c->Max : 0;
    }
    void SendParam(int64_t byte, int64_t value) override
    {
        // The pad's scale starts at 0; a parameter whose range starts higher gets its lowest value.
        if (ParameterControl* c = control(*session, byte))
            c->setValue(*session, int(std::clamp<int64_t>(value, c->Min, c->Max)), true);
    }
    bool IsMac() override { return StartValues::UseClientBackEnd; }
};
}

void WireGenerators(App& app)
{
    EditSession& session = app.Session();
    // Made on the first call and kept until the program ends, so the objects handed to Connect
    // stay valid; a later run only repoints them. The pointers are filled in before Connect, so a
    // service called from there already finds its session.
    static ShippedGenerators generators;
    generators.app = &app;
    generators.session = &session;
    static ShippedGeneratorWindow window;
    window.session = &session;
    GeneratorLinks::Connect(generators);
    GeneratorWindow::Connect(window);
}

void SaveGeneratorSettings()
{
    if (GeneratorsWindow* w = GeneratorsWindow::Existing()) {
        // The settings are saved before the close, while the window is sure to exist.
        w->SaveSettings();
        w->close();
    }
}
