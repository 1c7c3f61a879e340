#pragma once
#include "app/AppParts.h"

// The application's parts for the engine tests, which link no windows: no drag controller, no
// Phantom store and no generator window to save; opened template files are kept here.
class TestAppParts final : public AppParts {
public:
    std::shared_ptr<ProgramDrag> MakeProgramDrag(EditSession&) override { return nullptr; }
    std::shared_ptr<PhantomCollection> MakePhantomStore(EditSession&) override { return nullptr; }
    void SaveGeneratorSettings() override {}
    void LoadSequenceTemplates(EditSession&, const Bytes& data) override { templates = data; }
    Bytes templates;
};
