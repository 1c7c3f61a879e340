#pragma once
#include <cstdint>
#include <memory>
#include <string>

class AddToWin;
class GenViewPanel;
class GeneratorsWindow;
template <class W>
class WindowOwner;

// What the generator window and the XY pad need from the rest of the editor besides the
// engine's services (GeneratorServices). The application implements it
// (app/view/GeneratorsWiring) and hands it to the windows when it makes them.
class GeneratorWindowServices {
public:
    virtual ~GeneratorWindowServices() = default;

    // The morpher panel, built inside the generator window.
    virtual std::unique_ptr<GenViewPanel> MakeMorpher(GeneratorsWindow& window) = 0;
    // The computer keyboard's note player: true when the key was used.
    virtual bool PlayNoteON(const std::string& key) = 0;
    // True while the application is quitting (closing a window then really closes it).
    virtual bool Quitting() = 0;

    // The XY pad's reach into the parameters: the top of a parameter byte's range, and a panel
    // edit of it (sent like a knob turn).
    virtual int64_t ParamMax(int64_t byte) = 0;
    virtual void SendParam(int64_t byte, int64_t value) = 0;
    // Whether the client back end is used ("Timed reset" then starts off).
    virtual bool UsesClientBackEnd() = 0;
    // The owner of the editor's one add-to-library dialog, which every "Add to Lib" opens.
    virtual WindowOwner<AddToWin>& AddToWindow() = 0;
};
