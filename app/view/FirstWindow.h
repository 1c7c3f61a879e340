#pragma once

class App;
class EditorWiring;
class SplashWindow;
namespace SplashArt {
class Source;
}

namespace AppView {
// Makes the first window of the run: the splash window drawing the wiring's art, which has the
// wiring make its hidden menus window on its way and later opens the main editor window of the
// application's session.
SplashWindow* FirstWindow(App& app, EditorWiring& wiring);
// The same, drawing art instead of the wiring's.
SplashWindow* FirstWindow(App& app, EditorWiring& wiring, SplashArt::Source& art);
}
