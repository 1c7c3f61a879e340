/*
 * Builds the value menus as trees of MenuItem without showing them. Each builder starts from Root,
 * adds entries whose tag is the value they stand for, and returns the tree by value. Texts come
 * largely from the caption functions, so menus and captions stay in step. A submenu is filled
 * completely before it is moved into the root, and must not be used after that.
 */
#include "model/ValueCaptions.h"
#include "model/ModelProfile.h"

#include "model/ParameterPathsState.h"

#include <initializer_list>

namespace ValueCaptions {

namespace {

MenuItem Entry(std::string text, int64_t tag) { return MenuItem{std::move(text), tag, {}, false}; }

// The tag -1 marks an item that stands for no value, and IsSubmenu keeps it a submenu even while
// it has no children.
MenuItem Submenu(std::string text) { return MenuItem{std::move(text), -1, {}, true}; }

MenuItem Root() { return MenuItem{{}, -1, {}, true}; }

// Both ends are included, and a range with last below first adds nothing. The tag is the value
// itself, not the position in the menu.
void AddRange(MenuItem& to, int64_t first, int64_t last, const std::function<std::string(int64_t)>& name)
{
    for (int64_t v = first; v <= last; ++v)
        to.Children.push_back(Entry(name(v), v));
}

}

MenuItem BuildParameterMenu(const ModelProfile& served, int64_t kind, int64_t highest)
{
    MenuItem menu = Root();
    // highest is included; a negative one gives an empty menu.
    for (int64_t i = 0; i <= highest; ++i) {
        std::string text = ValueText(served, kind, i);
        // Values without a name are left out, but the tag stays i, so the gaps do not shift the
        // values of later entries.
        if (text != Unnamed)
            menu.Children.push_back(Entry(std::move(text), i));
    }
    return menu;
}

MenuItem BuildClockMenu()
{
    MenuItem menu = Root();
    for (int64_t v = 0; v <= 3; ++v)
        menu.Children.push_back(Entry(MainParDes(999, v), v));
    return menu;
}

MenuItem BuildDestinationMenu(const ModelProfile& served, int64_t menuFlag)
{
    const auto name = [&served](int64_t v) { return DestinationCaption(served, v); };
    MenuItem menu = Root();
    menu.Children.push_back(Entry(name(0), 0));

    MenuItem osc = Submenu("OSC");
    AddRange(osc, 1, 8, name);
    // The sub oscillators have values far from the other oscillator entries, so they are added as
    // a second range.
    AddRange(osc, 45, 46, name);
    menu.Children.push_back(std::move(osc));

    AddRange(menu, 9, 13, name);

    MenuItem lfo = Submenu("LFO");
    AddRange(lfo, 14, 23, name);
    menu.Children.push_back(std::move(lfo));

    MenuItem env = Submenu("ENVELOPE");
    AddRange(env, 24, 39, name);
    menu.Children.push_back(std::move(env));

    AddRange(menu, 40, 43, name);

    // The last entries depend on the flag. Under 401 and 403 the slew entry has tag 48, as 47 is
    // the feedback gain; under 441 and 442 there are no feedback entries and slew takes 47. Any
    // other flag adds nothing.
    switch (menuFlag) {
    case 400:
    case 401:
    case 403:
        menu.Children.push_back(Entry("Feedback Amt", 44));
        menu.Children.push_back(Entry("Feedback Gain", 47));
        if (menuFlag == 401)
            menu.Children.push_back(Entry("Sequencer 1 Slew", 48));
        else if (menuFlag == 403)
            menu.Children.push_back(Entry("Sequencer 3 Slew", 48));
        break;
    case 441:
        menu.Children.push_back(Entry("Sequencer 1 Slew", 47));
        break;
    case 442:
        menu.Children.push_back(Entry("Sequencer 3 Slew", 47));
        break;
    default:
        break;
    }
    return menu;
}

MenuItem BuildAssignMenu()
{
    struct Range {
        int64_t First, Last;
    };
    struct Row {
        const char* SubmenuTitle; // nullptr: entries go on the root
        std::initializer_list<Range> Ranges;
    };
    // The order of the rows is the order in the menu. Together the ranges cover 0..110 and
    // 120..199 once each, and 111..119 get no entry.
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

    MenuItem menu = Root();
    for (const Row& row : rows) {
        // Rows without a title put their entries straight on the root, between the submenus.
        if (!row.SubmenuTitle) {
            for (const Range& r : row.Ranges)
                AddRange(menu, r.First, r.Last, ParameterNameCaption);
            continue;
        }
        MenuItem sub = Submenu(row.SubmenuTitle);
        for (const Range& r : row.Ranges)
            AddRange(sub, r.First, r.Last, ParameterNameCaption);
        menu.Children.push_back(std::move(sub));
    }
    return menu;
}

}
