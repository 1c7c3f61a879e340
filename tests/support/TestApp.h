#pragma once

#include "base/SteadyTickClock.h"
#include <optional>

class App;

// The system's clock, or the time a test holds it at.
class TestTickClock final : public TickClock {
public:
    std::optional<int64_t> Held;
    int64_t Now() override { return Held ? *Held : steady_.Now(); }

private:
    SteadyTickClock steady_;
};

// The application the program's main made (a test program's, the benchmarks' or a fuzz
// target's): the one every test works on and hands to the parts it wires.
App& TestApp();
// The main hands it over once it is made; null when it is gone.
void SetTestApp(App* app);
// The clock the main makes the application with: the system's, until a test holds it.
TestTickClock& TestClock();
