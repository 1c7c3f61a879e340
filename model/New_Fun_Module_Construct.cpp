/*
 * Builds the parameter controls of the current model from its table. Construct_TQ first replaces
 * the controls in ParV, then has the model's own step define the panel rows, and finally defines
 * the rows from 120 on for any model. Model 0x25 goes through the SetParametersDK hook, which must
 * be set beforehand or its panel rows stay undefined.
 */
#include "model/New_Fun_Module.h"

#include "model/Declaration_Module.h"
#include "controls/Module_GenSupport.h"
#include "controls/ZeltVirCont.h"
#include "edit/ModuleNew.h"
#include "model/CaptionModule.h"

namespace New_Fun_Module {

std::function<void()> SetParametersDK;
bool MousePad_ON = false;

void SetParametersKB()
{
    auto& ParV = Module_GenSupport::ParV;
    const auto& table = ParamTable(ModuleNew::VIRIR_MODEL == 0x27 ? 0x27 : 0x29);
    for (int i = 0; i <= 110; ++i) {
        const ParamRow& r = table[size_t(i)];
        // Rows of another kind are skipped, so their controls stay as constructed.
        if (r.Kind != RowKind::Full || !ParV[size_t(i)])
            continue;
        ParV[size_t(i)]->InitializeMe(r.Index, r.Caption, r.Left, r.Top, r.Width, r.Height, r.Min, r.Max,
                                      r.CntType, r.Param, r.LabWidth, r.Group);
    }
    // InitializeMe takes no NRPN, so it is assigned separately.
    for (int i = 0; i <= 110; ++i)
        if (table[size_t(i)].Kind == RowKind::Full && ParV[size_t(i)])
            ParV[size_t(i)]->NRPN = table[size_t(i)].NRPN;
    // Runs after the definitions so that sp_max picks up the defined ranges; a null control counts
    // as 0.
    for (int i = 0; i <= 110; ++i)
        Declaration_Module::sp_max[size_t(i)] = ParV[size_t(i)] ? ParV[size_t(i)]->Max : 0;
}

void Construct_TQ()
{
    InitGroupNames();

    auto& ParV = Module_GenSupport::ParV;
    // Must come before the steps below: SetParametersKB skips null entries, and the later loops
    // dereference them unchecked.
    for (int i = 0; i < ParamCount; ++i)
        ParV[size_t(i)] = std::make_shared<ZeltVirCont>();

    switch (ModuleNew::VIRIR_MODEL) {
    case 0x25:
        if (SetParametersDK)
            SetParametersDK();
        break;
    case 0x27:
    case 0x29:
        SetParametersKB();
        break;
    default:
        break;
    }

    const auto& table = ParamTable(ModuleNew::VIRIR_MODEL);
    for (int i = 120; i < ParamCount; ++i) {
        const ParamRow& r = table[size_t(i)];
        ParV[size_t(i)]->InitializePAR(r.Index, r.Caption, r.Min, r.Max, r.Group);
    }

    // Entries 99..120 get a 10 by 10 picture only where none is set yet.
    for (int i = 99; i <= 120; ++i)
        if (!ParV[size_t(i)]->ImageX)
            ParV[size_t(i)]->ImageX = ZeltVirCont::NewPicture(10, 10);
}

}
