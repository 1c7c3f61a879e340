#pragma once

class QWidget;

// Gives a control's one-line text the room it needs: a label, check box, radio button or push
// button too narrow for its text is widened, as far as the next control to its right (or its
// parent's edge) allows; a text that still does not fit is shortened with "…" and shown whole
// in the control's tooltip.
namespace TextFit {
// Every such control among parent's descendants, as they stand now.
void Children(QWidget* parent);
// One control.
void Control(QWidget* control);
// The width the control needs to show its whole text.
int NeededWidth(const QWidget* control);
}
