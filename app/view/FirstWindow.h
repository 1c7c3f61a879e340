#pragma once

class EditorWiring;
class SplashWindow;
namespace SplashArt {
class Source;
}

namespace AppView {
// Makes the first window of the run: the splash window drawing the wiring's art, which has the
// wiring make its hidden menus window on its way and later opens the wiring's main editor
// window.
SplashWindow* FirstWindow(EditorWiring& wiring);
// The same, drawing art instead of the wiring's.
SplashWindow* FirstWindow(EditorWiring& wiring, SplashArt::Source& art);
}
