/*
 * Reads and changes a program's parameter block and fills it from packed dumps. Access to the
 * bytes goes through Block, which throws when there is none; ByteAt adds a range check, while
 * Slice just returns less. A block can be shared by several programs, so it matters whether a
 * setter writes into it or puts a new one in place. Loading a dump skips the header, unpacks the
 * rest and always makes a new block.
 */
#include "model/Program.h"
#include "model/ModelProfile.h"
#include "model/InstrumentModel.h"
#include "base/RuntimeErrors.h"
#include "model/SysexPacking.h"
#include <algorithm>
#include <cctype>

namespace {

// Gives fewer bytes than asked for, or none, when the source ends early, so a caller cannot count
// on the full length.
Bytes Slice(const Bytes& b, size_t from, size_t count)
{
    if (from >= b.size())
        return {};
    return Bytes(b.begin() + from, b.begin() + std::min(b.size(), from + count));
}
}

const Bytes& Program::Block(const char* operation) const
{
    if (!data_)
        throw NilObjectException(std::string("Program::") + operation + ": no parameter block");
    return *data_;
}

Bytes& Program::Block(const char* operation)
{
    if (!data_)
        throw NilObjectException(std::string("Program::") + operation + ": no parameter block");
    return *data_;
}

int Program::ByteAt(int offset, const char* operation) const
{
    const Bytes& b = Block(operation);
    if (offset < 0 || size_t(offset) >= b.size())
        throw OutOfBoundsException(std::string("Program::") + operation + ": offset "
                                   + std::to_string(offset) + " outside a block of "
                                   + std::to_string(b.size()) + " bytes");
    return b[size_t(offset)];
}

std::string Program::Name() const
{
    return ToString(Slice(Block("Name"), OffName, NameLength));
}

std::string Program::TrimName() const
{
    std::string n = Name();
    // Takes an unsigned char because isspace is undefined for negative values, which name bytes
    // above 127 could otherwise become.
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(n.begin(), n.end(), space);
    auto last = std::find_if_not(n.rbegin(), n.rend(), space).base();
    // In an all-blank name the forward search stops at the end and the backward one at the
    // beginning, so first is not below last and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}

void Program::SetName(const std::string& name)
{
    Bytes& b = Block("SetName");
    // The name needs 184 + 16 = 200 bytes; checking before the loop leaves a shorter block
    // unchanged.
    if (b.size() < size_t(OffName) + size_t(NameLength))
        throw OutOfBoundsException("Program::SetName: block too short for a name");
    // The added blanks give the loop its 16 characters even for an empty name; a longer name is
    // cut there.
    std::string padded = name + std::string(20, ' ');
    for (int i = 0; i < NameLength; ++i)
        b[size_t(OffName) + size_t(i)] = uint8_t(padded[size_t(i)]);
}

int Program::Cat() const
{
    const Bytes& b = Block("Cat");
    return b.size() > size_t(OffCategory) ? b[OffCategory] : 0;
}

// Assembles a new block from bytes 0..116, the new category and the bytes from 118 on, so programs
// sharing the old block keep their category. For a whole program that is 117 + 1 + 138 = 256
// bytes.
void Program::SetCat(int category)
{
    const Bytes& old = Block("SetCat");
    auto fresh = std::make_shared<Bytes>();
    fresh->reserve(std::max<size_t>(old.size(), OffCategory + 1));
    fresh->insert(fresh->end(), old.begin(), old.begin() + std::min<size_t>(old.size(), OffCategory));
    fresh->push_back(uint8_t(category));
    if (old.size() > size_t(OffCategory) + 1)
        fresh->insert(fresh->end(), old.begin() + OffCategory + 1, old.end());
    data_ = fresh;
}

// Covers the steps of all four tracks, bytes 120 to 183.
Bytes Program::Sequence1() const { return Slice(Block("Sequence1"), OffSteps, 64); }

int Program::BPM(const ModelProfile& model) const { return ByteAt(model.TempoByte, "BPM"); }

int Program::ClockDiv1() const
{
    const Bytes& b = Block("ClockDiv1");
    return b.size() > size_t(OffClockDiv1) ? b[OffClockDiv1] : 0;
}

int Program::ClockDiv2() const
{
    const Bytes& b = Block("ClockDiv2");
    return b.size() > 292 ? b[292] : 0;
}

Bytes Program::GetLayerA() const { return Slice(Block("GetLayerA"), 0, LayerLength); }

void Program::SetLayerA(const Bytes& layer)
{
    // Tested before the block is asked for, so a layer of the wrong length is ignored even when
    // the program has no block.
    if (layer.size() != size_t(LayerLength))
        return;
    Bytes& b = Block("SetLayerA");
    if (b.size() < size_t(LayerWritten))
        throw OutOfBoundsException("Program::SetLayerA: block too short for a layer");
    // The category, steps and name from byte 117 on stay the program's own, although the layer
    // carries them too.
    std::copy(layer.begin(), layer.begin() + LayerWritten, b.begin());
}

// Not const, because a program without a block is given an empty one here; afterwards Block no
// longer throws for it.
bool Program::IsWhole()
{
    if (!data_)
        data_ = std::make_shared<Bytes>();
    return data_->size() == size_t(Size);
}

Bytes Program::GetData() const { return Block("GetData"); }

void Program::Initialize(const InstrumentModel& model)
{
    const std::optional<Bytes> file = model.InitialProgramFile();
    // Without a file the program keeps the block it had.
    if (!file)
        return;
    data_ = std::make_shared<Bytes>(SysexPacking::UnPackData(Slice(*file, 5, SysexPacking::PackedSize)));
}

void Program::CopyFrom(const Program& source)
{
    if (!source.data_)
        throw NilObjectException("Program::CopyFrom: the source has no parameter block");
    // Copies the bytes themselves, so later writes in place to one program do not show in the
    // other.
    data_ = std::make_shared<Bytes>(*source.data_);
}

void Program::SetData(const Bytes& bytes) { data_ = std::make_shared<Bytes>(bytes); }

bool Program::ArpOn(const ModelProfile& model) const { return ByteAt(model.ArpModeByte, "Arp_ON") > 0; }

void Program::SetSyxdata(const Bytes& message)
{
    // The two lengths differ by the header: UnPackR skips 6 bytes and UnPackE 4.
    if (message.size() == 300)
        UnPackR(message);
    else if (message.size() == 298)
        UnPackE(message);
}

void Program::UnPackR(const Bytes& message)
{
    data_ = std::make_shared<Bytes>(SysexPacking::UnPackData(Slice(message, 6, SysexPacking::PackedSize)));
}

void Program::UnPackE(const Bytes& message)
{
    data_ = std::make_shared<Bytes>(SysexPacking::UnPackData(Slice(message, 4, SysexPacking::PackedSize)));
}

void Program::UnPackRIncomplete(const Bytes& message)
{
    // The packed bytes that a cut-off dump lacks read as zero.
    Bytes padded = message;
    // Zeros are added whatever the length; UnPackR takes only the packed part from byte 6 on, so
    // surplus ones are dropped.
    padded.resize(message.size() + 298, 0);
    UnPackR(padded);
}
