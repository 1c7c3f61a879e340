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
    return static_cast<int>((W - w) / 2);
}

void MSButton::ReDraw()
{
    if (Redraw)
        Redraw();
}

void MSButton::Open()
{
    ForeColor = 0x000000;
    TopOffset = 0;
    Down = false;
    if (OpenMe)
        OpenMe();
}

void MSButton::SetCaption(const std::string& text)
{
    Caption = text;
    ReDraw();
}

void MSButton::MouseDown()
{
    Down = true;
    ReDraw();
}

void MSButton::MouseUp(double x, double y, double w, double h)
{
    Down = false;
    ReDraw();
    if (x > 0 && x <= w && y >= 0 && y <= h && Changed)
        Changed();
}
