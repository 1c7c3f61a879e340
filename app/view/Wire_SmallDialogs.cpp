#include "model/Program_Hooks.h"
#include "model/EditSession.h"
#include "app/view/Wire_SmallDialogs.h"
#include "app/App.h"
#include "model/RunState.h"
#include "app/FileCommands.h"
#include "app/Version.h"
#include "model/DataFiles.h"
#include "app/view/FirstWindow.h"
#include "app/view/StartupMessages.h"
#include "app/view/UserGuide.h"
#include "model/view/SkinPictures.h"
#include "edit/EditorWindowActions.h"
#include "edit/ParameterPaths.h"
#include "edit/view/EditorWindow.h"
#include "ui/OS_Update.h"
#include "ui/view/OSUpdateDialog.h"
#include "ui/view/About.h"
#include "ui/view/SplashWindow.h"
#include "ui/view/QuestionBox.h"
#include "ui/view/PrefWin.h"
#include "ui/view/SplashArt.h"

void WireSmallDialogs(EditSession& session)
{
    struct Art final : SplashArt::Source {
        EditSession* session = nullptr;
        int ModelByte() override { return session->Model(); }
        QImage Picture() override { return SkinPictures::GetMX4Spl(); }
        std::string LongVersion() override { return App_Version::LongText; }
    };
    static Art art;
    art.session = &session;
    SplashArt::Install(&art);
    SplashWindow::ShowEditor = [&session] {
        EditorWindow* editor = EditorWindow::Instance(session);
        editor->ShowAndActivate();
        StartupMessages::ShowOver(editor);
    };
    AppView::FirstWindow = []() -> QWidget* { return new SplashWindow; };

    About::OpenLink = [] { UserGuide::Open(); };

    OS_Update::OpenUpdate = [] {
        FileCommands::FLoad(FileCommands::KindRawSysex, "", 0, 0);
        const FileCommands::State& opened = FileCommands::Of(App::Instance().Session());
        return OS_Update::Chosen{opened.FILEMANData, opened.FILEMANFileName};
    };
}
