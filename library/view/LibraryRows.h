#pragma once
#include <QtCore/QSize>

struct ModelProfile;
class ProgramLibrary;
class QPainter;

// Library rows drawn straight from the stored records (no program object per row):
// expanded (48: number, name, category, "ARP", tempo), names and category (32), names only (20).
namespace LibraryRows {
enum class View { Expanded, NamesCategory, Names };
// The layout a row height draws: 48 expanded, 20 names only, any other names and category.
View ViewFor(int rowHeight);
// The session's model profile says where a record keeps its arpeggiator and tempo.
void Draw(const ModelProfile& profile, View view, ProgramLibrary& lib, QPainter& g, bool selected, int category, int index,
          QSize cell);
}
