#include "support/TestModels.h"
#include "model/ParameterTable.h"
#include "models/DesktopModel.h"
#include "models/KeyboardModel.h"
#include "models/RerezA4Model.h"

UnknownModel::UnknownModel(int modelByte) : profile_(ModelProfile::For(modelByte)) { profile_.Byte = modelByte; }

const ParameterTable::ParamRow* UnknownModel::ParameterRows() const
{
    return ParameterTable::ParamTable(profile_.Byte).data();
}

// The x4's rows, as any model without rows of its own takes them.
const ParameterTable::ParamRow* UnknownModel::PanelRows() const { return ParameterTable::X4Row(0); }

std::optional<InstrumentModel::Member> UnknownModel::FamilyMember(int modelByte) const
{
    return RerezA4Model().FamilyMember(modelByte);
}

namespace TestModels {
std::shared_ptr<const InstrumentModel> Of(int modelByte)
{
    switch (modelByte) {
    case 0x29: return std::make_shared<RerezA4Model>();
    case 0x27: return std::make_shared<KeyboardModel>();
    case 0x25: return std::make_shared<DesktopModel>();
    default: return std::make_shared<UnknownModel>(modelByte);
    }
}
}
