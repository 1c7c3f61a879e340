#pragma once
#include "app/App.h"
#include "app/AppParts.h"
#include "app/view/AppView.h"
#include "app/view/ToolWindows.h"
#include "models/RerezA4Model.h"
#include "support/FreshSession.h"
#include "support/TestApp.h"
#include "support/TestShippedParts.h"
#include <gtest/gtest.h>
#include <stdexcept>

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

// A fresh session on model, and every session the test makes after it, wired as the editor
// wires its session; returns the wiring. What the test set on the session before is gone with it.
inline EditorWiring& WiredSession(std::shared_ptr<const InstrumentModel> model = std::make_shared<RerezA4Model>())
{
    TestShippedParts::Made()->WireSessions(true);
    FreshSession(std::move(model));
    return *TestShippedParts::Made()->Wired();
}

// Every session the test makes from now on wired as the editor wires its session.
inline void WireSessions() { TestShippedParts::Made()->WireSessions(true); }

// model, and every session the test makes from now on wired: for a fixture whose base makes
// its session.
inline std::shared_ptr<const InstrumentModel> Wired(std::shared_ptr<const InstrumentModel> model)
{
    TestShippedParts::Made()->WireSessions(true);
    return model;
}

// The wiring of the test's session (WiredSession()).
inline EditorWiring& CurrentWiring()
{
    EditorWiring* wiring = TestShippedParts::Made()->Wired();
    if (!wiring)
        throw std::logic_error("the test's session is not wired");
    return *wiring;
}

// The editor's start-up on the test's wired session (WiredSession()); returns its first window,
// null when another editor holds the files. The watch on unseen windows it leaves is kept
// until the wiring goes.
inline QWidget* StartWiredEditor() { return AppView::Start(TestApp(), CurrentWiring(), TestShippedParts::Made()->Sight); }
