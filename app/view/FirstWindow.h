#pragma once

class App;
class QWidget;
namespace SplashArt {
class Source;
}

namespace AppView {
// Makes the first window of the run: the splash window drawing art, which later opens the main
// editor window of the application's session then.
QWidget* FirstWindow(App& app, SplashArt::Source& art);
}
