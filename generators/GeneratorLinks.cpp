/*
 * Keeps the one pointer through which the generators reach the editor's services, with fallback
 * answers for the time when none is connected. The fallback reports failure in the same ways a
 * real service may: a null program, an unreadable file, a dismissed menu. Callers therefore need
 * no separate test for the unconnected state.
 */
#include "generators/GeneratorLinks.h"
#include "model/Program.h"

namespace GeneratorLinks {
namespace {
// Answers as an editor with nothing behind the generators would.
class Unconnected final : public GeneratorServices {
public:
    int ModelByte() override { return 0; }
    ParamLimits Limits(int64_t) override { return {}; }
    // A null program makes Snapshot fail, so Breed returns before it touches the results.
    std::shared_ptr<Program> BankProgram(int64_t, int64_t) override { return nullptr; }
    void SetBankProgram(int64_t, int64_t, std::shared_ptr<Program>) override {}
    std::optional<Bytes> PrefLoadBin(const std::string&) override { return std::nullopt; }
    void PrefSaveBin(const std::string&, const Bytes&) override {}
    std::optional<int64_t> PopupEntryMenu(const ValueCaptions::MenuItem&) override { return std::nullopt; }
    std::optional<int64_t> PopupTagMenu(const std::vector<std::pair<std::string, int64_t>>&) override
    {
        return std::nullopt;
    }
    void SendEditProgram(const Program&) override {}
    std::shared_ptr<Program> EditProgram() override { return nullptr; }
    void RequestWriteDump() override {}
    void ShowMessage(const std::string&) override {}
    std::string LibraryCategoryName(int64_t) override { return {}; }
    void LibraryAddItem(const Bytes&, int64_t) override {}
    std::optional<std::string> DragKids(const std::vector<int>&) override { return std::nullopt; }
    std::optional<std::string> DragTopKids(const std::vector<int>&) override { return std::nullopt; }
    void DropOnTopKids(const std::string&) override {}
    std::vector<std::string> DragNames() override { return {}; }
};

Unconnected unconnected;
GeneratorServices* connected = nullptr;
}

// Only the address is kept, so the object must outlive the connection; a second call replaces the
// first.
void Connect(GeneratorServices& services) { connected = &services; }
void Disconnect() { connected = nullptr; }
bool Connected() { return connected != nullptr; }
// The choice is made at each call, so a reference kept from earlier does not follow a later
// Connect or Disconnect.
GeneratorServices& Services() { return connected ? *connected : unconnected; }

ParamLimits LimitsOf(int64_t byte) { return Services().Limits(byte); }
}
