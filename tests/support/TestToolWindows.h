#pragma once
#include "app/App.h"
#include "app/AppParts.h"
#include "app/view/ToolWindows.h"
#include "support/TestApp.h"
#include <gtest/gtest.h>

// The tool windows' owners of the test application's windows' side, as the wiring the test
// installed reaches them.
inline ToolWindows& ShippedTools()
{
    ToolWindows* tools = TestApp().Parts().Tools();
    // A test that wired nothing has no tool windows: it reads empty owners.
    static ToolWindows none;
    if (!tools || !TestApp().Wiring())
        ADD_FAILURE() << "no editor wiring installed";
    return tools ? *tools : none;
}
