#pragma once
#include "app/App.h"
#include "app/view/WiredTools.h"
#include "app/view/ToolWindows.h"
#include "support/TestApp.h"
#include <gtest/gtest.h>

// The tool windows' owners of the wiring the test installed on the test application.
inline ToolWindows& ShippedTools()
{
    ToolWindows* tools = WiredToolWindows(TestApp());
    // A test that wired nothing has no tool windows: it reads empty owners.
    static ToolWindows none;
    if (!tools)
        ADD_FAILURE() << "no editor wiring installed";
    return tools ? *tools : none;
}
