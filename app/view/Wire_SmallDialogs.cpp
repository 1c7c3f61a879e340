#include "model/Program_Hooks.h"
#include "model/EditSession.h"
#include "app/view/Wire_SmallDialogs.h"
#include "app/App.h"
#include "model/RunState.h"
#include "app/FileCommands.h"
#include "app/Version.h"
#include "model/DataFiles.h"
#include "app/view/AppView.h"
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

void Wire_SmallDialogs(EditSession& session)
{
    SplashArt::ModelByte = [&session] { return session.Model(); };
    SplashArt::Picture = [] { return SkinPictures::get_m_x4_spl(); };
    SplashArt::LongVersion = [] { return std::string(App_Version::LongText); };
    SplashWindow::ShowEditor = [&session] {
        EditorWindow* editor = EditorWindow::Instance(session);
        editor->ShowAndActivate();
        StartupMessages::ShowOver(editor);
    };
    AppView::FirstWindow = []() -> QWidget* { return new SplashWindow; };

    About::OpenLink = [] { UserGuide::Open(); };

    Program_Hooks::ShowOSUpdate = [&session] { OSUpdateDialog::ShowModal(session); };
    OS_Update::OpenUpdate = [] {
        FileCommands::F_LOAD(FileCommands::KindRawSysex, "", 0, 0);
        return OS_Update::Chosen{FileCommands::FILEMANData, DataFiles::FILEMANFileName};
    };
}
