#include "models/DesktopModel.h"
#include "midi/InstrumentGlobals.h"
#include "models/NrpnMap.h"
#include "model/ParameterTable.h"
#include "models/DesktopParamTable.h"

namespace {
// The Desktop's destination knobs of tracks 1 and 3 open the plain list (flag 0).
constexpr InstrumentModel::Layout Paths{62, 95, 96, 99, 98, 100, 101, 92, 108, {{{40, 0}, {441, 441}, {442, 442}}}, true, false};

VirirModel::Tables DesktopTables()
{
    const ModelProfile& profile = ModelProfile::Of(ModelId::Desktop);
    // Past the panel rows the Desktop reads the table of a model without rows of its own.
    return {&profile, &NrpnMap::DK, NrpnMap::PairsDK, 406, &InstrumentGlobals::VariantDK,
            ParameterTable::ParamTable(profile.Byte).data(), DesktopParamTable::Rows().data(),
            DesktopParamTable::SeqKnobs().data(), &Paths};
}
}

DesktopModel::DesktopModel(std::optional<Bytes> initialProgram, std::optional<Bytes> factoryBanks)
    : VirirModel(DesktopTables(), std::move(initialProgram), std::move(factoryBanks))
{
}
