/*
 * Turns numeric editor commands into actions on the main window and lays out its two panels.
 * SendCommandMessage hands a code on to a menu, a hook or a helper here, and the helpers do
 * nothing when the window or panel they need is absent. SwitchPrgSeq and ScaleALL both place the
 * panels from a base size of 1150 by 670 below a 20 pixel strip. ScaleALL stores the scale in the
 * window and SwitchPrgSeq reads it back, so the scale must be set before views are switched.
 */
#include "model/Declaration_Module.h"
#include "edit/EditViews.h"
#include "edit/EditorHooks.h"
#include "edit/ModPop.h"
#include "edit/ModuleNew.h"
#include "model/TQ_Program.h"
#include <cmath>

namespace ModuleNew {

namespace {

// Null when the hook is not set or when it returns no window, so callers test the result once.
EditorHooks::MainWindow* mainWindow()
{
    return EditorHooks::EditX ? EditorHooks::EditX() : nullptr;
}

EditViews::SequencerPanel* mainSequencer()
{
    return EditViews::EditX_SQ ? EditViews::EditX_SQ() : nullptr;
}

// Cuts toward zero, so 37.5 becomes 37 and -1.7 becomes -1.
int trunc(double v) { return static_cast<int>(std::trunc(v)); }

void panelSwitch(int presetMode)
{
    if (auto* w = mainWindow()) {
        w->SetPanel_Mode(presetMode);
        w->SwitchPanels();
    }
}

void penModeMenu()
{
    auto* w = mainWindow();
    if (!w)
        return;
    const EditorHooks::ControlBounds b = w->TBar_Bounds(10);
    // Opens the menu at the lower left corner of toolbar item 10, in screen coordinates. With the
    // window at 100, 50 and an item at 300, 2 that is 18 high, the menu opens at 400, 70.
    w->SQ_SelectPenMode(w->WindowLeft() + b.left, w->WindowTop() + b.top + b.height);
}

void syncEditing(int code, int value)
{
    const bool on = value != 0;
    // Codes other than 600 set the envelope switch; the one caller passes 600 or 601.
    if (code == 600)
        SYNCosc = on;
    else
        SYNCenv = on;
    // The main panel's LED shows the state, also when the pop-up's LED was clicked.
    if (EditViews::EditX_EA)
        if (auto* ea = EditViews::EditX_EA())
            ea->SetSyncLed(static_cast<int>(code), static_cast<int>(value));
}

} // namespace

// Reads just the code and the value, and the value matters for the sync codes 600 and 601 alone.
// Ranges are turned into numbers from 0, so 402 resets track 2 and 501 opens sequencer editor 1.
void SendCommandMessage(int, int code, int, int value)
{
    switch (code) {
    case 70: ModPop::EditorsListMenu("Send"); break;
    case 71: ModPop::EditorsListMenu("Receive"); break;
    case 74: penModeMenu(); break;
    case 97: panelSwitch(1); break; // SwitchPanels flips 1 to 0: the program view
    case 98: panelSwitch(0); break; // and 0 to 1: the sequencer view
    case 99: ModPop::EditorsListMenu("Banks"); break;
    case 104: ModPop::EditorsListMenu("Write"); break;
    case 106: ModPop::EditorsListMenu("Global"); break;
    case 200: ModPop::EditorsListMenu("Piano"); break;
    case 300: case 301: case 302: case 303:
        if (EditorHooks::ShowSeqFun)
            EditorHooks::ShowSeqFun(static_cast<int>(code - 300));
        break;
    case 400: case 401: case 402: case 403: ResetTrack(code - 400); break;
    case 500: case 501: case 502:
        if (EditorHooks::SeqEdit_ShowMe)
            EditorHooks::SeqEdit_ShowMe(0, static_cast<int>(code - 500));
        break;
    case EditTrack4Code:
        if (EditorHooks::SeqEdit_ShowMe)
            EditorHooks::SeqEdit_ShowMe(0, 3);
        break;
    case 503: case 505: case 508: case 700: case 741: case 800:
        ModPop::AccessPRO(static_cast<int>(code), 0, 0);
        break;
    case 600: case 601: syncEditing(code, value); break;
    default: break; // unknown codes, 0 and negative ones do nothing
    }
}

// Toggles the 16 steps of a track: if one or more are above 0 they are all cleared, otherwise each
// goes to its own maximum. Track 2 covers steps 32..47, which are program bytes 152..167.
void ResetTrack(long long track)
{
    if (track < 0 || track > 3)
        return;
    const auto& edit = Declaration_Module::EVL_EDIT;
    // Track 3 reads up to byte 183, so a program shorter than 184 bytes is refused for all tracks.
    if (!edit || !edit->Data || edit->Data->size() < 184)
        return;
    auto* sq = mainSequencer();
    if (!sq)
        return;
    const int first = static_cast<int>(16 * track);
    bool anySet = false;
    for (int j = first; j < first + 16; ++j)
        if ((*edit->Data)[120 + j] > 0) {
            anySet = true;
            break;
        }
    // The choice was made before the first write; testing while writing would see steps already
    // changed. The panel is redrawn once, after the loop.
    for (int j = first; j < first + 16; ++j)
        sq->Seq_SetValue(j, anySet ? 0 : Declaration_Module::sp_max[120 + j], true, false);
    sq->reDraw(false);
}

void SendChangeMessage(long long, long long, long long, long long) {}

void SwitchPrgSeq(long long view)
{
    if (view != 97 && view != 98)
        return;
    auto* w = mainWindow();
    if (!w)
        return;
    const double S = w->ScaleWN();
    // Width of the left wooden side at the current scale, 0 without wood. Both views start to the
    // right of it.
    const int W = Declaration_Module::WoodON ? trunc(S * Declaration_Module::Wood_Width) : 0;
    if (view == 98) {
        w->TBar_SetVisible(9, true);
        w->TBar_SetVisible(10, true);
        // The text and code set here belong to the other view, the one to switch to next.
        w->TBar_SEQ_Set("VOICE", 97);
        w->SQ_SetLeft(W);
        w->SQ_setBounds(W, 20, trunc(S * 1150), trunc(S * 670));
        w->SQ_ScaleMe(w->ScaleWN());
        w->SQ_SetVisible(true);
        w->EA_SetVisible(false);
        // The program panel becomes an inset while hidden. Its 442 by 257 is the full 1150 by 670
        // divided by 2.6, which is why its scale is divided by 2.6 as well.
        w->EA_setBounds(trunc(S * 630 + W), trunc(S * 170 + 20), trunc(S * 442), trunc(S * 257));
        w->EA_ScaleMe(static_cast<float>(S / 2.6));
        const EditorHooks::ControlBounds b = w->TBar_Bounds(10);
        w->StatLab_SetLeft(b.left + b.width + 4);
        w->EA_SetVisible(true);
    } else {
        w->TBar_SetVisible(9, false);
        w->TBar_SetVisible(10, false);
        w->TBar_SEQ_Set("SEQUENCER", 98);
        w->SQ_CloseMe();
        // Moves the sequencer panel left by its own width, out of the visible area, before the
        // program panel takes its place.
        w->SQ_SetLeft(-w->SQ_Width());
        w->EA_SetLeft(W);
        w->EA_SetVisible(false);
        w->EA_setBounds(W, 20, trunc(S * 1150), trunc(S * 670));
        w->EA_ScaleMe(w->ScaleWN());
        const EditorHooks::ControlBounds b = w->TBar_Bounds(13);
        w->StatLab_SetLeft(b.left + b.width + 4);
        w->EA_SetVisible(true);
    }
}

// Derives the scale from the wanted width and lays out the panels for the current mode. Without
// wood a width of 1725 gives 1.5; with sides of 25 the base is 1200, so 1800 gives 1.5.
void ScaleALL(float width)
{
    auto* w = mainWindow();
    if (!w)
        return;
    const bool wood = Declaration_Module::WoodON;
    const int ww = Declaration_Module::Wood_Width;
    const float s = wood ? static_cast<float>(width / static_cast<double>(ww + 1150 + ww))
                         : static_cast<float>(width / 1150.0);
    w->SetScaleWN(s);
    const double sd = s;
    const int L0 = wood ? trunc(ww * sd) : 0;
    // Mode 1 is the sequencer view with the program panel as its inset; otherwise the program
    // panel fills the area.
    if (w->Panel_Mode() == 1) {
        w->SQ_setBounds(L0, 20, trunc(sd * 1150), trunc(sd * 670));
        w->SQ_ScaleMe(s);
        const int L1 = wood ? trunc(sd * (ww + 630)) : trunc(sd * 630);
        w->EA_setBounds(L1, trunc(sd * 170 + 20), trunc(sd * 442), trunc(sd * 257));
        w->EA_ScaleMe(static_cast<float>(sd / 2.6));
    } else {
        w->SQ_SetVisible(false);
        w->EA_setBounds(L0, 20, trunc(sd * 1150), trunc(sd * 670));
        w->EA_ScaleMe(s);
    }
    if (wood) {
        w->WoodL_ScaleMe(s);
        w->WoodR_ScaleMe(s);
        // The right side starts where the left side and the 1150 wide panel end.
        w->WoodR_SetLeft(trunc(ww * sd + 1150 * sd));
    }
}

} // namespace ModuleNew
