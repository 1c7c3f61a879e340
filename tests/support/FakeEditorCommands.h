#pragma once
#include "app/App.h"
#include "app/AppWiring.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "edit/EditorLinks.h"
#include "support/TestSession.h"
#include <functional>
#include <gtest/gtest.h>
#include <utility>

// Do-nothing command targets and window services for engine tests: a test derives from them,
// overrides what it records and makes an EditorLinks with them for the calls it makes.
class NoOpCommandTargets : public EditorCommandTargets {
public:
    void CopyAddOneProgram(std::shared_ptr<Program>, bool) override {}
    void CopyAddEditProgram() override {}
    void CopyPasteToEdit() override {}
    void CopyPasteToBank(int, int) override {}
    void SaveToFile(int, const std::string&, int, const Bytes&) override {}
    void LoadFromFile(int, const std::string&, int, int) override {}
    Bytes FormatProgramEdit(const Program&) override { return {}; }
    void SendWriteProgram(std::shared_ptr<Program>, int, int) override {}
    void SendEditProgram(std::shared_ptr<Program>, bool) override {}
    void DumpRequest(int, int, int) override {}
    void ReqDumpToWrite() override {}
    void ShowGlobal() override {}
    void ShowPiano() override {}
    void ShowMidiSetup() override {}
    void ShowGen(bool) override {}
    void ShowSnap() override {}
    void ShowSeqlib() override {}
    void ShowMousePad() override {}
    void AddSnapShot(std::shared_ptr<Program>) override {}
    void WriteDialogSetCategory(int) override {}
    void SetRename(std::shared_ptr<Program>, int, int, ProgramPlace) override {}
    void RenameWindowSetCategory(int) override {}
};

class NoOpWindowServices : public MainWindowServices {
public:
    void ShowPreferences() override {}
    void ShowAbout() override {}
    void OpenHelpPage() override {}
    void RepaintBankOnLine() override {}
    bool PlayNoteON(const std::string&) override { return false; }
    bool QuitApp() override { return false; }
};

// Pop-up menus that answer with what the test chooses (dismissed while it chooses nothing).
class ScriptedMenus : public MenuPresenter {
public:
    using Choose = std::function<int(const std::vector<EditorCommands::MenuItem>&)>;
    explicit ScriptedMenus(Choose c = {}) : choose(std::move(c)) {}
    int PopupMenu(const std::vector<EditorCommands::MenuItem>& items) override { return choose ? choose(items) : -1; }
    Choose choose;
};

// Links that reach nothing outside the editor, for windows a test makes without a wiring.
inline EditorLinks& NoOpLinks()
{
    static NoOpCommandTargets targets;
    static ScriptedMenus menus;
    static NoOpWindowServices services;
    static EditorLinks none(targets, menus, services);
    return none;
}

// The links of the editor wiring the test installed.
inline EditorLinks& WiredLinks()
{
    AppWiring* wiring = TestApp().Wiring();
    if (!wiring) {
        ADD_FAILURE() << "no editor wiring installed";
        return NoOpLinks();
    }
    return wiring->Links();
}
