/*
 * Keeps an unowned pointer to the application; asking for it while null throws instead of
 * dereferencing it.
 */
#include "support/TestApp.h"
#include <stdexcept>

namespace {
App* made = nullptr;
}

App& TestApp()
{
    if (!made)
        throw std::logic_error("the main made no application");
    return *made;
}

void SetTestApp(App* app) { made = app; }

TestTickClock& TestClock()
{
    static TestTickClock clock;
    return clock;
}
