#include "model/view/EditorFonts.h"
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <fontconfig/fontconfig.h>

namespace EditorFonts {
namespace {
// The faces of the family the windows use: plain, bold, and the slanted ones of the splash.
constexpr const char* Files[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                 "DejaVuSans-BoldOblique.ttf"};

// How every glyph is drawn, read after the machine's and the user's settings so that it holds
// over them: smoothed, lightly hinted and in grey (no sub-pixel colours).
constexpr const char* Rendering = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

QFont InFamily(int pointSize)
{
    QFont f(QString::fromLatin1(Family), pointSize);
    // The family also has condensed faces on some machines: the plain width is asked for.
    f.setStretch(QFont::Unstretched);
    return f;
}
}

bool Install()
{
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(Rendering), FcTrue);
    // Registered after the machine's fonts, these files take the place of any face of the same
    // family and style the machine has.
    bool all = true;
    for (const char* file : Files)
        all = QFontDatabase::addApplicationFont(QString::fromLatin1(ZOR_FONT_FOLDER "/") + QString::fromLatin1(file)) >= 0 && all;
    QGuiApplication::setFont(System());
    return all;
}

QFont Named(const char*)
{
    return InFamily(-1);
}

QFont System() { return InFamily(9); }
}
