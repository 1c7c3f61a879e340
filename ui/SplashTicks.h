#pragma once

// The splash window's tick counter. The timer ticks every 400 ms from the opening; the
// second tick makes the hidden menu window and the sixth (2400 ms) opens the editor.
class SplashTicks {
public:
    enum class Action { None, CreateMenus, ShowEditor };
    static constexpr int PeriodMs = 400;

    // One tick: counts and says what to do now.
    Action Tick();

    int Ticks = 0;
};
