#pragma once
#include <memory>

class AddToWin;
class DoubleClicks;
class EditSession;
class GeneratorServices;
class GeneratorWindowServices;
class GeneratorsWindow;
class MainWindowServices;
class MousePadOwner;
class ProgramDrag;
class ProgramLibrary;
class ToolWindows;
template <class W>
class WindowOwner;

// The generator engine's reach into the editor, as the editor ships it: the model byte, the
// parameter ranges, the bank memory, the preference-folder files, the entry menu, the edit
// buffer of session, library, the program drags of the kids and Top Offspring lists through drag.
std::shared_ptr<GeneratorServices> ShippedGeneratorServices(EditSession& session, ProgramLibrary& library, ProgramDrag& drag);
// The generator window's and the XY pad's: the morpher view, the keys, the quitting state and
// the XY pad's parameters of session, and addTo, where "Add to Lib" opens its dialog; the keys
// play through keys.
std::shared_ptr<GeneratorWindowServices> ShippedGeneratorWindowServices(EditSession& session, WindowOwner<AddToWin>& addTo,
                                                                        MainWindowServices& keys);
// What the generator window and the XY pad of one session are made with.
struct GeneratorParts {
    EditSession& Session;
    ProgramLibrary& Library;
    ProgramDrag& Drag;
    DoubleClicks& Clicks;
};
// The generator window of tools (the editor's genetics and morpher commands), made with the
// shipped services on first use.
GeneratorsWindow& OpenGenerators(const GeneratorParts& parts, ToolWindows& tools, MainWindowServices& keys);
// The owner of the editor's XY pad window, which it makes with the shipped services on the
// first X-Y PAD command.
std::unique_ptr<MousePadOwner> NewXYPad(const GeneratorParts& parts, WindowOwner<AddToWin>& addTo, MainWindowServices& keys);
// The quit's save of the settings files of owner's generator window, when it is open; it closes.
void SaveGeneratorSettings(WindowOwner<GeneratorsWindow>& owner);
