#pragma once
#include "library/PhantomServices.h"

// Phantom banks with no windows behind them: messages go nowhere, questions get `answer`, the
// file dialogs pick `chosen`, and the rest does nothing. For the benchmarks and the fuzz
// targets, which only read and write collections.
struct QuietPhantomServices final : PhantomServices {
    Answer answer = No;
    std::optional<std::string> chosen;

    void Message(const std::string&) override {}
    Answer Ask(const std::string&, bool) override { return answer; }
    std::optional<std::string> DialogLoad(const std::string&, const FileType*) override { return chosen; }
    std::optional<std::string> DialogSave(const std::string&, const FileType*) override { return chosen; }
    bool FileSaveAs(const Bytes&, const std::string&, const std::string&) override { return false; }
    std::string PrefFolder() override { return {}; }
    void CopyClear() override {}
    void CopyAdd(const Program&) override {}
    std::vector<Program> CopyBuffer() override { return {}; }
    void RequestEditBuffer() override {}
    void SendEdit(const Program&) override {}
    void ShowEditor() override {}
    int PopCategory() override { return -1; }
    int PopMenu(const std::vector<std::pair<std::string, int>>&, int, int) override { return 0; }
    std::vector<Bytes> TopKids() override { return {}; }
    void TransmitPhantomBank(int) override {}
    Bytes FactoryFile() override { return {}; }
    std::string FactorySelection() override { return {}; }
};
