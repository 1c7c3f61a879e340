/*
 * Turns a model byte into the model a test works on, and gives access to parameter rows with their
 * bounds. Bytes without a model of their own get UnknownModel, which has a fixed profile and
 * borrows its panel rows and family members from the A4 model.
 */
#include "support/TestModels.h"
#include "model/ParameterTable.h"
#include "models/DesktopModel.h"
#include "models/KeyboardModel.h"
#include "models/RerezA4Model.h"

namespace {
constexpr ModelProfile Unknown{.Layout = ProgramLayout::None, .Byte = 0, .Folder = "Virir", .MidiFile = "", .PrefFile = "",
                               .DataFile = "", .InitialProgramFile = nullptr, .FactoryBanksFile = nullptr, .UserBanks = 3,
                               .TempoByte = 101, .ArpModeByte = 103, .PanelRgb = 0x000000, .PanelStyle = 0,
                               .Subtitle = false, .PopupSequencer = true, .MoreModSources = false,
                               .TriggerMax = 5, .Source44 = "Audio In Vol"};
}

UnknownModel::UnknownModel(int modelByte) : profile_(Unknown) { profile_.Byte = modelByte; }

const ParameterTable::ParamRow* UnknownModel::ParameterRows() const
{
    // Rows 0..110 stay undefined; the table outlives the object like the models' own.
    static const auto rows = ParameterTable::Build(Unknown);
    // Built once and shared by all UnknownModel objects, from the profile with Byte 0 and not from
    // the object's own byte.
    return rows.data();
}

// The x4's rows, as any model without rows of its own takes them.
const ParameterTable::ParamRow* UnknownModel::PanelRows() const { return TestModels::A4Row(0); }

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
    // Byte 0x30, for example, gives an UnknownModel whose profile carries 0x30.
    default: return std::make_shared<UnknownModel>(modelByte);
    }
}

std::span<const ParameterTable::ParamRow, ParameterTable::ParamCount> Rows(const InstrumentModel& model)
{
    // The length is taken on trust: the model's table must hold ParamCount rows.
    return std::span<const ParameterTable::ParamRow, ParameterTable::ParamCount>(model.ParameterRows(),
                                                                                 ParameterTable::ParamCount);
}

const ParameterTable::ParamRow* A4Row(int index)
{
    if (index < 0 || index >= ParameterTable::ParamCount)
        return nullptr;
    // The model is a temporary, so the pointer relies on the table outliving it.
    return &RerezA4Model().ParameterRows()[index];
}
}
