/*
 * Turns raw bytes, in chunks of whatever size, into whole messages for the sink. Unfinished bytes
 * wait in pending_ between calls, so a message may be split across Feed calls. Real-time bytes are
 * tested first, then SysEx framing, then ordinary status and data bytes; that order lets a clock
 * byte pass through without disturbing the message being gathered.
 */
#include "platform/MidiStreamSplitter.h"

namespace platform {

int MidiStreamSplitter::MessageLength(uint8_t status)
{
    if (status >= 0x80 && status <= 0xBF)
        return 3;
    if (status >= 0xC0 && status <= 0xDF)
        return 2;
    if (status >= 0xE0 && status <= 0xEF)
        return 3;
    switch (status) {
    case 0xF1: case 0xF3: return 2;
    case 0xF2: return 3;
    case 0xF6: return 1;
    default: break;
    }
    if (status >= 0xF8)
        return 1;
    return 0;
}

void MidiStreamSplitter::Reset()
{
    pending_.clear();
    inSysex_ = false;
    dropping_ = false;
    running_ = 0;
}

void MidiStreamSplitter::Feed(const Bytes& bytes) { Feed(bytes.data(), bytes.size()); }

void MidiStreamSplitter::Feed(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        if (b >= 0xF8) { // real time: goes out at once, even inside a SysEx
            emit_(Bytes{b});
            continue;
        }
        if (b == 0xF0) {
            if (inSysex_ && !dropping_ && !pending_.empty())
                emit_(pending_); // an unterminated message goes out as it stands
            pending_.assign(1, b);
            inSysex_ = true;
            dropping_ = false;
            running_ = 0;
            continue;
        }
        if (b == 0xF7) {
            if (inSysex_) {
                pending_.push_back(b);
                if (!dropping_)
                    emit_(pending_);
                pending_.clear();
                inSysex_ = false;
                dropping_ = false;
            }
            continue;
        }
        if (inSysex_) {
            if (b < 0x80) {
                if (dropping_)
                    continue;
                // With pending_ at MaxSysex - 1 bytes only the F7 still fits, so one more data
                // byte discards the whole message.
                if (pending_.size() + 1 >= MaxSysex) { // room left for the F7
                    pending_.clear();
                    dropping_ = true;
                    continue;
                }
                pending_.push_back(b);
                continue;
            }
            // A status byte ends a SysEx that lost its F7.
            if (!dropping_)
                emit_(pending_);
            // No continue here: the status byte that ended the SysEx goes on to start its own
            // message below.
            pending_.clear();
            inSysex_ = false;
            dropping_ = false;
        }
        if (b >= 0x80) {
            const int len = MessageLength(b);
            pending_.assign(1, b);
            // Channel status bytes are remembered for running status; F1 to F6 cancel it.
            running_ = (b < 0xF0) ? b : 0;
            if (len == 1) {
                emit_(pending_);
                pending_.clear();
            }
            continue;
        }
        // Data byte.
        if (pending_.empty()) {
            if (!running_)
                continue; // stray data byte
            // Running status: after 90 3C 40, the bytes 3E 40 have 90 put back in front and go out
            // as 90 3E 40.
            pending_.push_back(running_);
        }
        pending_.push_back(b);
        if (static_cast<int>(pending_.size()) >= MessageLength(pending_[0])) {
            emit_(pending_);
            pending_.clear();
        }
    }
}

} // namespace platform
