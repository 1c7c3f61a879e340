#pragma once
#include <array>
#include <cstdint>

class PadPresets;

// Turns an XY pad position into the values of the parameters behind its four axis slots
// and sends them. Kept apart from the widget so the sending runs without one.
class PadApply {
public:
    static constexpr int64_t Side = 170;  // pad positions run 0..170

    // The parameters behind the slots.
    class Parameters {
    public:
        virtual ~Parameters() = default;
        // Highest value of the parameter at a byte.
        virtual int64_t MaxOf(int64_t byte) = 0;
        // How a value reaches the instrument.
        virtual void Send(int64_t byte, int64_t value) = 0;
    };

    // The parameters outlive it.
    explicit PadApply(Parameters& parameters) : parameters_(parameters) {}

    // Last applied position (the cross-hair).
    int64_t PadX() const { return padX_; }
    int64_t PadY() const { return padY_; }

    // Value of a slot at a position 0..170: position * (max / 170), in single precision.
    static int64_t SlotValue(int64_t position, int64_t max);
    // Applies a position (y counts from the top); answers whether the pad should repaint.
    // A slot pair goes out whole, X-A then X-B, Y-A then Y-B, when its first slot's value
    // changed since the application before; a change of the second alone sends nothing.
    bool PadDrag(int64_t x, int64_t y, const PadPresets& presets);

private:
    Parameters& parameters_;
    int64_t padX_ = 0, padY_ = 0;
    int64_t padValueX_ = 0, padValueY_ = 0; // X-A and Y-A values of the last application
    int64_t lastValueX_ = 0, lastValueY_ = 0; // X-A and Y-A values of the application before
};
