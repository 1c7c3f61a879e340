#pragma once
#include "base/Bytes.h"
#include "generators/GeneratorEngine.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The XY pad's named presets: five factory presets, then every pad record loaded into the
// pad. A preset names the generator entry (index into GPC's entry list, -1 none) that each
// axis slot drives. Only the current preset leaves the list, as a 100-byte pad record.
class PadPresets {
public:
    static constexpr size_t RecordSize = 100;

    PadPresets();

    int64_t PST_Factory_Size = 0;           // index of the last factory preset
    std::unique_ptr<GeneratorEngine> GPC;   // gives the entry numbers their meaning

    void AddPreset(const std::string& name, int64_t xa, int64_t xb, int64_t ya, int64_t yb);
    int64_t Size() const;                   // index of the last preset
    void Factory();
    // The preset menu at the mouse; the chosen index, -1 when dismissed.
    int64_t Select_Preset(int64_t x, int64_t y);
    Bytes Pad_Collect() const;
    void Pad_Add(const Bytes& record);
    // Parameter byte behind each slot of the current preset; negative when it drives nothing.
    int64_t Par_Pad_XA() const { return parOf(xa_[cur()]); }
    int64_t Par_Pad_XB() const { return parOf(xb_[cur()]); }
    int64_t Par_Pad_YA() const { return parOf(ya_[cur()]); }
    int64_t Par_Pad_YB() const { return parOf(yb_[cur()]); }
    std::string get_Pad_Name() const { return name_[cur()]; }
    void set_Pad_XA(int64_t e) { xa_[cur()] = e; }
    void set_Pad_XB(int64_t e) { xb_[cur()] = e; }
    void set_Pad_YA(int64_t e) { ya_[cur()] = e; }
    void set_Pad_YB(int64_t e) { yb_[cur()] = e; }
    void set_CurPad(int64_t n) { Cur_Pad = n; }
    int64_t get_CurPad() const { return Cur_Pad; }
    int64_t get_Pad_XA() const { return xa_[cur()]; }
    int64_t get_Pad_XB() const { return xb_[cur()]; }
    int64_t get_Pad_YA() const { return ya_[cur()]; }
    int64_t get_Pad_YB() const { return yb_[cur()]; }

private:
    std::vector<std::string> name_;
    std::vector<int64_t> xa_, xb_, ya_, yb_;
    int64_t Cur_Pad = 0;

    // Callers keep Cur_Pad in range; clamped here so a stray index cannot read past the lists.
    size_t cur() const;
    int64_t parOf(int64_t entry) const;
};
