/*
 * Keeps a button's state and tells its widget when to render and repaint. State changes go through
 * PaintPicture, which renders the look into the widget's picture and, if asked, invalidates it. A
 * press either opens the menu or marks the button down until the release, which raises Changed
 * when it falls inside. The owner configures the button while OpenMe is raised, before the first
 * picture is made.
 */
#include "controls/ToolBarButton.h"

#include <algorithm>

ToolBarButton::ToolBarButton(Widget& widget) : widget_(widget) {}

void ToolBarButton::EventOpen()
{
    // Reset before OpenMe, so that a SetValue made by the owner there lasts.
    value_ = false;
    down_ = false;
    emit OpenMe();
    // Replaces any picture that a SetCaption in OpenMe made before the control had its size.
    widget_.NewPicture();
    PaintPicture(false);
}

bool ToolBarButton::EventMouseDown(int64_t x, int64_t y)
{
    // With items the button never goes down. MenuStatus comes before PopUpMenu reads the lists, so
    // changes the owner makes in a direct handler show at once.
    if (menuItemsCount_ > 0) {
        emit MenuStatus();
        PopUpMenu(x, y);
        return false;
    }
    down_ = true;
    PaintPicture(true);
    return true;
}

void ToolBarButton::EventMouseUp(int64_t x, int64_t y)
{
    // The pressed look is cleared before Clicked, so handlers of Changed find Down() false.
    down_ = false;
    PaintPicture(true);
    // Column 0 is outside, while x equal to the width and y equal to the height still count as
    // inside.
    if (x >= 1 && x <= width_ && y >= 0 && y <= height_)
        Clicked();
}

void ToolBarButton::SetCaption(const std::string& text)
{
    caption_ = text;
    PaintPicture(true);
}

void ToolBarButton::PaintPicture(bool redraw)
{
    widget_.Render();
    if (redraw)
        ReDraw(false);
}

void ToolBarButton::SetValue(bool on)
{
    if (on == value_)
        return;
    value_ = on;
    PaintPicture(true);
    ReDraw(false);
}

void ToolBarButton::SetBounds(int64_t left, int64_t top, int64_t width, int64_t height)
{
    // Stored before Place, so the new size is already readable while the widget moves.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_.Place(left, top, width, height);
}

void ToolBarButton::SetMe(const std::string& caption, int64_t commandCode, int64_t style)
{
    caption_ = caption;
    commandFlag_ = commandCode;
    style_ = style;
    // Centred, 11 points, one pixel down: CurrentLook puts the baseline at 1 + 11 = 12.
    SetJustific(1, 11, 0, 1);
    backColor_ = 0x352E43;
    backColorDn_ = 0x202020;
    foreColor_ = 0x000000;
    upFrame_ = 0x2D8CBA;
    dnFrame_ = 0x000000;
}

void ToolBarButton::SetJustific(int64_t justification, int64_t fontSize, int64_t leftOff, int64_t topOff)
{
    justific_ = justification;
    fontSize_ = fontSize;
    leftOffset_ = leftOff;
    topOffset_ = topOff;
}

void ToolBarButton::Clicked()
{
    emit Changed();
}

void ToolBarButton::AddMenuItem(const std::string& text, bool check, bool)
{
    // Both lists start with a placeholder at index 0, so after each addition the count is also the
    // index of the newest item.
    menuTexts_.push_back(text);
    menuChecks_.push_back(check);
    ++menuItemsCount_;
}

void ToolBarButton::ReDraw(bool erase)
{
    widget_.Invalidate(erase);
}

ToolBarButton::Look ToolBarButton::CurrentLook() const
{
    Look look;
    look.Centred = justific_ != 0;
    look.Baseline = topOffset_ + fontSize_;
    look.FontSize = fontSize_;
    // Pressed is tested before on: a held button that is on keeps its light caption but loses the
    // bold.
    if (down_) {
        look.Darkened = true;
        look.CaptionColour = value_ ? 0xFBFBFB : foreColor_;
    } else if (value_) {
        look.Darkened = true;
        look.Bold = true;
        look.CaptionColour = 0xFBFBFB;
    } else {
        look.CaptionColour = foreColor_;
    }
    return look;
}

void ToolBarButton::PopUpMenu(int64_t x, int64_t y)
{
    // An owner's lists may have fallen out of step with the count; only items that exist show.
    const int64_t count = std::min<int64_t>(
        {menuItemsCount_, int64_t(menuTexts_.size()) - 1, int64_t(menuChecks_.size()) - 1});
    std::vector<MenuItem> items;
    for (int64_t k = 1; k <= count; ++k)
        items.push_back({menuTexts_[size_t(k)], k, menuChecks_[size_t(k)]});
    // Tags start at 1 so that 0 can mean dismissed; the first item has Tag 1 and is reported as 0.
    const int64_t chosen = widget_.ShowMenu(items, x, y);
    if (chosen > 0)
        emit PopMenu(chosen - 1);
}
