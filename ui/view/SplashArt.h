#pragma once
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtCore/QString>
#include <functional>
#include <string>

// What the splash and the About window draw from the rest of the application; app/ installs
// it at start-up (painting without it stops the run). Read at every paint.
namespace SplashArt {
class Source {
public:
    virtual ~Source() = default;
    // The model byte of the served instrument (0x29 Rerez a4, 0x27, 0x25).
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
int Model();
}
