#pragma once
#include <QtCore/QObject>
#include <string>
#include <vector>

// A MIDI channel selector: shows a caption, offers "All Channels" and the
// channels 1 to 16 in a pop-up menu. Channels are 0 (all) to 16; the menu
// carries them as tags, channel + 100. The owner keeps the value.
class ChannelSelector : public QObject {
    Q_OBJECT
public:
    static constexpr int Width = 110;
    static constexpr int Height = 18;
    static constexpr int TagBase = 100;

    std::string Cap;

    struct MenuItem {
        std::string Text;
        int Tag;
    };
    // The 17 items of the pop-up menu, in order.
    static std::vector<MenuItem> MenuItems();
    static std::string ChannelText(int channel);

    // Shows the channel (no range check); raises nothing.
    void SetChannel(int channel);
    // The user's menu answer: a tag, or below 0 when the menu was dismissed.
    // Raises Changed before the caption follows the choice.
    void MenuChosen(int tag);

signals:
    void Changed(int channel);
    // The caption is to be drawn again.
    void Redraw();
};
