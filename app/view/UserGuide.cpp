/*
 * Finds the user guide page among the installed resources and opens it on the desktop, telling the
 * user when either step fails.
 */
#include "app/view/UserGuide.h"
#include "midi/MessageBoxes.h"
#include "model/BundlePaths.h"
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace UserGuide {

std::string Path()
{
    const std::string folder = BundlePaths::ResourcesFolder();
    if (folder.empty())
        return {};
    // No separator is put between the two, so the folder text has to end with one for the path to
    // name the page.
    const std::string path = folder + FileName;
    return QFileInfo(QString::fromStdString(path)).isFile() ? path : std::string();
}

void Open(EditSession& session)
{
    const std::string path = Path();
    if (path.empty()) {
        MessageBoxes::MsgBox(session, std::string("The user guide (") + FileName + ") is missing from the editor's resources.");
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))))
        MessageBoxes::MsgBox(session, "No program was found to show the user guide. Open this file in a web browser:\n" + path);
}

} // namespace UserGuide
