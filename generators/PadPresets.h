#pragma once
#include "base/Bytes.h"
#include "generators/GeneratorEngine.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The XY pad's named presets: five factory presets, then every pad record loaded into the
// pad. A preset names the generator entry (index into Engine's entry list, -1 none) that each
// axis slot drives. Only the current preset leaves the list, as a 100-byte pad record.
class GeneratorServices;

class PadPresets {
public:
    static constexpr size_t RecordSize = 100;

    explicit PadPresets(GeneratorServices& links);

    int64_t FactorySize() const { return factorySize_; } // index of the last factory preset
    // Gives the entry numbers their meaning.
    GeneratorEngine& Engine() const { return *engine_; }

    void AddPreset(const std::string& name, int64_t xa, int64_t xb, int64_t ya, int64_t yb);
    int64_t Size() const;                   // index of the last preset
    void Factory();
    // The preset menu at the mouse; the chosen index, -1 when dismissed.
    int64_t SelectPreset(int64_t x, int64_t y);
    Bytes PadCollect() const;
    void PadAdd(const Bytes& record);
    // Parameter byte behind each slot of the current preset; negative when it drives nothing.
    int64_t ParPadXa() const { return ParOf(xa_[CurrentIndex()]); }
    int64_t ParPadXb() const { return ParOf(xb_[CurrentIndex()]); }
    int64_t ParPadYa() const { return ParOf(ya_[CurrentIndex()]); }
    int64_t ParPadYb() const { return ParOf(yb_[CurrentIndex()]); }
    std::string GetPadName() const { return name_[CurrentIndex()]; }
    void SetPadXa(int64_t e) { xa_[CurrentIndex()] = e; }
    void SetPadXb(int64_t e) { xb_[CurrentIndex()] = e; }
    void SetPadYa(int64_t e) { ya_[CurrentIndex()] = e; }
    void SetPadYb(int64_t e) { yb_[CurrentIndex()] = e; }
    void SetCurPad(int64_t n) { currentPad_ = n; }
    int64_t GetCurPad() const { return currentPad_; }
    int64_t GetPadXa() const { return xa_[CurrentIndex()]; }
    int64_t GetPadXb() const { return xb_[CurrentIndex()]; }
    int64_t GetPadYa() const { return ya_[CurrentIndex()]; }
    int64_t GetPadYb() const { return yb_[CurrentIndex()]; }

private:
    int64_t factorySize_ = 0;
    std::unique_ptr<GeneratorEngine> engine_;
    GeneratorServices& links_;
    std::vector<std::string> name_;
    std::vector<int64_t> xa_, xb_, ya_, yb_;
    int64_t currentPad_ = 0;

    // Callers keep Cur_Pad in range; clamped here so a stray index cannot read past the lists.
    size_t CurrentIndex() const;
    int64_t ParOf(int64_t entry) const;
};
