#pragma once
#include "model/ModelArt.h"
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtCore/QString>
#include <functional>
#include <string>

class QPainter;
class QWidget;

// What the splash and the About window draw from the rest of the application; each window is
// made with it and reads it at every paint.
namespace SplashArt {
class Source {
public:
    virtual ~Source() = default;
    // The served instrument's texts and whether they stand over the picture.
    virtual const ModelArt& Art() = 0;
    // The skin's splash picture, decoded anew at every call; a null picture when there is none.
    virtual QImage Picture() = 0;
    // The application's long version text.
    virtual std::string LongVersion() = 0;
};

// "Version " followed by art's long version text.
QString VersionText(Source& art);
// The text one line of the art shows.
QString LineText(Source& art, ModelArt::Text what);
// The line naming the rights holder.
QString NoticeLine();
// The system font at 12 points with the given style.
QFont Font(bool bold, bool italic);

// The picture's wooden strip on the right starts here; the texts drawn over the picture end
// a little before it.
inline constexpr int RightStrip = 532;
inline constexpr int TextRight = RightStrip - 8;
// Draws text over the picture in Font(bold, italic), its baseline at y, from x or as far left
// as it must start to end before TextRight, and notes it as widget's drawn text.
void DrawOverPicture(QPainter& g, const QWidget* widget, int x, int y, const QString& text, const QColor& colour,
                     bool bold, bool italic);
// How a window draws one line of its screen that stands on the plain backdrop.
using PlainLine = std::function<void(int x, int y, const QString& text, QColor colour, bool bold, bool italic)>;
// Draws the screen's lines: over the picture as DrawOverPicture does, else with plain.
void DrawLines(QPainter& g, const QWidget* widget, Source& art, const ModelArt::Screen& screen, const PlainLine& plain);
}
