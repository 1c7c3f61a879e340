#pragma once
#include <cstdint>

struct GlobalRoutines;
namespace InstrumentGlobals {
struct WindowLayout;
}

// A model's global settings: their NRPN numbers, routines and window.
class GlobalSettings {
public:
    virtual ~GlobalSettings() = default;
    // The range of the global settings' NRPN numbers (empty when first > last).
    virtual int64_t GlobalNrpnFirst() const = 0;
    virtual int64_t GlobalNrpnLast() const = 0;
    // The global settings' routines; null for a model without global settings.
    virtual const GlobalRoutines* Globals() const = 0;
    // The global settings window's layout; null for a model without one.
    virtual const InstrumentGlobals::WindowLayout* GlobalsWindow() const = 0;
    // The bytes of values (two nibbles each) in the instrument's main global dump.
    virtual int GlobalDumpBytes() const { return 42; }
};
