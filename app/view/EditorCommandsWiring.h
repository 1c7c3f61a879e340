#pragma once

class App;

// Connects the editor's commands and main-window handlers to what they reach elsewhere: the
// library's copy buffer, the files, the program sender, the tool windows and the pop-up menus.
void Wire_EditorCommands(App& app);
