#pragma once
#include "app/AppParts.h"

// The application's parts on the windows' side as the editor ships them.
class ShippedAppParts final : public AppParts {
public:
    std::shared_ptr<ProgramDrag> MakeProgramDrag(EditSession& session) override;
    std::shared_ptr<PhantomCollection> MakePhantomStore(EditSession& session) override;
    void SaveGeneratorSettings() override;
    void LoadSequenceTemplates(EditSession& session, const Bytes& data) override;
    SnapshotServices& Snapshots(App& app) override;
    ProgramLibrary::Services& LibraryServices() override;
    ProgLib_Commands::View& LibraryView() override;
};
