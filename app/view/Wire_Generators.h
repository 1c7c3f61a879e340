#pragma once

class App;

// Connects the generator engine to the editor: the model byte, the parameter ranges, the
// bank memory, the preference-folder files, the entry menu and the bar graph's picture, the
// edit buffer, the program library, the program drags of the kids and Top Offspring
// lists, the scroll bar's pictures (GeneratorServices); the morpher view, the keys, the
// quitting state and the XY pad's parameters (GeneratorWindowServices); opens the generator
// window from the editor's genetics command.
void WireGenerators(App& app);
// The quit's save of the generator window's settings files, when it is open; it closes.
void SaveGeneratorSettings();
