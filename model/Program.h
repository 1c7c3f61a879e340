#pragma once
#include "base/Bytes.h"
#include <memory>
#include <string>

struct ModelProfile;

// One synthesizer program: 256 unpacked parameter bytes, indexed by parameter index.
// Row drawing and drag pictures live with the drawn controls (they need a painter).
//
// Data is shared by assignment: SetName, SetLayerA and single-byte writes change the block in
// place (every holder sees them); SetCat, SetData, CopyFrom, Initialize and the unpack operations
// put a new block in place. Operations that need a block raise NilObjectException when there is
// none, and OutOfBoundsException when the block is too short for the byte they address.
class InstrumentModel;

class Program {
public:
    // Offsets in Data (x4 and Keyboard layout; the Desktop's in brackets).
    static constexpr int Size = 256;
    static constexpr int OffClockDiv1 = 92;
    static constexpr int OffTempo = 101;      // [95]
    static constexpr int OffArpMode = 103;    // [97]
    static constexpr int OffCategory = 117;
    static constexpr int OffSteps = 120;      // 4 tracks x 16 steps
    static constexpr int OffName = 184;       // 16 bytes, blank padded
    static constexpr int NameLength = 16;
    static constexpr int LayerLength = 200;
    static constexpr int LayerWritten = 117;  // bytes 0..116 are taken back from a layer

    virtual ~Program() = default;

    // The block; none until one is given.
    const MemoryBlock& Data() const { return data_; }
    // Puts the block in place as it is, shared with whoever else holds it (null: none).
    void SetBlock(MemoryBlock block) { data_ = std::move(block); }

    std::string Name() const;
    void SetName(const std::string& name);
    int Cat() const;
    void SetCat(int category);
    Bytes Sequence1() const;
    // The tempo and the arpeggiator mode, where the model keeps them.
    int BPM(const ModelProfile& model) const;
    int ClockDiv1() const;
    int ClockDiv2() const;
    Bytes GetLayerA() const;
    void SetLayerA(const Bytes& block);
    // The program holds a whole dump's bytes (an absent block counts as an empty one).
    bool IsWhole();
    Bytes GetData() const;
    // The model's initial program; nothing when the model has none.
    void Initialize(const InstrumentModel& model);
    void CopyFrom(const Program& source);
    void SetData(const Bytes& block);
    bool ArpOn(const ModelProfile& model) const;
    bool IsUnison() const { return false; }
    std::string TrimName() const;
    // Fills Data from a 300-byte program dump or a 298-byte edit-buffer dump; other lengths are ignored.
    void SetSyxdata(const Bytes& message);
    void UnPackR(const Bytes& message);
    void UnPackE(const Bytes& message);
    void UnPackRIncomplete(const Bytes& block);

private:
    MemoryBlock data_;
    const Bytes& Block(const char* operation) const;
    Bytes& Block(const char* operation);
    int ByteAt(int offset, const char* operation) const;
};

using ProgramRef = std::shared_ptr<Program>;
