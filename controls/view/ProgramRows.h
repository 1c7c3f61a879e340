#pragma once
#include <QtCore/QSize>
#include <QtGui/QImage>
#include <string>
#include <vector>

class QPainter;
class QWidget;
class LibrarySink;
class Program;
struct ModelProfile;

// A program drawn as one row of a program list, in three layouts for three row heights,
// and as a drag picture. The painter's origin is the row's top-left corner; row is the
// row's size. Errors of the program's accessors (no data, no library) reach the caller.
namespace ProgramRows {
// Tall row (48): number and name; category, "ARP", "UNI" and tempo placed against the right margin.
void RowDrawExp(const ModelProfile& model, LibrarySink& library, const Program& p, bool selected, int bank, int program, QPainter& g, QSize row, int margin);
// Middle row: number and name, the category below, indented.
void RowDrawNcat(LibrarySink& library, const Program& p, bool selected, int bank, int program, QPainter& g, QSize row);
// Short row (20): number and name only.
void RowDrawNn(const Program& p, bool selected, int bank, int program, QPainter& g, QSize row);
// The ground of a row that is not selected, without a program: what an empty list of
// program rows shows.
void RowGround(QPainter& g, QSize row);
// What a program drag shows: the dragged names, one a line, on black, 160 x 48.
QImage DragNames(const std::vector<std::string>& lines);
// Starts a program drag from source carrying dragText, with the names picture when there are names.
void StartDrag(QWidget* source, const std::string& dragText, const std::vector<std::string>& names, Qt::DropActions actions);
}
