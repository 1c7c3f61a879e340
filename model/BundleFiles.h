#pragma once
#include "base/Bytes.h"

// The bundle's data files. Each accessor reads its file whole on the first call
// and returns the same bytes from then on; a file that can't be read stays empty
// for the whole run.

namespace BundleFiles {
// A file of the bundle by name; each model's profile names its initial-program and
// factory-banks files.
const Bytes& Named(const char* name);
const Bytes& Knapxslpak(); // "knapxslpak.dat": knob strip and splash picture
const Bytes& Ebkxgpak(); // "ebkxgpak.dat": editor and sequencer panel backgrounds

// Byte ranges of the skin pictures inside the two packs.
struct PackSlice {
    long Offset;
    long Length;
};
inline constexpr PackSlice KnobStrip{4096, 423414};        // in knapxslpak.dat
inline constexpr PackSlice Splash{445236, 162091};         // in knapxslpak.dat
inline constexpr PackSlice EditorBackground{4096, 2416454}; // in ebkxgpak.dat
inline constexpr PackSlice SequencerBackground{2420550, 2416454}; // in ebkxgpak.dat

// Bytes [offset, offset+length) of data, cut short where data ends.
Bytes Cut(const Bytes& data, PackSlice slice);

// Knob strip geometry: 61 frames of 48 x 48, frame n at x = 49 n.
inline constexpr int KnobFrames = 61;
inline constexpr int KnobFrameSize = 48;
inline constexpr int KnobFramePitch = 49;
// Panel backgrounds are drawn from this source rectangle.
inline constexpr int PanelWidth = 1150;
inline constexpr int PanelHeight = 700;
}
