#include "ui/view/SplashArt.h"
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <algorithm>

namespace SplashArt {
std::function<int()> ModelByte;
std::function<QImage()> Picture;
std::function<std::string()> LongVersion;

QString VersionText()
{
    return QStringLiteral("Version ") + QString::fromStdString(LongVersion ? LongVersion() : std::string());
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

int Model() { return ModelByte ? ModelByte() : 0; }

int TextLeft(int x, const QString& text, const QFont& font)
{
    return std::min(x, TextRight - QFontMetrics(font).horizontalAdvance(text));
}
}
