#pragma once
#include "base/Bytes.h"
#include <cstdint>

class GenFiltersPanel;
class QWidget;

// A view of the generator window (genetics or morpher) as the window drives it: one-time
// set-up, sizing to the window, parking, its filter panel (whose engine holds the view's
// exclusions and pad record) and its XY pad's record.
class GenViewPanel {
public:
    virtual ~GenViewPanel() = default;
    virtual QWidget* Widget() = 0;
    virtual bool Loaded() const = 0;
    virtual void ConstructMe() = 0;
    virtual void ResizeMe(int64_t width, int64_t height) = 0;
    virtual void HideMe() = 0;
    virtual GenFiltersPanel* FiltersPanel() const = 0;
    // The pad's current setting as a 100-byte record, and the pad taking a loaded record.
    virtual Bytes SavePad() = 0;
    virtual void LoadPad(const Bytes& record) = 0;
};
