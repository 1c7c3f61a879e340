#pragma once
#include <QtGui/QFont>

// The fonts the windows draw with. The editor brings its own faces (DejaVu Sans, from the
// packages it depends on) and draws every text in them, whatever family a window names: its
// texts then measure and look the same on every machine, whichever other fonts it has, however
// its desktop sets the system font and whatever its font settings say of hinting, smoothing
// and sub-pixel order.
namespace EditorFonts {
// The family every text is drawn in.
inline constexpr const char* Family = "DejaVu Sans";

// Registers the editor's font files, makes its font the application's and draws every glyph
// with the same smoothing and hinting; whoever makes the application calls it once, before
// the first window. False when a font file could not be registered.
bool Install();

// The font for a family a window names ("Arial", "Helvetica", "System"): each is drawn in the
// editor's family. Like QFont(family), it leaves the size to the widget it is set on.
QFont Named(const char* family);

// The system font the windows start from (the application's font): 9 points.
QFont System();
}
