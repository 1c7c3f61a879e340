#include "model/view/DrawnText.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <unordered_map>

namespace DrawnText {
namespace {
std::unordered_map<const QWidget*, std::vector<Room>>& Rooms()
{
    static std::unordered_map<const QWidget*, std::vector<Room>> all;
    return all;
}
}

void Note(const QWidget* widget, const QRect& room, const QString& text, const QFont& font, const QString& whole)
{
    if (!widget)
        return;
    auto& all = Rooms();
    auto found = all.find(widget);
    if (found == all.end()) {
        found = all.emplace(widget, std::vector<Room>()).first;
        QObject::connect(widget, &QObject::destroyed, [widget] { Rooms().erase(widget); });
    }
    for (Room& r : found->second)
        if (r.rect == room) {
            r.text = text;
            r.font = font;
            r.whole = whole;
            return;
        }
    found->second.push_back({room, text, font, whole});
}

QRect Line(int x, int baseline, int right, const QFont& font)
{
    const QFontMetrics fm(font);
    return QRect(x, baseline - fm.ascent(), right - x, fm.height());
}

void DrawLine(QPainter& g, const QWidget* widget, int x, int y, int right, const QString& text)
{
    g.drawText(x, y, text);
    Note(widget, Line(x, y, right, g.font()), text, g.font());
}

std::vector<Room> Of(const QWidget* widget)
{
    const auto found = Rooms().find(widget);
    return found == Rooms().end() ? std::vector<Room>() : found->second;
}

void Clear(const QWidget* widget)
{
    if (const auto found = Rooms().find(widget); found != Rooms().end())
        found->second.clear();
}
}
