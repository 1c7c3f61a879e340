#pragma once
#include "Art.h"
#include <QtCore/QString>
#include <vector>

// Every picture the bundle ships, with the size its drawing code relies on.
struct PictureRecipe {
    QString fileName; // bare file name as the accessors open it
    QSize size;       // logical size in pixels
    Art::Drawing draw;
    bool opaque = false; // BMP pictures carry no alpha
};

std::vector<PictureRecipe> bundlePictures();

// The large skin pictures that go into the two packs.
QImage KnobStrip(double scale);          // 61 frames of 48 x 48 at a 49-pixel pitch
QImage EditorBackground(double scale);   // 1150 x 700
QImage SequencerBackground(double scale); // 1150 x 700
QImage SplashPicture(double scale);      // 550 x 260
// The editor's icon for the desktop, pixels x pixels.
QImage AppIcon(int pixels);
