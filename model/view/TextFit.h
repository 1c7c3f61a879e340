#pragma once

class QWidget;

// Gives a control's one-line text the room it needs: a label, check box, radio button, push
// button or choice box too narrow for its text (a choice box: its widest row) is widened, as far
// as the next control to its right (or its parent's edge) allows; a label's or button's text that
// still does not fit is shortened with "…" and shown whole in the control's tooltip.
namespace TextFit {
// Every such control among parent's descendants, as they stand now.
void Children(QWidget* parent);
// One control.
void Control(QWidget* control);
// The width the control needs to show its whole text.
int NeededWidth(const QWidget* control);
}
