#pragma once
#include "app/App.h"
#include "app/AppParts.h"
#include "app/view/ToolWindows.h"
#include "support/TestApp.h"
#include "support/TestShippedParts.h"
#include <gtest/gtest.h>

// The tool windows' owners of the test application's shipped parts, which a wiring is made with.
inline ToolWindows& PartsTools() { return TestShippedParts::Made()->Tools(); }

// The same, as the wiring the test installed reaches them.
inline ToolWindows& ShippedTools()
{
    // A test that wired nothing has no tool windows: it reads empty owners.
    static ToolWindows none;
    if (!TestShippedParts::Made() || !TestApp().Wiring()) {
        ADD_FAILURE() << "no editor wiring installed";
        return none;
    }
    return PartsTools();
}
