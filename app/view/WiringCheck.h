#pragma once
#include <functional>
#include <string>
#include <vector>

class App;

// Every settable connection the start-up fills, named as in the sources. The start-up checks
// them once it has wired the editor: a connection nothing fills would make its feature do
// nothing without a word.
namespace WiringCheck {
struct Slot {
    const char* name;
    std::function<bool()> isSet;
};
// The slots as they stand for the application given.
std::vector<Slot> Slots(App& app);
// Names of the slots that must be filled and are empty, in list order.
std::vector<std::string> EmptySlots(App& app);
// The text the start-up stops with when some are empty.
std::string Message(const std::vector<std::string>& empty);
// Checks every slot. With empty ones it stops the run with Message() in debug builds and
// wherever ZOR_STRICT_WIRING is set (every test run); elsewhere it warns.
void Verify(App& app);
}
