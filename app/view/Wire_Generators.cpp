#include "app/view/Wire_Generators.h"
#include "app/App.h"
#include "model/Declaration_Module.h"
#include "model/view/BundlePictures.h"
#include "controls/Module_GenSupport.h"
#include "controls/ZeltVirCont.h"
#include "edit/ModuleNew.h"
#include "generators/GeneratorLinks.h"
#include "generators/view/GenBarGraph.h"
#include "generators/view/GenEntryMenuPopup.h"

void Wire_Generators()
{
    GeneratorLinks::ModelByte = [] { return ModuleNew::VIRIR_MODEL; };
    GeneratorLinks::Limits = [](int64_t byte) {
        GeneratorLinks::ParamLimits lim;
        if (byte >= 0 && byte < int64_t(Module_GenSupport::ParV.size()))
            if (const auto& c = Module_GenSupport::ParV[size_t(byte)])
                lim = {c->Min, c->Max, c->Group};
        return lim;
    };
    GeneratorLinks::BankProgram = [](int64_t bank, int64_t program) -> std::shared_ptr<TQ_Program> {
        if (bank < 0 || bank > Declaration_Module::BankBound || program < 0 || program > Declaration_Module::ProgramBound)
            return nullptr;
        return Declaration_Module::ZID_PROG[size_t(bank)][size_t(program)];
    };
    GeneratorLinks::PrefLoadBin = [](const std::string& name) -> std::optional<Bytes> {
        const MemoryBlock block = App::Instance().Preference_File_Load_Bin(name);
        if (!block)
            return std::nullopt;
        return *block;
    };
    GeneratorLinks::PrefSaveBin = [](const std::string& name, const Bytes& bytes) {
        try {
            App::Instance().Preference_File_Save_Bin(name, std::make_shared<Bytes>(bytes));
        } catch (...) {
            // The generator settings are lost quietly; the next panel switch writes them again.
        }
    };
    GeneratorLinks::PopupEntryMenu = GenEntryMenuPopup::Popup;
    GenBarGraph::BackgroundHook = [] { return _x_morphpic::morphpic(); };
}
