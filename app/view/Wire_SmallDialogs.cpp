/*
 * Supplies the splash window's picture and texts and the OS update's open dialog from the
 * application. Both results hold the App by reference, so it must outlive them, and they ask for
 * its session at each call.
 */
#include "app/view/Wire_SmallDialogs.h"
#include "model/EditSession.h"
#include "app/App.h"
#include "app/FileCommands.h"
#include "app/Version.h"
#include "model/view/SkinPictures.h"
#include "ui/view/SplashArt.h"

std::unique_ptr<SplashArt::Source> NewSplashArt(App& app)
{
    struct Art final : SplashArt::Source {
        explicit Art(App& app) : app(app) {}
        App& app;
        int ModelByte() override { return app.Session().Model(); }
        QImage Picture() override { return SkinPictures::GetMX4Spl(); }
        std::string LongVersion() override { return App_Version::LongText; }
    };
    return std::make_unique<Art>(app);
}

OS_Update::OpenUpdate OpenUpdateFile(App& app)
{
    return [&app] {
        FileCommands::FLoad(app, FileCommands::KindRawSysex, "", 0, 0);
        // Read after the load, since the chosen data and name come from the session's file state.
        const FileCommands::State& opened = FileCommands::Of(app.Session());
        return OS_Update::Chosen{opened.FILEMANData, opened.FILEMANFileName};
    };
}
