#include "models/RerezA4Model.h"
#include "midi/InstrumentGlobals.h"
#include "models/NrpnMap.h"
#include "model/ParameterTable.h"

namespace {
constexpr InstrumentModel::Layout Paths{63, 101, 102, 105, 104, 106, 107, 96, 110, {{{400, 400}, {401, 401}, {403, 403}}}, false, true};

VirirModel::Tables A4Tables()
{
    const ModelProfile& profile = ModelProfile::Of(ModelId::X4);
    const auto& table = ParameterTable::ParamTable(profile.Byte);
    return {&profile, &NrpnMap::KB, NrpnMap::PairsKB, 414, &InstrumentGlobals::VariantX4, table.data(),
            table.data(), nullptr, &Paths};
}
}

RerezA4Model::RerezA4Model(std::optional<Bytes> initialProgram, std::optional<Bytes> factoryBanks)
    : VirirModel(A4Tables(), std::move(initialProgram), std::move(factoryBanks))
{
}
