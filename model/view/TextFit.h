#pragma once

class QComboBox;
class QRect;
class QWidget;

// Gives a control's one-line text the room it needs: a label, check box, radio button, push
// button or choice box too narrow for its text (a choice box: its widest row) is widened, as far
// as the next control to its right (or its parent's edge) allows; a label's or button's text that
// still does not fit is shortened with "…" and shown whole in the control's tooltip, a choice
// box's rows (which name its choices) take a narrower font step instead.
namespace TextFit {
// Every such control among parent's descendants, as they stand now; then the choice boxes that
// stand in one column end together (AlignMenus).
void Children(QWidget* parent);
// Choice boxes one under the other take the column's common left and right edges.
void AlignMenus(QWidget* parent, int edgeMargin = 0);
// Where a choice box shows its chosen row: its field, a few pixels clear of its arrow.
QRect MenuRoom(const QComboBox* box);
// One control; edgeMargin: how far from its parent's edges it stops growing.
void Control(QWidget* control, int edgeMargin = 0);
// The width the control needs to show its whole text.
int NeededWidth(const QWidget* control);
}
