#include "app/view/SmallDialogsWiring.h"
#include "model/EditSession.h"
#include "app/FileCommands.h"
#include "app/Version.h"
#include "model/view/SkinPictures.h"
#include "ui/view/SplashArt.h"

std::unique_ptr<SplashArt::Source> NewSplashArt(EditSession& session)
{
    class ShippedArt final : public SplashArt::Source {
    public:
        explicit ShippedArt(EditSession& session) : session_(session) {}
        const ModelArt& Art() override { return session_.Instrument(); }
        QImage Picture() override { return SkinPictures::SplashPicture(); }
        std::string LongVersion() override { return AppVersion::LongText; }

    private:
        EditSession& session_;
    };
    return std::make_unique<ShippedArt>(session);
}

OSUpdate::OpenUpdate OpenUpdateFile(FileCommands& files)
{
    return [&files] {
        files.LoadFromFile(FileCommands::KindRawSysex, "", 0);
        const FileDialogState& opened = files.Dialog();
        return OSUpdate::Chosen{opened.Contents, opened.FileName};
    };
}
