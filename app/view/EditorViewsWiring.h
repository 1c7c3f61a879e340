#pragma once
#include <memory>

class EditSession;
class EditorToolViews;
class EditorViews;
class InstrumentOut;
class MainWindowServices;
class QObject;
class ToolWindows;

// What the editor's windows ask of the tool windows beside them: the pen-mode menu and the
// note picker (of tools; its silence goes out through out). Made before the editor's windows,
// which are handed it.
std::unique_ptr<EditorToolViews> WireEditorTools(InstrumentOut& out, ToolWindows& tools);

// The sequencer tool windows, the step editor and the piano follow what the session's engine
// tells them (a track's functions, the step editor, received notes, a sequence template for
// the main window's panel of views) while the object returned lives; the functions window's keys
// play through keys.
std::unique_ptr<QObject> WireSequencerTools(EditSession& session, EditorViews& views, ToolWindows& tools,
                                            MainWindowServices& keys);
