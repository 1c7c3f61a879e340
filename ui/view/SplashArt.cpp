/*
 * Turns a screen's list of lines into painted text for the windows that share it. DrawLines gets
 * each line's string from LineText, then draws it either within the picture's right-hand limit or
 * through the caller's own plain function, as the screen's OverPicture flag says.
 */
#include "ui/view/SplashArt.h"
#include "model/view/EditorFonts.h"
#include "model/view/DrawnText.h"
#include <QtGui/QPainter>
#include <QtGui/QFontMetrics>
#include <algorithm>

namespace SplashArt {
QString VersionText(Source& art)
{
    return QStringLiteral("Version ") + QString::fromStdString(art.LongVersion());
}

QString NoticeLine() { return QStringLiteral("\u00A9 ZOR Instruments. All rights reserved."); }

QString LineText(Source& art, ModelArt::Text what)
{
    switch (what) {
    case ModelArt::Text::Version: return VersionText(art);
    case ModelArt::Text::Editor: return QStringLiteral("EDITOR");
    case ModelArt::Text::Notice: return NoticeLine();
    }
    return {};
}

QFont Font(bool bold, bool italic)
{
    QFont f = EditorFonts::System();
    f.setPixelSize(12);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void DrawOverPicture(QPainter& g, const QWidget* widget, int x, int y, const QString& text, const QColor& colour,
                     bool bold, bool italic)
{
    const QFont f = Font(bold, italic);
    g.setFont(f);
    g.setPen(colour);
    // Text too wide for its place starts further left: with TextRight 524 and x 450, a width of
    // 100 starts at 424, while a width of 60 stays at 450.
    const int left = std::min(x, TextRight - QFontMetrics(f).horizontalAdvance(text));
    DrawnText::DrawLine(g, widget, left, y, TextRight, text);
}

// plain is called only when OverPicture is false, and must then hold a function.
void DrawLines(QPainter& g, const QWidget* widget, Source& art, const ModelArt::Screen& screen, const PlainLine& plain)
{
    for (size_t i = 0; i < screen.LineCount; ++i) {
        const ModelArt::Line& l = screen.Lines[i];
        const QString s = LineText(art, l.What);
        if (screen.OverPicture)
            DrawOverPicture(g, widget, l.X, l.Y, s, QColor(QRgb(l.Rgb)), l.Bold, l.Italic);
        else
            plain(l.X, l.Y, s, QColor(QRgb(l.Rgb)), l.Bold, l.Italic);
    }
}
}
