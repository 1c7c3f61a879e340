#pragma once
#include "app/view/ShippedAppParts.h"
#include "support/TestLibraryHooks.h"

// The shipped parts of the windows' side, but the library is made with TestLibrary(), behind
// which the shipped dialogs and list view answer what a test leaves unset.
class TestShippedParts final : public AppParts {
public:
    TestShippedParts() { TestLibrary().Behind(&shipped_.LibraryServices(), &shipped_.LibraryView()); }
    ~TestShippedParts() override { TestLibrary().Behind(nullptr, nullptr); }
    std::shared_ptr<ProgramDrag> MakeProgramDrag(EditSession& session) override { return shipped_.MakeProgramDrag(session); }
    std::shared_ptr<PhantomCollection> MakePhantomStore(EditSession& session) override
    {
        return shipped_.MakePhantomStore(session);
    }
    void SaveGeneratorSettings() override { shipped_.SaveGeneratorSettings(); }
    void LoadSequenceTemplates(EditSession& session, const Bytes& data) override
    {
        shipped_.LoadSequenceTemplates(session, data);
    }
    SnapshotServices& Snapshots(App& app) override { return shipped_.Snapshots(app); }
    ProgramLibrary::Services& LibraryServices() override { return TestLibrary(); }
    ProgLib_Commands::View& LibraryView() override { return TestLibrary(); }

private:
    ShippedAppParts shipped_;
};
