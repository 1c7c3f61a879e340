#pragma once
#include "app/view/ShippedAppParts.h"
#include "support/TestMidiRoutes.h"

// The shipped parts with what they hand the connections routed through the tests' routes: to
// the windows unless a test points them elsewhere (the question box never to a modal box).
class TestShippedParts final : public ShippedAppParts {
public:
    TestShippedParts()
    {
        TestInputs().program = &ShippedAppParts::InputTargets();
        TestHost().program = &ShippedAppParts::MidiHost();
        TestLogViews().program = &ShippedAppParts::TrafficLogWindow();
        ResetTestRoutes();
    }
    MidiInputTargets& InputTargets() override { return TestInputs(); }
    MidiHostServices& MidiHost() override { return TestHost(); }
    TrafficLogView& TrafficLogWindow() override { return TestLogViews(); }
};
