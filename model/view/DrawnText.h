#pragma once
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

// The texts that paint code draws into a widget, each with the room its layout gives it, so
// that a text drawn on a canvas can be measured against its room as a label's text is against
// the label. A widget keeps the last text drawn into each of its rooms until it is destroyed.
// Only tests read them: nothing is kept unless a test has turned the recording on.
namespace DrawnText {
struct Room {
    QRect Rect;            // in the widget's coordinates
    QString Text;          // as drawn
    QFont Font;
    QString Whole;         // when text is whole shortened with "…": hovering the room shows it
    bool Elided() const { return !Whole.isEmpty() && Whole != Text; }
};

// Records text drawn in font into room of widget, replacing what that room held; whole is the
// text that text shortens, if it does.
void Note(const QWidget* widget, const QRect& room, const QString& text, const QFont& font,
          const QString& whole = QString());
std::vector<Room> Of(const QWidget* widget);
// The rooms widget keeps (null while not recording), made when first asked: paint code that notes a text with every frame
// keeps them and notes into them, instead of finding them by the widget's property each time.
std::shared_ptr<std::vector<Room>> Kept(const QWidget* widget);
void Note(std::vector<Room>& rooms, const QRect& room, const QString& text, const QFont& font,
          const QString& whole = QString());
// Forgets what was drawn into widget: for paint code that draws it all anew.
void Clear(const QWidget* widget);

// The room of one line of text in font from x up to right (exclusive), its baseline at y.
QRect Line(int x, int baseline, int right, const QFont& font);

// Draws text with its baseline at (x, y) and records it with the room up to right.
void DrawLine(QPainter& g, const QWidget* widget, int x, int y, int right, const QString& text);
}
