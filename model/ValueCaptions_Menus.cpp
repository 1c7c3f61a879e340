#include "model/ValueCaptions.h"

#include "model/ParameterPathsState.h"

#include <initializer_list>

namespace ValueCaptions {

std::function<int64_t(const MenuItem& root, int64_t offsetX)> PopupHook;

namespace {

MenuItem entry(std::string text, int64_t tag) { return MenuItem{std::move(text), tag, {}, false}; }

MenuItem submenu(std::string text) { return MenuItem{std::move(text), -1, {}, true}; }

MenuItem root() { return MenuItem{{}, -1, {}, true}; }

// Pops the menu up.
int64_t show(const MenuItem& menu, int64_t offsetX)
{
    if (!PopupHook)
        return -1;
    const int64_t chosen = PopupHook(menu, offsetX);
    return chosen < 0 ? -1 : chosen;
}

void addRange(MenuItem& to, int64_t first, int64_t last, const std::function<std::string(int64_t)>& name)
{
    for (int64_t v = first; v <= last; ++v)
        to.Children.push_back(entry(name(v), v));
}

}

MenuItem BuildParameterMenu(const EditSession& session, int64_t kind, int64_t highest)
{
    MenuItem menu = root();
    for (int64_t i = 0; i <= highest; ++i) {
        std::string text = SndValDes(session, kind, i);
        if (text != Unnamed)
            menu.Children.push_back(entry(std::move(text), i));
    }
    return menu;
}

MenuItem BuildClockMenu()
{
    MenuItem menu = root();
    for (int64_t v = 0; v <= 3; ++v)
        menu.Children.push_back(entry(MainParDes(999, v), v));
    return menu;
}

MenuItem BuildDestinationMenu(const EditSession& session, int64_t menuFlag)
{
    const auto name = [&session](int64_t v) { return SndParDes40(session, v); };
    MenuItem menu = root();
    menu.Children.push_back(entry(name(0), 0));

    MenuItem osc = submenu("OSC");
    addRange(osc, 1, 8, name);
    addRange(osc, 45, 46, name);
    menu.Children.push_back(std::move(osc));

    addRange(menu, 9, 13, name);

    MenuItem lfo = submenu("LFO");
    addRange(lfo, 14, 23, name);
    menu.Children.push_back(std::move(lfo));

    MenuItem env = submenu("ENVELOPE");
    addRange(env, 24, 39, name);
    menu.Children.push_back(std::move(env));

    addRange(menu, 40, 43, name);

    switch (menuFlag) {
    case 400:
    case 401:
    case 403:
        menu.Children.push_back(entry("Feedback Amt", 44));
        menu.Children.push_back(entry("Feedback Gain", 47));
        if (menuFlag == 401)
            menu.Children.push_back(entry("Sequencer 1 Slew", 48));
        else if (menuFlag == 403)
            menu.Children.push_back(entry("Sequencer 3 Slew", 48));
        break;
    case 441:
        menu.Children.push_back(entry("Sequencer 1 Slew", 47));
        break;
    case 442:
        menu.Children.push_back(entry("Sequencer 3 Slew", 47));
        break;
    default:
        break;
    }
    return menu;
}

MenuItem BuildAssignMenu()
{
    struct Range {
        int64_t first, last;
    };
    struct Row {
        const char* submenuTitle; // nullptr: entries go on the root
        std::initializer_list<Range> ranges;
    };
    const Row rows[] = {
        {"OSC", {{0, 14}, {16, 16}}},
        {"LOWPASS FILTER", {{20, 31}}},
        {"VCA", {{32, 39}}},
        {"LFO", {{42, 61}}},
        {"ENVELOPE 3", {{62, 70}}},
        {nullptr, {{15, 15}, {17, 19}, {40, 41}}},
        {"MODULATION", {{71, 84}}},
        {"CONTROLS", {{85, 95}}},
        {nullptr, {{96, 104}}},
        {"SEQUENCER MOD/CNTR ", {{105, 110}}},
        {"SEQ 1 STEPS", {{120, 135}}},
        {"SEQ 2 STEPS", {{136, 151}}},
        {"SEQ 3 STEPS", {{152, 167}}},
        {"SEQ 4 STEPS", {{168, 183}}},
        {"NAME CHAR", {{184, 199}}},
    };

    MenuItem menu = root();
    for (const Row& row : rows) {
        if (!row.submenuTitle) {
            for (const Range& r : row.ranges)
                addRange(menu, r.first, r.last, SndParDes105);
            continue;
        }
        MenuItem sub = submenu(row.submenuTitle);
        for (const Range& r : row.ranges)
            addRange(sub, r.first, r.last, SndParDes105);
        menu.Children.push_back(std::move(sub));
    }
    return menu;
}

int64_t ParameterMenus(const EditSession& session, int64_t offsetX, int64_t, int64_t kind, int64_t highest)
{
    return show(BuildParameterMenu(session, kind, highest), offsetX);
}

int64_t ClockMenu(int64_t offsetX, int64_t)
{
    return show(BuildClockMenu(), offsetX);
}

int64_t DestinationMenu(const EditSession& session, int64_t menuFlag, int64_t offsetX, int64_t)
{
    return show(BuildDestinationMenu(session, menuFlag), offsetX);
}

int64_t AssignMenu(int64_t offsetX, int64_t)
{
    return show(BuildAssignMenu(), offsetX);
}

}
