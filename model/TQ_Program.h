#pragma once
#include "model/Bytes.h"
#include <memory>
#include <string>

// One synthesizer program: 256 unpacked parameter bytes, indexed by parameter index.
// Row drawing and drag pictures live with the drawn controls (they need a painter).
class TQ_Program {
public:
    MemoryBlock Data; // none until a block is given

    virtual ~TQ_Program() = default;

    std::string Name() const;
    void SetName(const std::string& name);
    int Cat() const;
    void SetCat(int category);
    std::string Category() const;
    Bytes Sequence1() const;
    Bytes Sequence2() const;
    int BPM() const;
    int ClockDiv1() const;
    int ClockDiv2() const;
    Bytes GetLayerA() const;
    void SetLayerA(const Bytes& block);
    bool OK();
    Bytes GetData() const;
    void INITIALIZE();
    void CopyFrom(const TQ_Program& source);
    void Display(bool flag);
    void SetData(const Bytes& block);
    bool Arp_ON() const;
    bool is_Unison() const { return false; }
    std::string trimName() const;
    void sendEdit();
    void SetSyxdata(const Bytes& message);
    Bytes Transmit(int bank, int program);
    void UnPackR(const Bytes& message);
    void UnPackE(const Bytes& message);
    void UnPackR_incomplete(const Bytes& block);
};

using TQ_ProgramRef = std::shared_ptr<TQ_Program>;
