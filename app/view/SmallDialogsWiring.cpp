/*
 * Gives the splash windows their art, picture and version text, and gives the OS update a callback
 * that opens a raw SysEx file.
 */
#include "app/view/SmallDialogsWiring.h"
#include "app/FileCommands.h"
#include "app/Version.h"
#include "model/view/SkinPictures.h"
#include "ui/view/SplashArt.h"

std::unique_ptr<SplashArt::Source> NewSplashArt(const ModelArt& art)
{
    class ShippedArt final : public SplashArt::Source {
    public:
        explicit ShippedArt(const ModelArt& art) : art_(art) {}
        const ModelArt& Art() override { return art_; }
        QImage Picture() override { return SkinPictures::SplashPicture(); }
        std::string LongVersion() override { return AppVersion::LongText; }

    private:
        const ModelArt& art_;
    };
    return std::make_unique<ShippedArt>(art);
}

OSUpdate::OpenUpdate OpenUpdateFile(FileCommands& files)
{
    // The callback holds files by reference, so files must outlive it. The load's return value is
    // not used; contents and name are read from the dialog state afterwards.
    return [&files] {
        files.LoadFromFile(FileCommands::KindRawSysex, "", 0);
        const FileDialogState& opened = files.Dialog();
        return OSUpdate::Chosen{opened.Contents, opened.FileName};
    };
}
