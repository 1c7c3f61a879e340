#pragma once
#include "model/ModelProfile.h"
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtCore/QString>
#include <string>

class QPainter;
class QWidget;

// What the splash and the About window draw from the rest of the application; app/ installs
// it at start-up (painting without it stops the run). Read at every paint.
namespace SplashArt {
class Source {
public:
    virtual ~Source() = default;
    // The model byte of the served instrument.
    virtual int ModelByte() = 0;
    // The Rerez a4 splash picture, decoded anew at every call; a null picture when there is none.
    virtual QImage Picture() = 0;
    // The application's long version text.
    virtual std::string LongVersion() = 0;
};
void Install(Source* source);
Source* Installed();
Source& Art();

// "Version " followed by the long version text.
QString VersionText();
// The line naming the rights holder.
QString NoticeLine();
// The system font at 12 points with the given style.
QFont Font(bool bold, bool italic);
// The served model; none for a model byte no profile knows.
ModelId Model();

// The picture's wooden strip on the right starts here; the texts drawn over the picture end
// a little before it.
inline constexpr int RightStrip = 532;
inline constexpr int TextRight = RightStrip - 8;
// Draws text over the picture in Font(bold, italic), its baseline at y, from x or as far left
// as it must start to end before TextRight, and notes it as widget's drawn text.
void DrawOverPicture(QPainter& g, const QWidget* widget, int x, int y, const QString& text, const QColor& colour,
                     bool bold, bool italic);
}
