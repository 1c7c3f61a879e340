#pragma once

// The editor's model-wide flags that the windows and the send paths share (the model byte
// is the EditSession's). The editor's
// commands and send paths of the same module are in edit/ParameterPaths.h.
namespace ParameterPaths {
struct State {
    int Win_FlashEA = 0;
    int Win_FlashSQ = 0;
    int FlashTypeEA = 0;
    bool Updating = false;
};
extern State state;

// 1 while the section pop-up / the track pop-up is up.
inline int& Win_FlashEA = state.Win_FlashEA;
inline int& Win_FlashSQ = state.Win_FlashSQ;
// Section of the last section pop-up opened; kept for the windows.
inline int& FlashTypeEA = state.FlashTypeEA;
// True while the instrument OS update runs.
inline bool& Updating = state.Updating;
}
