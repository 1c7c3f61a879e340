#pragma once

class App;
class ToolWindows;

// The side of the windows' wiring that holds the tool windows' owners, as the parts made for the
// whole application reach it (they outlive one editing state and its wiring).
class WiredTools {
public:
    virtual ToolWindows& Tools() = 0;

protected:
    virtual ~WiredTools() = default;
};

// The tool windows of app's current wiring; null while the windows' side has none.
ToolWindows* WiredToolWindows(App& app);
