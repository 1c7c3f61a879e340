#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

// A push button drawn from a left piece and a right end piece with a centred
// caption. Drawn darker while held; a release inside raises Changed.
class MSButton {
public:
    std::string Caption;
    int Style = 0;
    int FontSize = 12;
    int TopOffset = 0;
    uint32_t ForeColor = 0x000000;
    bool Down = false;
    int CommandFlag = 0;

    // Picture names of the left and right pieces for a style; none: nothing is drawn.
    static std::optional<std::pair<const char*, const char*>> Pieces(int style);
    // Caption x for a control W wide and a caption w wide (toward zero).
    static int CaptionX(int W, double w);
    static constexpr int RightPieceInset = 10;
    static constexpr int LightenBy = 15;
    static constexpr int DarkenBy = -30;

    // Open: resets the look whatever the layout set, then raises OpenMe.
    void Open();
    void SetCaption(const std::string& text);
    void MouseDown();
    // Release at x, y in a control w by h.
    void MouseUp(double x, double y, double w, double h);

    std::function<void()> OpenMe;
    std::function<void()> Changed;
    std::function<void()> Redraw;

private:
    void ReDraw();
};
