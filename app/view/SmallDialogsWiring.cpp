#include "app/view/SmallDialogsWiring.h"
#include "model/EditSession.h"
#include "app/App.h"
#include "app/FileCommands.h"
#include "app/Version.h"
#include "model/view/SkinPictures.h"
#include "ui/view/SplashArt.h"

std::unique_ptr<SplashArt::Source> NewSplashArt(App& app)
{
    class ShippedArt final : public SplashArt::Source {
    public:
        explicit ShippedArt(App& app) : app_(app) {}
        const ModelArt& Art() override { return app_.Session().Instrument(); }
        QImage Picture() override { return SkinPictures::SplashPicture(); }
        std::string LongVersion() override { return AppVersion::LongText; }

    private:
        App& app_;
    };
    return std::make_unique<ShippedArt>(app);
}

OSUpdate::OpenUpdate OpenUpdateFile(App& app)
{
    return [&app] {
        FileCommands::LoadFromFile(app, FileCommands::KindRawSysex, "", 0, 0);
        const FileDialogState& opened = app.FileDialog();
        return OSUpdate::Chosen{opened.Contents, opened.FileName};
    };
}
