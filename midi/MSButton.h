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
    // style: the pieces drawn (see Pieces); changed: raised by a release inside.
    explicit MSButton(int style = 0, std::string caption = {}, std::function<void()> changed = {})
        : caption_(std::move(caption)), style_(style), changed_(std::move(changed))
    {
    }

    const std::string& Caption() const { return caption_; }
    int Style() const { return style_; }
    int FontSize() const { return fontSize_; }
    int TopOffset() const { return topOffset_; }
    uint32_t ForeColor() const { return foreColor_; }
    // Held: drawn darker.
    bool Down() const { return down_; }

    // Picture names of the left and right pieces for a style; none: nothing is drawn.
    static std::optional<std::pair<const char*, const char*>> Pieces(int style);
    // Caption x for a control W wide and a caption w wide (toward zero).
    static int CaptionX(int W, double w);
    static constexpr int RightPieceInset = 10;
    static constexpr int LightenBy = 15;
    static constexpr int DarkenBy = -30;

    // Open: resets the look whatever the layout set.
    void Open();
    void SetCaption(const std::string& text);
    void MouseDown();
    // Release at x, y in a control w by h.
    void MouseUp(double x, double y, double w, double h);

    // The look changed: the view repaints (none: nobody is told).
    void OnRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

private:
    std::string caption_;
    int style_;
    int fontSize_ = 12;
    int topOffset_ = 0;
    uint32_t foreColor_ = 0x000000;
    bool down_ = false;
    std::function<void()> changed_;
    std::function<void()> redraw_;
    void ReDraw();
};
