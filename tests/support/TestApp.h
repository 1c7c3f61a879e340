#pragma once

class App;

// The application the program's main made (a test program's, the benchmarks' or a fuzz
// target's): the one every test works on and hands to the parts it wires.
App& TestApp();
// The main hands it over once it is made; null when it is gone.
void SetTestApp(App* app);
