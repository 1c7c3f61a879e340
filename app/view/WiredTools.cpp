/*
 * Finds the tool windows by a cast that gives null for absent or unrelated wiring.
 */
#include "app/view/WiredTools.h"
#include "app/App.h"

ToolWindows* WiredToolWindows(App& app)
{
    auto* wiring = dynamic_cast<WiredTools*>(app.Wiring());
    return wiring ? &wiring->Tools() : nullptr;
}
