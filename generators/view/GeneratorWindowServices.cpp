/*
 * Keeps one process-wide pointer to the window services; Services() gives the connected object, or
 * a built-in fallback while none is set.
 */
#include "generators/view/GeneratorWindowServices.h"
#include "generators/view/GenViewPanel.h"

namespace GeneratorWindow {
namespace {
class Unconnected final : public GeneratorWindowServices {
public:
    std::unique_ptr<GenViewPanel> MakeMorpher(GeneratorsWindow&) override { return nullptr; }
    bool PlayNoteON(const std::string&) override { return false; }
    bool Quitting() override { return false; }
    int64_t ParamMax(int64_t) override { return 0; }
    void SendParam(int64_t, int64_t) override {}
    bool IsMac() override { return false; }
};

Unconnected unconnected;
GeneratorWindowServices* connected = nullptr;
}

// Only the address is kept, so the object must live until Disconnect or until another Connect
// replaces it.
void Connect(GeneratorWindowServices& services) { connected = &services; }
void Disconnect() { connected = nullptr; }
bool Connected() { return connected != nullptr; }
GeneratorWindowServices& Services() { return connected ? *connected : unconnected; }
}
