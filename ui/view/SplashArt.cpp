#include "ui/view/SplashArt.h"
#include "base/Wiring.h"
#include <QtGui/QFontDatabase>

namespace SplashArt {
namespace {
Source* installed = nullptr;
}

void Install(Source* source) { installed = source; }
Source* Installed() { return installed; }
Source& Art() { return Wiring::Require(installed, "SplashArt::Installed()"); }

QString VersionText()
{
    return QStringLiteral("Version ") + QString::fromStdString(Art().LongVersion());
}

QString NoticeLine() { return QStringLiteral("\u00A9 ZOR Instruments. All rights reserved."); }

QFont Font(bool bold, bool italic)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(12);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

int Model() { return Art().ModelByte(); }
}
