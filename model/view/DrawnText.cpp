/*
 * Keeps, for tests, the texts painted into each widget. Until RecordDrawnTexts sets the flag, Kept
 * returns null and Note by widget does nothing. After that, the list of rooms is a shared pointer
 * in a dynamic property of the widget, so Note, Of and Clear reach the same list.
 */
#include "model/view/DrawnText.h"
#include "base/TestSeams.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <QtCore/QVariant>
#include <memory>

namespace DrawnText {
namespace {
// Each widget holds its own rooms, so they go with it.
using Rooms = std::shared_ptr<std::vector<Room>>;
constexpr const char* RoomsProperty = "_zor_drawnTextRooms";
bool recording = false;

Rooms RoomsOf(const QWidget* widget)
{
    return widget->property(RoomsProperty).value<Rooms>();
}
}

std::shared_ptr<std::vector<Room>> Kept(const QWidget* widget)
{
    if (!recording)
        return nullptr;
    Rooms rooms = RoomsOf(widget);
    if (!rooms) {
        rooms = std::make_shared<std::vector<Room>>();
        // Setting a property needs a non-const widget, though paint code passes a const one.
        const_cast<QWidget*>(widget)->setProperty(RoomsProperty, QVariant::fromValue(rooms));
    }
    return rooms;
}

void Note(std::vector<Room>& rooms, const QRect& room, const QString& text, const QFont& font, const QString& whole)
{
    // Rooms match by exact rectangle; one shifted by a pixel is added as another room.
    for (Room& r : rooms)
        if (r.Rect == room) {
            r.Text = text;
            r.Font = font;
            r.Whole = whole;
            return;
        }
    rooms.push_back({room, text, font, whole});
}

void Note(const QWidget* widget, const QRect& room, const QString& text, const QFont& font, const QString& whole)
{
    if (recording && widget)
        Note(*Kept(widget), room, text, font, whole);
}

QRect Line(int x, int baseline, int right, const QFont& font)
{
    const QFontMetrics fm(font);
    // With x 10 and right 110 the width is 100, so the last column is 109.
    return QRect(x, baseline - fm.ascent(), right - x, fm.height());
}

void DrawLine(QPainter& g, const QWidget* widget, int x, int y, int right, const QString& text)
{
    g.drawText(x, y, text);
    if (recording)
        Note(widget, Line(x, y, right, g.font()), text, g.font());
}

std::vector<Room> Of(const QWidget* widget)
{
    const Rooms rooms = widget ? RoomsOf(widget) : nullptr;
    return rooms ? *rooms : std::vector<Room>();
}

void Clear(const QWidget* widget)
{
    if (!recording)
        return;
    // Emptied in place, so callers holding the list from Kept keep noting into the same one.
    if (const Rooms rooms = widget ? RoomsOf(widget) : nullptr)
        rooms->clear();
}
}

void TestSeams::RecordDrawnTexts() { DrawnText::recording = true; }
