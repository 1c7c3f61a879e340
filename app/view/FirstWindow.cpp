/*
 * Builds the splash with two callbacks that hold the wiring by reference, so the wiring must
 * outlive it; the second shows the editor before it releases the messages held back for the main
 * window.
 */
#include "app/view/FirstWindow.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "edit/view/EditorWindow.h"
#include "ui/view/SplashWindow.h"

namespace AppView {
SplashWindow* FirstWindow(EditorWiring& wiring) { return FirstWindow(wiring, wiring.Art()); }

SplashWindow* FirstWindow(EditorWiring& wiring, SplashArt::Source& art)
{
    return new SplashWindow(art, [&wiring] { wiring.MakeMenus(); }, [&wiring] {
        EditorWindow& editor = wiring.Windows().Main();
        editor.ShowAndActivate();
        wiring.Messages().Release();
    });
}
}
