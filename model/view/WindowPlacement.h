#pragma once

class QWidget;

// Where tool windows open on the screen.
namespace WindowPlacement {
// Shows the window centred on the main screen, kept inside it (widget side).
void CenterWithSize(QWidget* window);
}
