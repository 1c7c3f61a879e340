#pragma once
#include <QtCore/QObject>
#include <cstdint>
#include <string>
#include <vector>

// The drawn tool-bar button of the bank window and its panels: a silver skin with a
// one-line caption, a normal, an on and a pressed look, and an optional drop-down menu.
// This is its behaviour; ToolBarButtonView renders the look into an off-screen picture, paints
// that picture and feeds the mouse in. Every Event_ call can be made directly.
//
// Owners configure it on OpenMe with SetMe (caption, command code -1, style 0) and
// SetCaption, switch the on look with SetValue, and act on Changed (a press released
// inside). A button given items with AddMenuItem shows them as a menu below itself at a
// press instead, raises MenuStatus first (the owner may change the items there) and
// reports the chosen item with PopMenu (0 for the first added); it then never raises Changed.
class ToolBarButton : public QObject {
    Q_OBJECT
public:
    struct MenuItem {
        std::string Text;
        int64_t Tag = 0;
        bool Checked = false;
    };
    // What the button asks of the widget that shows it.
    class Widget {
    public:
        virtual ~Widget() = default;
        // A fresh off-screen picture at the current size.
        virtual void NewPicture() = 0;
        // Renders CurrentLook into the off-screen picture.
        virtual void Render() = 0;
        virtual void Invalidate(bool erase) = 0;
        virtual void Place(int64_t left, int64_t top, int64_t width, int64_t height) = 0;
        // Shows the menu with its top-left corner below the button (x, y: the press) and waits;
        // answers the chosen item's Tag, 0 when dismissed.
        virtual int64_t ShowMenu(const std::vector<MenuItem>& items, int64_t x, int64_t y) = 0;
    };

    // widget: the one that shows the button, which outlives it.
    explicit ToolBarButton(Widget& widget);

    // ---- State, set by SetMe, SetCaption, SetValue, SetBounds and the events ----
    int64_t CommandFlag() const { return commandFlag_; } // kept for the owner; the button does not act on it
    uint32_t UpFrame() const { return upFrame_; }       // not drawn
    uint32_t BackColor() const { return backColor_; }   // not drawn
    int64_t FontSize() const { return fontSize_; }      // points; also the distance from TopOffset to the baseline
    int64_t TopOffset() const { return topOffset_; }
    int64_t Justific() const { return justific_; }      // 0: caption at x 0; else centred
    bool Value() const { return value_; }               // on
    const std::string& Caption() const { return caption_; }
    bool Down() const { return down_; }                 // pressed, from a press on a button without items to its release
    int64_t Left() const { return left_; }
    int64_t Top() const { return top_; }
    int64_t Width() const { return width_; }
    int64_t Height() const { return height_; }
    int64_t MenuItemsCount() const { return menuItemsCount_; } // items added with AddMenuItem
    // The widget's size, kept in step by the view without placing it again.
    void SetSize(int64_t width, int64_t height)
    {
        width_ = width;
        height_ = height;
    }
    void SetJustific(int64_t justification, int64_t fontSize, int64_t leftOff, int64_t topOff);

    // ---- Events from the widget ----
    void EventOpen();
    bool EventMouseDown(int64_t x, int64_t y);
    void EventMouseUp(int64_t x, int64_t y);

    // ---- Operations ----
    void SetCaption(const std::string& text);
    void PaintPicture(bool redraw);
    void SetValue(bool on);
    void SetBounds(int64_t left, int64_t top, int64_t width, int64_t height);
    void SetMe(const std::string& caption, int64_t commandCode, int64_t style);
    void Clicked();
    void AddMenuItem(const std::string& text, bool check, bool unused = false);
    void ReDraw(bool erase);

    // How the button looks now.
    struct Look {
        static constexpr int Lighten = 15;   // the skin is always brightened by this
        bool Darkened = false;               // then darkened by 30
        bool Bold = false;
        uint32_t CaptionColour = 0;
        bool Centred = false;
        int64_t Baseline = 0;                // TopOffset + FontSize
        int64_t FontSize = 0;
    };
    Look CurrentLook() const;
    static constexpr int Darken = -30;
    static constexpr int RightPieceAt = 10;  // the right skin end sits this far from the right edge

signals:
    // ---- Events to the owner ----
    void OpenMe();
    void Changed();
    void PopMenu(int64_t item);
    void MenuStatus();

private:
    Widget& widget_;
    int64_t style_ = 0;
    int64_t commandFlag_ = 0;
    uint32_t upFrame_ = 0, dnFrame_ = 0, backColor_ = 0, backColorDn_ = 0;
    uint32_t foreColor_ = 0; // caption colour in the normal look and pressed while off
    int64_t fontSize_ = 0;
    int64_t leftOffset_ = 0; // not drawn
    int64_t topOffset_ = 0;
    int64_t justific_ = 0;
    bool value_ = false;
    std::string caption_;
    bool down_ = false;
    // Items: the k-th added is at index k; index 0 is never shown.
    std::vector<std::string> menuTexts_{std::string()};
    int64_t menuItemsCount_ = 0;
    std::vector<bool> menuChecks_{false};
    int64_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    void PopUpMenu(int64_t x, int64_t y);
};
