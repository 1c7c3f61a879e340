#pragma once
#include <QtCore/QRect>

class QWidget;

// Repaints paced to the screen's frames: a change marks its part of a widget, and the marked
// parts are handed to the widgets' update() once per frame (16 ms after the first mark), so a
// burst of changes, such as a stream of received parameters, repaints once per frame instead
// of once per change. What a widget draws must not depend on when it is painted: a widget
// painted or grabbed before the frame comes shows its present state.
namespace FrameUpdates {
inline constexpr int FrameMs = 16;
// Marks rect of widget (all of it when rect is null) for the next frame.
void Update(QWidget* widget, const QRect& rect = QRect());
}
