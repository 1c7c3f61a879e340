#pragma once
#include <memory>

class GeneratorServices;
class GeneratorWindowServices;
class MousePad;

// The XY pad window of one editor: made with its services on the first "X-Y PAD" and centred
// then, shown again where the user left it later (its close box only hides it). At quit the
// window, hidden or shown, writes its pad file once and closes; it goes with its owner.
class MousePadOwner {
public:
    MousePadOwner(std::shared_ptr<GeneratorServices> links, std::shared_ptr<GeneratorWindowServices> services);
    ~MousePadOwner();
    MousePadOwner(const MousePadOwner&) = delete;
    MousePadOwner& operator=(const MousePadOwner&) = delete;

    // Editor command "X-Y PAD".
    void Show();
    // The window, null until the first Show.
    MousePad* Window() const { return window_.get(); }

private:
    std::shared_ptr<GeneratorServices> links_;
    std::shared_ptr<GeneratorWindowServices> services_;
    std::unique_ptr<MousePad> window_;
};
