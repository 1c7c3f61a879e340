/*
 * Answers a model's questions from the tables it was built with. Bytes given to the constructor
 * take precedence over the bundle files named in the profile.
 */
#include "models/VirirModel.h"
#include "model/BundleFiles.h"

VirirModel::VirirModel(const Tables& tables, std::optional<Bytes> initialProgram, std::optional<Bytes> factoryBanks)
    : tables_(tables), initialProgram_(std::move(initialProgram)), factoryBanks_(std::move(factoryBanks))
{
    for (size_t n = 0; n < paired_.size(); ++n)
        paired_[n] = tables_.Pairs(int64_t(n));
}

std::optional<Bytes> VirirModel::InitialProgramFile() const
{
    // Tests presence, not length: supplied bytes of length zero still replace the bundle's file.
    if (initialProgram_)
        return initialProgram_;
    if (!tables_.Profile->InitialProgramFile)
        return std::nullopt;
    return BundleFiles::Named(tables_.Profile->InitialProgramFile);
}

const Bytes& VirirModel::FactoryBanks() const
{
    // Static, so the returned reference stays valid when the profile names no banks file.
    static const Bytes none;
    if (factoryBanks_)
        return *factoryBanks_;
    return tables_.Profile->FactoryBanksFile ? BundleFiles::Named(tables_.Profile->FactoryBanksFile) : none;
}

std::optional<InstrumentModel::Member> VirirModel::FamilyMember(int modelByte) const
{
    // Every Virir model's editor takes the dumps and inquiry replies of all three.
    switch (modelByte) {
    case 0x25: return Member{"Rodud Ovuvovo", true};
    case 0x27: return Member{"Vudor Idovazav", false};
    case 0x29: return Member{"Rerez a4", false};
    // A byte outside the family gives no member.
    default: return std::nullopt;
    }
}
