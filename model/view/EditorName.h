#pragma once
#include <QtCore/QString>

// The editor's own name: the title of a window or box that has none of its own (the window
// system would show the program's file name), as the desktop entry names it.
namespace EditorName {
inline QString Text() { return QStringLiteral("Virir Editor"); }
// The desktop entry the running windows belong to (virir-editor.desktop).
inline QString DesktopFile() { return QStringLiteral("virir-editor"); }
}
