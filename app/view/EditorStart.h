#pragma once
#include <QtWidgets/QWidget>

// Joins the editor's parts at start-up: the send and receive paths, the program display,
// the editor's pop-ups and windows.
namespace EditorStart {
void Install();
}
