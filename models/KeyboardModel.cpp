#include "models/KeyboardModel.h"
#include "midi/InstrumentGlobals.h"
#include "models/NrpnMap.h"
#include "model/ParameterTable.h"

namespace {
constexpr InstrumentModel::Layout Paths{63, 101, 102, 105, 104, 106, 107, 96, 110, {{{400, 400}, {401, 401}, {403, 403}}}, false, true};

VirirModel::Tables KeyboardTables()
{
    const ModelProfile& profile = ModelProfile::Of(ModelId::Keyboard);
    const auto& table = ParameterTable::ParamTable(profile.Byte);
    return {&profile, &NrpnMap::KB, NrpnMap::PairsKB, 410, &InstrumentGlobals::VariantKB, table.data(),
            table.data(), nullptr, &Paths};
}
}

KeyboardModel::KeyboardModel(std::optional<Bytes> initialProgram, std::optional<Bytes> factoryBanks)
    : VirirModel(KeyboardTables(), std::move(initialProgram), std::move(factoryBanks))
{
}
