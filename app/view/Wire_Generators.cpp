#include "app/view/Wire_Generators.h"
#include "model/EditSession.h"
#include "app/App.h"
#include "model/Declaration_Module.h"
#include "model/Migration_Module.h"
#include "midi/ZZZZZ.h"
#include "model/view/BundlePictures.h"
#include "midi/Transmit_Support.h"
#include "model/Module_GenSupport.h"
#include "model/ZeltVirCont.h"
#include "edit/EditXActions.h"
#include "edit/ModPop.h"
#include "edit/ModuleNew.h"
#include "generators/GeneratorLinks.h"
#include "generators/view/GenBarGraph.h"
#include "generators/view/GenEntryMenuPopup.h"
#include "generators/view/LscrollClass.h"
#include "generators/view/SndGen.h"
#include "generators/view/SndMutCont.h"
#include "library/drag_Class_Prg.h"
#include "model/Program_Hooks.h"
#include "model/TQ_Program.h"

#include <map>

namespace {
std::vector<int64_t> rows64(const std::vector<int>& rows) { return {rows.begin(), rows.end()}; }
}

void Wire_Generators()
{
    GeneratorLinks::ModelByte = [] { return EditSession::Current().Model(); };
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
        return EditSession::Current().Slot(bank, program);
    };
    GeneratorLinks::SetBankProgram = [](int64_t bank, int64_t program, std::shared_ptr<TQ_Program> p) {
        if (bank < 0 || bank > Declaration_Module::BankBound || program < 0 || program > Declaration_Module::ProgramBound)
            return;
        EditSession::Current().SetSlot(bank, program, std::move(p));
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
    GeneratorLinks::PopupTagMenu = [](const std::vector<std::pair<std::string, int64_t>>& items) {
        CaptionModule::BaseMenu = std::make_shared<CaptionModule::MenuItem>();
        for (const auto& [text, tag] : items)
            CaptionModule::BaseMenu->Children.push_back({text, tag, {}, false});
        return GenEntryMenuPopup::Popup(*CaptionModule::BaseMenu);
    };
    GeneratorLinks::SendEditProgram = [](const TQ_Program& p) { ZZZZZ::Send_Edit_Program(p, true); };
    GeneratorLinks::EditProgram = [] { return EditSession::Current().EditProgram(); };
    GeneratorLinks::RequestWriteDump = Transmit_Support::req_DUMP_toWRITE;
    GeneratorLinks::ShowMessage = ZZZZZ::MsgBox;
    // The program library: its category names and the adding of one program come through the
    // program model's hooks, which the library connects.
    GeneratorLinks::LibraryCategoryName = [](int64_t category) -> std::string {
        if (!Program_Hooks::CategoryName || category < 0 || category > 50)
            return {};
        return Program_Hooks::CategoryName(int(category));
    };
    GeneratorLinks::LibraryAddItem = [](const Bytes& block, int64_t category) {
        if (Program_Hooks::AddToLibrary && category >= 0 && category <= 31)
            Program_Hooks::AddToLibrary(block, int(category));
    };

    // The kids and Top Offspring lists drag and take drops through the editor's one program drag
    // controller (its reach into these lists is in Wire_Library), so their programs reach the
    // bank, library and Phantom lists and back.
    GeneratorLinks::DragKids = [](const std::vector<int>& rows) -> std::optional<std::string> {
        std::string text;
        drag_Class_Prg* d = Additions_Module::DRAG_P.get();
        if (!d || !d->drag_row_KIDS(rows64(rows), text))
            return std::nullopt;
        return text;
    };
    GeneratorLinks::DragTopKids = [](const std::vector<int>& rows) -> std::optional<std::string> {
        std::string text;
        drag_Class_Prg* d = Additions_Module::DRAG_P.get();
        if (!d || !d->drag_row_TOPKIDS(rows64(rows), text))
            return std::nullopt;
        return text;
    };
    GeneratorLinks::DropOnTopKids = [](const std::string& text) {
        if (drag_Class_Prg* d = Additions_Module::DRAG_P.get())
            d->drop_toTopKids(text);
    };
    GeneratorLinks::DragNames = [] {
        drag_Class_Prg* d = Additions_Module::DRAG_P.get();
        return d ? d->PictureLines() : std::vector<std::string>{};
    };

    GenBarGraph::BackgroundHook = [] { return _x_morphpic::morphpic(); };
    LscrollClass::PictureHook = [](const std::string& name) -> std::shared_ptr<const QImage> {
        static const std::map<std::string, BundlePicture (*)()> pictures = {
            {"Top_Ver.png", _x_Top_Ver::Top_Ver},       {"Bottom_Ver.png", _x_Bottom_Ver::Bottom_Ver},
            {"Thumb_Ver.bmp", _x_Thumb_Ver::Thumb_Ver}, {"Left_Hor.png", _x_Left_Hor::Left_Hor},
            {"right_Hor.png", _x_right_Hor::right_Hor}, {"Thumb_Hor.bmp", _x_Thumb_Hor::Thumb_Hor},
        };
        const auto it = pictures.find(name);
        return it == pictures.end() ? nullptr : it->second();
    };

    // The generator window: its keys and its settings files at quit.
    SndGen::PlayNoteON = [](const std::string& key) { return EditXActions::PlayKey(key); };
    SndGen::Quitting = [] { return Migration_Module::QUITED; };
    App::Instance().Services.PreSave_Generators = [] {
        if (SndGen* w = SndGen::Existing()) {
            w->SaveSettings();
            w->close();
        }
    };
}
