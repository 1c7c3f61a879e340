#pragma once

// Whether the instrument's global settings window is shown, as its owner knows: received
// settings fill it only then, and only then does the channel they carry become the editor's.
class GlobalsWindowShown {
public:
    virtual bool GlobalsShown() const = 0;

protected:
    ~GlobalsWindowShown() = default;
};
