#pragma once
#include "model/InstrumentModel.h"
#include "model/ParameterTable.h"
#include <memory>
#include <span>

// A model byte no Virir model has: no files, no tables, no initial program, no global
// settings, no panel colour or style; program bytes read as the Keyboard's; received dumps
// and inquiry replies are still named by the Virir family.
class UnknownModel : public InstrumentModel {
public:
    explicit UnknownModel(int modelByte);
    const ModelProfile& Profile() const override { return profile_; }
    std::optional<Bytes> InitialProgramFile() const override { return std::nullopt; }
    const Bytes& FactoryBanks() const override { return noBanks_; }
    const NrpnIndexes& Nrpns() const override { return nrpns_; }
    bool PairsNrpn(int64_t) const override { return false; }
    int64_t GlobalNrpnFirst() const override { return 0; }
    int64_t GlobalNrpnLast() const override { return -1; }
    const Layout* Paths() const override { return nullptr; }
    const GlobalRoutines* Globals() const override { return nullptr; }
    const InstrumentGlobals::WindowLayout* GlobalsWindow() const override { return nullptr; }
    const ParameterTable::ParamRow* ParameterRows() const override;
    const ParameterTable::ParamRow* PanelRows() const override;
    const ParameterTable::ParamRow* SequencerKnobs() const override { return nullptr; }
    std::optional<Member> FamilyMember(int modelByte) const override;
    // Without a layout nothing is sent, received or shown.
    void Edit(EditSession&, int, int, int, int, int, bool) const override {}
    void ReceiveParameter(EditSession&, long long, long long) const override {}
    void ShowParameter(const EditSession&, const EditViews::Panels&, int, int, int) const override {}
    // No generators, no art.
    std::vector<GeneratorList::Entry> GeneratorEntries() const override { return {}; }
    Screen Splash() const override { return {false, nullptr, 0}; }
    Screen About() const override { return {false, nullptr, 0}; }

private:
    ModelProfile profile_;
    NrpnIndexes nrpns_{};
    Bytes noBanks_;
};

namespace TestModels {
// The model object of a byte: the Rerez a4 (0x29), the Keyboard (0x27), the Desktop (0x25),
// else an UnknownModel; for tables of cases over the models.
std::shared_ptr<const InstrumentModel> Of(int modelByte);
// A model object's parameter table as a whole (the rows outlive the object).
std::span<const ParameterTable::ParamRow, ParameterTable::ParamCount> Rows(const InstrumentModel& model);
// The Rerez a4's row of a parameter index; null outside 0..199.
const ParameterTable::ParamRow* A4Row(int index);
}
