#include "edit/ProgramDisplay.h"
#include "model/Declaration_Module.h"
#include "model/GonotGuard.h"
#include "edit/EditAConLayout.h"
#include "model/EditViews.h"
#include "edit/EditorHooks.h"
#include "edit/ModuleNew.h"
#include "model/Program_Hooks.h"
#include "model/Program_Module.h"
#include "model/TQ_Program.h"

namespace ProgramDisplay {

namespace {

// The program's bytes, or null when it has too few to be shown.
const Bytes* bytesOf(const TQ_Program& program)
{
    if (!program.Data || program.Data->size() < size_t(256))
        return nullptr;
    return program.Data.get();
}

void setGraph(EditViews::EnvelopeGraph* g, const Bytes& d, int attack, int decay, int sustain, int release)
{
    if (!g)
        return;
    g->SetValue(0, d[attack]);
    g->SetValue(1, d[decay]);
    g->SetValue(2, d[sustain]);
    g->SetValue(3, d[release]);
}

void setGraphs(EditViews::ProgramPanel& panel, const Bytes& d)
{
    const int env3 = ModuleNew::VIRIR_MODEL == 0x25 ? 65 : 66;
    setGraph(panel.Env0(), d, 28, 29, 30, 31);
    setGraph(panel.Env1(), d, 36, 37, 38, 39);
    setGraph(panel.Env2(), d, env3, env3 + 1, env3 + 2, env3 + 3);
}

void setLabels(EditViews::ProgramPanel& panel, const TQ_Program& program)
{
    // Without a library there are no category names yet; a category byte no name stands for
    // (a foreign or damaged dump) shows none rather than stopping the display.
    const int c = program.Cat();
    const std::string category =
        Program_Hooks::CategoryName && c >= 0 && c <= 50 ? program.Category() : std::string();
    panel.SetLabels(program.Name(), category,
                    EditAConLayout::NumberLabel(Program_Module::Cur_SBn, Program_Module::Cur_SPr));
}

// Knobs 4..7 from tempo, clock divide, trigger and switch; then per track its key mode
// (destinations 1..3 are oscillator pitches) before its destination knob.
void setSequencerKnobs(EditViews::SequencerPanel& sq, const Bytes& d)
{
    sq.Par_SetValue(4, d[101], false, true);
    sq.Par_SetValue(5, d[102], false, true);
    sq.Par_SetValue(6, d[105], false, true);
    sq.Par_SetValue(7, d[106], false, true);
    for (int t = 0; t < 4; ++t) {
        const int v = d[107 + t];
        if (auto* view = sq.SeqC(t))
            view->SetKeyMode(v >= 1 && v <= 3);
        sq.Par_SetValue(t, v, false, true);
    }
}

template <typename T>
T* get(const std::function<T*()>& accessor)
{
    return accessor ? accessor() : nullptr;
}

} // namespace

void Display_SoundKB(TQ_Program& program, bool sendSteps)
{
    const Bytes* data = bytesOf(program);
    if (!data)
        return;
    const Bytes& d = *data;
    Declarations::GonotGuard quiet;

    auto* ea = get(EditViews::EditX_EA);
    if (ea)
        setLabels(*ea, program);
    if (ModuleNew::Win_FlashEA == 1)
        if (auto* pop = get(EditViews::FlashEA_EA))
            setLabels(*pop, program);
    if (ea) {
        for (int i = EditAConLayout::FirstControl; i <= EditAConLayout::LastControl; ++i)
            ea->Par_SetValue(i, d[i], false, false);
    }
    if (auto* w = get(EditViews::EditX))
        w->reDraw(false);
    if (ea)
        setGraphs(*ea, d);
    if (auto* sq = get(EditViews::EditX_SQ)) {
        setSequencerKnobs(*sq, d);
        for (int i = 0; i < 64; ++i)
            sq->Seq_SetValue(i, d[120 + i], sendSteps, false);
        sq->reDraw(false);
    }
}

std::function<void(TQ_Program&)> DisplayDK;

void Display(TQ_Program& program, bool)
{
    const int m = ModuleNew::VIRIR_MODEL;
    if (m == 0x27 || m == 0x29)
        Display_SoundKB(program, false);
    else if (m == 0x25 && DisplayDK)
        DisplayDK(program);
}

void Register() { Program_Hooks::Display = &Display; }

} // namespace ProgramDisplay

namespace Program_Module {

void Display_FlashEAKB()
{
    const auto& edit = Declaration_Module::EVL_EDIT;
    const Bytes* data = edit ? ProgramDisplay::bytesOf(*edit) : nullptr;
    if (!data)
        return;
    auto* pop = ProgramDisplay::get(EditViews::FlashEA_EA);
    if (!pop)
        return;
    Declarations::GonotGuard quiet;
    ProgramDisplay::setLabels(*pop, *edit);
    for (int i = EditAConLayout::FirstControl; i <= EditAConLayout::LastControl; ++i)
        pop->Par_SetValue(i, (*data)[i], false, false);
    if (auto* w = ProgramDisplay::get(EditorHooks::FlashEA))
        w->reDraw(false);
    ProgramDisplay::setGraphs(*pop, *data);
}

void Display_FlashSQKB()
{
    const auto& edit = Declaration_Module::EVL_EDIT;
    const Bytes* data = edit ? ProgramDisplay::bytesOf(*edit) : nullptr;
    if (!data)
        return;
    auto* sq = ProgramDisplay::get(EditViews::FlashSQ_SQ);
    if (!sq)
        return;
    Declarations::GonotGuard quiet;
    ProgramDisplay::setSequencerKnobs(*sq, *data);
    for (int i = 0; i < 64; ++i)
        sq->Seq_SetValue(i, (*data)[120 + i], false, false);
    sq->reDraw(false);
}

} // namespace Program_Module
