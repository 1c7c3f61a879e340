#include "controls/ToolBarButton.h"

#include <algorithm>

void ToolBarButton::EventOpen()
{
    Value = false;
    Down = false;
    if (OpenMe)
        OpenMe();
    // Replaces any picture that a SetCaption in OpenMe made before the control had its size.
    if (NewPicture)
        NewPicture();
    PaintPicture(false);
}

bool ToolBarButton::EventMouseDown(int64_t x, int64_t y)
{
    if (MenuItemsCount > 0) {
        if (MenuStatus)
            MenuStatus();
        PopUpMenu(x, y);
        return false;
    }
    Down = true;
    PaintPicture(true);
    return true;
}

void ToolBarButton::EventMouseUp(int64_t x, int64_t y)
{
    Down = false;
    PaintPicture(true);
    if (x >= 1 && x <= Width && y >= 0 && y <= Height)
        Clicked();
}

void ToolBarButton::SetCaption(const std::string& text)
{
    Caption = text;
    PaintPicture(true);
}

void ToolBarButton::PaintPicture(bool redraw)
{
    if (Render)
        Render();
    if (redraw)
        ReDraw(false);
}

void ToolBarButton::SetValue(bool on)
{
    if (on == Value)
        return;
    Value = on;
    PaintPicture(true);
    ReDraw(false);
}

void ToolBarButton::SetBounds(int64_t left, int64_t top, int64_t width, int64_t height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    if (Place)
        Place(left, top, width, height);
}

void ToolBarButton::SetMe(const std::string& caption, int64_t commandCode, int64_t style)
{
    Caption = caption;
    CommandFlag = commandCode;
    style_ = style;
    SetJustific(1, 11, 0, 1);
    BackColor = 0x352E43;
    BackColorDn = 0x202020;
    ForeColor = 0x000000;
    UpFrame = 0x2D8CBA;
    DnFrame = 0x000000;
}

void ToolBarButton::SetJustific(int64_t justification, int64_t fontSize, int64_t leftOff, int64_t topOff)
{
    Justific = justification;
    FontSize = fontSize;
    LeftOffset = leftOff;
    TopOffset = topOff;
}

void ToolBarButton::Clicked()
{
    if (Changed)
        Changed();
}

void ToolBarButton::AddMenuItem(const std::string& text, bool check, bool)
{
    MenuTexts.push_back(text);
    MenuChecks.push_back(check);
    ++MenuItemsCount;
}

void ToolBarButton::ReDraw(bool erase)
{
    if (Invalidate)
        Invalidate(erase);
}

ToolBarButton::Look ToolBarButton::CurrentLook() const
{
    Look look;
    look.Centred = Justific != 0;
    look.Baseline = TopOffset + FontSize;
    look.FontSize = FontSize;
    if (Down) {
        look.Darkened = true;
        look.CaptionColour = Value ? 0xFBFBFB : ForeColor;
    } else if (Value) {
        look.Darkened = true;
        look.Bold = true;
        look.CaptionColour = 0xFBFBFB;
    } else {
        look.CaptionColour = ForeColor;
    }
    return look;
}

void ToolBarButton::PopUpMenu(int64_t x, int64_t y)
{
    // An owner's lists may have fallen out of step with the count; only items that exist show.
    const int64_t count = std::min<int64_t>(
        {MenuItemsCount, int64_t(MenuTexts.size()) - 1, int64_t(MenuChecks.size()) - 1});
    std::vector<MenuItem> items;
    for (int64_t k = 1; k <= count; ++k)
        items.push_back({MenuTexts[size_t(k)], k, MenuChecks[size_t(k)]});
    const int64_t chosen = ShowMenu ? ShowMenu(items, x, y) : 0;
    if (chosen > 0 && PopMenu)
        PopMenu(chosen - 1);
}
