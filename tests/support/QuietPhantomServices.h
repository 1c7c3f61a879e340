#pragma once
#include "library/PhantomServices.h"
#include "model/AppFolders.h"

// Phantom banks with no windows behind them: messages go nowhere, questions get `answer`, the
// file dialogs pick `chosen`, and the rest does nothing. For the benchmarks and the fuzz
// targets, which only read and write collections, and the engine tests' application, whose
// collection keeps its file in the preference folder of the session given.
struct QuietPhantomServices final : PhantomServices {
    QuietPhantomServices() = default;
    explicit QuietPhantomServices(const EditSession& s) : session(&s) {}
    const EditSession* session = nullptr;
    Answer answer = No;
    std::optional<std::string> chosen;

    void Message(const std::string&) override {}
    Answer Ask(const std::string&, bool) override { return answer; }
    std::optional<std::string> DialogLoad(const std::string&, const FileType*) override { return chosen; }
    std::optional<std::string> DialogSave(const std::string&, const FileType*) override { return chosen; }
    bool FileSaveAs(const Bytes&, const std::string&, const std::string&) override { return false; }
    std::string PrefFolder() override { return session ? AppFolders::PreferFolder(session->Profile()) : std::string(); }
    void CopyClear() override {}
    void CopyAdd(const Program&) override {}
    std::vector<Program> CopyBuffer() override { return {}; }
    void RequestEditBuffer() override {}
    void SendEdit(const Program&) override {}
    void ShowEditor() override {}
    int PopCategory() override { return -1; }
    int PopMenu(const std::vector<std::pair<std::string, int>>&, int, int) override { return 0; }
    std::vector<Bytes> TopKids() override { return {}; }
    void TransmitPhantomBank(int, const std::vector<const Program*>&) override {}
    Bytes FactoryFile() override { return {}; }
    std::string FactorySelection() override { return {}; }
};
