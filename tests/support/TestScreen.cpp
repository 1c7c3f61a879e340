/*
 * Describes one screen in a temporary JSON file and points Qt's offscreen platform at it through
 * QT_QPA_PLATFORM, which has to happen before the application is created.
 */
#include "support/TestScreen.h"
#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

TestScreen::TestScreen()
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    int width = 1600, height = 1000;
    // Both numbers must be read and positive: 800x600 passes, while 800 or 0x600 ends the run.
    if (const QByteArray given = qgetenv("ZOR_TEST_SCREEN"); !given.isEmpty()
        && (std::sscanf(given.constData(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)) {
        std::fprintf(stderr, "ZOR_TEST_SCREEN=%s is not <width>x<height>\n", given.constData());
        std::exit(2);
    }
    // The process id keeps test programs running side by side off each other's file.
    file_ = (std::string(P_tmpdir) + "/zor-test-screen-") + std::to_string(getpid()) + ".json";
    std::ofstream(file_) << "{\"screens\": [{\"name\": \"Test\", \"x\": 0, \"y\": 0, \"width\": " << width
                         << ", \"height\": " << height << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + file_.c_str());
}

TestScreen::~TestScreen()
{
    if (!file_.empty())
        std::remove(file_.c_str());
}
