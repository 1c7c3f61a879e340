/*
 * Keeps a push button's caption and held state, asks the view to repaint when they change, and
 * reports a click on release.
 */
#include "midi/MSButton.h"

std::optional<std::pair<const char*, const char*>> MSButton::Pieces(int style)
{
    if (style == 16)
        return std::make_pair("msButtSlvL.png", "msButtSlvR.png");
    if (style == 18)
        return std::make_pair("msButtSlvL18.png", "msButtSlvR18.png");
    return std::nullopt;
}

int MSButton::CaptionX(int W, double w)
{
    // W = 100 and w = 33 give 33.5, cut to 33.
    return static_cast<int>((W - w) / 2);
}

void MSButton::ReDraw()
{
    if (redraw_)
        redraw_();
}

void MSButton::Open()
{
    foreColor_ = 0x000000;
    topOffset_ = 0;
    down_ = false;
}

void MSButton::SetCaption(const std::string& text)
{
    caption_ = text;
    ReDraw();
}

void MSButton::MouseDown()
{
    down_ = true;
    ReDraw();
}

void MSButton::MouseUp(double x, double y, double w, double h)
{
    down_ = false;
    ReDraw();
    // The button is already up when changed_ runs; a release outside raises nothing.
    if (x > 0 && x <= w && y >= 0 && y <= h && changed_)
        changed_();
}
