#pragma once
#include "app/view/GeneratorsWiring.h"
#include "generators/GeneratorServices.h"
#include "generators/view/GeneratorWindowServices.h"
#include "generators/view/AddToWin.h"
#include "generators/view/GenViewPanel.h"
#include "support/FakeEditorCommands.h"
#include "support/TestApp.h"

// The services the editor ships, passing every call on to them; a test derives, overrides only
// what it fakes, and makes its engines and windows with it.
class ForwardingGenerators : public GeneratorServices {
public:
    const ModelProfile& Profile() override { return Next().Profile(); }
    // Overriding this alone is enough to give an engine another entry list, while limits, programs
    // and results still come from the session.
    const GeneratorList& Generators() override { return Next().Generators(); }
    GeneratorResults::State& Results() override { return Next().Results(); }
    ParamLimits Limits(int64_t byte) override { return Next().Limits(byte); }
    std::shared_ptr<Program> BankProgram(int64_t bank, int64_t program) override { return Next().BankProgram(bank, program); }
    void SetBankProgram(int64_t bank, int64_t program, std::shared_ptr<Program> p) override
    {
        Next().SetBankProgram(bank, program, std::move(p));
    }
    std::optional<Bytes> PrefLoadBin(const std::string& name) override { return Next().PrefLoadBin(name); }
    void PrefSaveBin(const std::string& name, const Bytes& bytes) override { Next().PrefSaveBin(name, bytes); }
    std::optional<int64_t> PopupEntryMenu(const ValueCaptions::MenuItem& root) override { return Next().PopupEntryMenu(root); }
    std::optional<int64_t> PopupTagMenu(const std::vector<std::pair<std::string, int64_t>>& items) override
    {
        return Next().PopupTagMenu(items);
    }
    void SendEditProgram(const Program& p) override { Next().SendEditProgram(p); }
    std::shared_ptr<Program> EditProgram() override { return Next().EditProgram(); }
    void RequestWriteDump() override { Next().RequestWriteDump(); }
    void ShowMessage(const std::string& text) override { Next().ShowMessage(text); }
    std::string LibraryCategoryName(int64_t category) override { return Next().LibraryCategoryName(category); }
    void LibraryAddItem(const Bytes& block, int64_t category) override { Next().LibraryAddItem(block, category); }
    std::optional<std::string> DragKids(const std::vector<int>& rows) override { return Next().DragKids(rows); }
    std::optional<std::string> DragTopKids(const std::vector<int>& rows) override { return Next().DragTopKids(rows); }
    void DropOnTopKids(const std::string& text) override { Next().DropOnTopKids(text); }
    std::vector<std::string> DragNames() override { return Next().DragNames(); }

private:
    // The shipped services of the test's session as it is when asked: a fixture's members are
    // made before its session.
    GeneratorServices& Next()
    {
        // Sessions are told apart by address. The check runs on each call, so services made for
        // one session are not used after the application moves to another.
        if (!shipped_ || on_ != &TestApp().Session()) {
            on_ = &TestApp().Session();
            shipped_ = ShippedGeneratorServices(TestApp().Session(), TestApp().Library(), TestApp().DragController());
        }
        // Good until the next rebuild, which replaces the object, so the methods above use the
        // reference at once and do not store it.
        return *shipped_;
    }
    // Compared but not read through, so it may still hold the address of a session that is gone.
    const EditSession* on_ = nullptr;
    std::shared_ptr<GeneratorServices> shipped_;
};

// The same for the generator window's services.
class ForwardingGeneratorWindow : public GeneratorWindowServices {
public:
    std::unique_ptr<GenViewPanel> MakeMorpher(GeneratorsWindow& window) override { return Next().MakeMorpher(window); }
    bool PlayNoteON(const std::string& key) override { return Next().PlayNoteON(key); }
    bool Quitting() override { return Next().Quitting(); }
    int64_t ParamMax(int64_t byte) override { return Next().ParamMax(byte); }
    void SendParam(int64_t byte, int64_t value) override { Next().SendParam(byte, value); }
    bool UsesClientBackEnd() override { return Next().UsesClientBackEnd(); }
    // The owner is the addTo_ member below, handed to the shipped services when they are built.
    WindowOwner<AddToWin>& AddToWindow() override { return Next().AddToWindow(); }

private:
    // As above, on the test's session and its wiring when asked.
    GeneratorWindowServices& Next()
    {
        if (!shipped_ || on_ != &TestApp().Session()) {
            on_ = &TestApp().Session();
            // A rebuild passes the same addTo_ again, so the owner stays the same across sessions,
            // while the wiring is fetched anew.
            shipped_ = ShippedGeneratorWindowServices(TestApp().Session(), addTo_, WiredLinks().Services());
        }
        return *shipped_;
    }
    // Before the services that hand it out.
    WindowOwner<AddToWin> addTo_;
    const EditSession* on_ = nullptr;
    // Declared last and so destroyed first: the services go while the addTo_ they were given still
    // exists.
    std::shared_ptr<GeneratorWindowServices> shipped_;
};
