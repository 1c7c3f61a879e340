/*
 * Maps MIDI channels to captions and menu tags, and turns a menu answer back into a channel.
 */
#include "midi/ChannelSelector.h"

std::string ChannelSelector::ChannelText(int channel)
{
    return channel == 0 ? std::string("All Channels") : "Channel " + std::to_string(channel);
}

std::vector<ChannelSelector::MenuItem> ChannelSelector::MenuItems()
{
    std::vector<MenuItem> items;
    for (int c = 0; c <= 16; ++c)
        items.push_back({ChannelText(c), TagBase + c});
    return items;
}

void ChannelSelector::SetChannel(int channel)
{
    Cap = ChannelText(channel);
    emit Redraw();
}

void ChannelSelector::MenuChosen(int tag)
{
    if (tag < 0)
        return;
    const int channel = tag - TagBase;
    // Tag 103 gives channel 3; tag 50 gives -50 and is dropped without a signal.
    if (channel < 0 || channel > 16)
        return;
    emit Changed(channel);
    SetChannel(channel);
}
