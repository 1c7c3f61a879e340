#pragma once
#include <string>

// The offscreen screen the tests and benchmarks see: 1600 x 1000 (room for every window at its
// designed size, as on the end-to-end tests' display), or ZOR_TEST_SCREEN=<width>x<height> (the
// small screen's runs). Made before the application: Qt reads it from a file when the
// application starts; the file goes with this object. Does nothing off the offscreen platform.
class TestScreen {
public:
    TestScreen();
    ~TestScreen();
    TestScreen(const TestScreen&) = delete;
    TestScreen& operator=(const TestScreen&) = delete;

private:
    std::string file_;
};
