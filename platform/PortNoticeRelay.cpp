#include "platform/PortNoticeRelay.h"

namespace platform {

// A notice travels as one packet: the appeared flag, then the name.
PortNoticeRelay::PortNoticeRelay(PortNotice notice)
    : notice_(std::move(notice)), relay_([this](const Bytes& packet) {
          if (packet.empty() || !notice_)
              return;
          notice_(PortChange{std::string(packet.begin() + 1, packet.end()), packet[0] != 0});
      })
{
}

void PortNoticeRelay::Post(const std::string& name, bool appeared)
{
    Bytes packet;
    packet.reserve(name.size() + 1);
    packet.push_back(appeared ? 1 : 0);
    packet.insert(packet.end(), name.begin(), name.end());
    relay_.Post(std::move(packet));
}

} // namespace platform
