/*
 * Has the XY pad closed when the application quits; the static flag keeps repeated wiring from
 * connecting the quit signal twice.
 */
#include "app/view/Wire_XYPad.h"
#include "edit/EditorCommands.h"
#include "generators/view/MousePad.h"

#include <QtCore/QCoreApplication>

void WireXyPad(EditSession& session)
{
    static bool quitConnected = false;
    if (QCoreApplication* app = QCoreApplication::instance(); app && !quitConnected) {
        quitConnected = true;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &MousePad::CloseAtQuit);
    }
}
