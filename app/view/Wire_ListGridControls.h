#pragma once

class App;

// Connects the list and grid controls to the application: the program grids' shared
// double-click detector.
void WireListGridControls(App& app);
