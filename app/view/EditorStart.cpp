/*
 * Fills the function hooks through which controls, pop-ups, editor windows and the sequencer call
 * code they do not link to directly. It has to run before the first control is built or a hook is
 * called. Some hooks are assigned outright; those tested first keep a target that was set earlier,
 * so a second run leaves them alone.
 */
#include "app/view/EditorStart.h"
#include "app/ZZZZZ.h"
#include "banks/Transmit_Support.h"
#include "controls/ZeltVirCont.h"
#include "controls/view/ZeltVirContPaint.h"
#include "edit/EditXActions.h"
#include "edit/ModPop.h"
#include "edit/ModuleNew.h"
#include "edit/ProgramDisplay.h"
#include "edit/view/EditX.h"
#include "edit/view/ModPopView.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MIDI_Module.h"
#include "model/TQ_Program.h"
#include "model/ZOR_MIDI_Module.h"
#include "edit/view/FlashSQ.h"
#include "model/Program_Module.h"
#include "sequencer/SeqHooks.h"
#include "sequencer/view/SeqAEView.h"
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace EditorStart {
void Install()
{
    // The controls are built during start-up: their painters come first.
    ZeltVirContPaint::Install();
    ZeltVirCont::SendParamChangeHook = ModuleNew::SendParamChange;
    MIDI_IO_Core::ParamChangeHook = [](int64_t index, int64_t value) { ModuleNew::GetParamChangeX4(index, value); };
    ProgramDisplay::Register();
    ModPopView::Register();

    // Hooks() is bound by reference, so the assignments below change the shared table and not a
    // copy.
    ModPop::Targets& t = ModPop::Hooks();
    if (!t.Dump_Request)
        t.Dump_Request = ZOR_MIDI_Module::Dump_Request;
    // The sender takes a reference, so the lambda turns an empty pointer into no send at all.
    if (!t.Send_Edit_Program)
        t.Send_Edit_Program = [](std::shared_ptr<TQ_Program> p, bool display) {
            if (p)
                ZZZZZ::Send_Edit_Program(*p, display);
        };
    if (!t.req_DUMP_toWRITE)
        t.req_DUMP_toWRITE = Transmit_Support::req_DUMP_toWRITE;
    if (!t.Show_MIDI_Setup)
        t.Show_MIDI_Setup = MIDI_Module::Show_MIDI_Setup;

    EditXActions::hooks().OpenHelpPage = [] { QDesktopServices::openUrl(QUrl("https://www.example.com/support/rerez-a4")); };
    // The sequencer panel of the main window and of the track pop-up.
    EditX::MakeSQ = [](QWidget* parent) {
        // The slot's functions hold a bare pointer got from the view and keep nothing alive, so
        // they may be called only while the view exists. A non-null parent deletes the view with
        // itself.
        auto* view = new SeqAEView(parent);
        SeqAE* sq = &view->SQ();
        EditX::SequencerSlot slot;
        slot.widget = view;
        slot.panel = sq;
        slot.ScaleMe = [sq](float f) { sq->ScaleMe(f); };
        slot.CloseMe = [sq] { sq->CloseMe(); };
        slot.SelectPenMode = [sq](int x, int y) { sq->SelectPenMode(x, y); };
        return slot;
    };
    if (!SeqHooks::Display_FlashSQKB)
        SeqHooks::Display_FlashSQKB = [] { Program_Module::Display_FlashSQKB(); };
    if (!SeqHooks::FlashSQ_ShowMe)
        SeqHooks::FlashSQ_ShowMe = [](int track) { FlashSQ::Instance()->ShowMe(track); };
    EditX::RegisterHooks();
}
}
