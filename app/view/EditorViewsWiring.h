#pragma once
#include <memory>

class EditSession;
class EditorViews;
class EditorWindows;
class MainWindowServices;
class ToolWindows;

// Makes the editor's views (the main window's, with the sequencer tool windows, the pen-mode
// menu and the note picker beside them) on the session given and installs them; the windows
// are those given, the tool windows those of tools (their keys play through keys). The views
// stay installed while they live.
std::unique_ptr<EditorViews> WireEditorViews(EditSession& session, EditorWindows& windows, ToolWindows& tools,
                                             MainWindowServices& keys);
