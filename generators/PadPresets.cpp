/*
 * Holds a pad preset as one index across five parallel lists, a name and four entry numbers, and
 * turns the current preset into a fixed-size byte record or appends one read from such a record.
 * The constructor runs Factory, so the lists hold presets from the start, and CurrentIndex relies
 * on that when it clamps. AddPreset is what grows the lists, one element on each, which keeps them
 * equal in length.
 */
#include "generators/PadPresets.h"
#include "generators/GeneratorServices.h"
#include "model/ValueCaptions.h"

namespace {
constexpr size_t NameBytes = 60;
constexpr size_t XAAt = 60, YAAt = 70, XBAt = 80, YBAt = 90;
constexpr int64_t LargestEntry = 10000;

// High byte first: 300 is stored as 01 2C. -1 has its own pattern, FF FF.
void PutEntry(Bytes& b, size_t at, int64_t v)
{
    if (v == -1) {
        b[at] = 0xFF;
        b[at + 1] = 0xFF;
        return;
    }
    b[at] = uint8_t((v / 256) & 0xFF);
    b[at + 1] = uint8_t(v % 256);
}

// FF FF reads as 65535, above LargestEntry, and so comes back as -1, as does any other value over
// 10000.
int64_t GetEntry(const Bytes& b, size_t at)
{
    const int64_t v = int64_t(b[at]) * 256 + b[at + 1];
    return v > LargestEntry ? -1 : v;
}
}

PadPresets::PadPresets(GeneratorServices& links)
    : engine_(std::make_unique<GeneratorEngine>(links)), links_(links)
{
    Factory();
}

void PadPresets::AddPreset(const std::string& name, int64_t xa, int64_t xb, int64_t ya, int64_t yb)
{
    name_.push_back(name);
    xa_.push_back(xa);
    xb_.push_back(xb);
    ya_.push_back(ya);
    yb_.push_back(yb);
}

int64_t PadPresets::Size() const { return int64_t(name_.size()) - 1; }

void PadPresets::Factory()
{
    AddPreset("VCO 1-2 Shaping", 2, 13, 7, 8);
    AddPreset("LPF Feedback", 15, 20, 16, -1);
    AddPreset("Amp Envelope", 33, 34, 36, 30);
    AddPreset("LFO 1 + 2", 46, 51, 48, 53);
    AddPreset("LFO 3 + 4", 56, 61, 58, 64);
    // Size is the last index, not a count: 4 after these five presets.
    factorySize_ = Size();
}

int64_t PadPresets::SelectPreset(int64_t, int64_t)
{
    ValueCaptions::MenuItem root;
    root.IsSubmenu = true;
    for (int64_t i = 0; i <= Size(); ++i)
        root.Children.push_back({name_[size_t(i)], i, {}, false});
    const std::optional<int64_t> chosen = links_.PopupEntryMenu(root);
    return chosen ? *chosen : -1;
}

Bytes PadPresets::PadCollect() const
{
    Bytes b(RecordSize, 0);
    const std::string& name = name_[CurrentIndex()];
    for (size_t i = 0; i < name.size() && i < NameBytes; ++i)
        b[i] = uint8_t(name[i]);
    PutEntry(b, XAAt, xa_[CurrentIndex()]);
    PutEntry(b, YAAt, ya_[CurrentIndex()]);
    PutEntry(b, XBAt, xb_[CurrentIndex()]);
    PutEntry(b, YBAt, yb_[CurrentIndex()]);
    return b;
}

void PadPresets::PadAdd(const Bytes& record)
{
    if (record.size() < RecordSize)
        return;
    // Zero padding is stripped from the end; a name that fills all 60 bytes has no terminator.
    size_t len = NameBytes;
    while (len > 0 && record[len - 1] == 0)
        --len;
    AddPreset(std::string(record.begin(), record.begin() + std::ptrdiff_t(len)), GetEntry(record, XAAt),
              GetEntry(record, XBAt), GetEntry(record, YAAt), GetEntry(record, YBAt));
    // The preset just loaded becomes the current one.
    currentPad_ = Size();
}

size_t PadPresets::CurrentIndex() const
{
    if (currentPad_ < 0)
        return 0;
    return currentPad_ > Size() ? size_t(Size()) : size_t(currentPad_);
}

int64_t PadPresets::ParOf(int64_t entry) const
{
    // A negative entry passes through unchanged; one past the engine's list becomes -1.
    if (entry < 0)
        return entry;
    if (entry >= int64_t(engine_->EntryParameter().size()))
        return -1;
    return engine_->EntryParameter()[size_t(entry)];
}
