#pragma once

// Connects the generator engine to the editor: the model byte, the parameter ranges, the
// bank memory, the preference-folder files, the entry menu and the bar graph's picture.
void Wire_Generators();
