#pragma once
#include "generators/GeneratorLinks.h"
#include "generators/view/GeneratorWindowServices.h"
#include "generators/view/GenViewPanel.h"

// Stand in for the services the start-up connected while they live, passing every call on to
// them; a test derives and overrides only what it fakes. The start-up's services come back
// when they go.
class ForwardingGenerators : public GeneratorServices {
public:
    ForwardingGenerators() : wasConnected_(GeneratorLinks::Connected()), shipped_(GeneratorLinks::Services())
    {
        GeneratorLinks::Connect(*this);
    }
    ~ForwardingGenerators() override
    {
        if (wasConnected_)
            GeneratorLinks::Connect(shipped_);
        else
            GeneratorLinks::Disconnect();
    }
    ForwardingGenerators(const ForwardingGenerators&) = delete;
    ForwardingGenerators& operator=(const ForwardingGenerators&) = delete;

    int ModelByte() override { return Next().ModelByte(); }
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
    GeneratorServices& Next() { return shipped_; }
    bool wasConnected_;
    GeneratorServices& shipped_;
};

// The same for the generator window's services.
class ForwardingGeneratorWindow : public GeneratorWindowServices {
public:
    ForwardingGeneratorWindow() : wasConnected_(GeneratorWindow::Connected()), shipped_(GeneratorWindow::Services())
    {
        GeneratorWindow::Connect(*this);
    }
    ~ForwardingGeneratorWindow() override
    {
        if (wasConnected_)
            GeneratorWindow::Connect(shipped_);
        else
            GeneratorWindow::Disconnect();
    }
    ForwardingGeneratorWindow(const ForwardingGeneratorWindow&) = delete;
    ForwardingGeneratorWindow& operator=(const ForwardingGeneratorWindow&) = delete;

    std::unique_ptr<GenViewPanel> MakeMorpher(GeneratorsWindow& window) override { return shipped_.MakeMorpher(window); }
    bool PlayNoteON(const std::string& key) override { return shipped_.PlayNoteON(key); }
    bool Quitting() override { return shipped_.Quitting(); }
    int64_t ParamMax(int64_t byte) override { return shipped_.ParamMax(byte); }
    void SendParam(int64_t byte, int64_t value) override { shipped_.SendParam(byte, value); }
    bool IsMac() override { return shipped_.IsMac(); }

private:
    bool wasConnected_;
    GeneratorWindowServices& shipped_;
};
