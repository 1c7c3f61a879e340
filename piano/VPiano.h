#pragma once
#include "piano/PianoKeyboard.h"
#include "piano/ComputerKeys.h"
#include "piano/PianoWheel.h"
#include <functional>
#include <string>
#include <utility>

class EditSession;

// The "V-Piano" window's logic: the keyboard plays notes on the system's channel, the
// wheels send modulation and pitch bend, three small labels edit the channel, the
// velocity and the keyboard's octave shift through one hidden slider, and received
// notes light the keys. The window (piano/view/VPianoView) holds the widgets.
class VPiano {
public:
    static constexpr int StartWidth = 900;
    static constexpr int Height = 124;
    static constexpr int MinWidth = 200;
    static constexpr int MaxWidth = 1480;
    static constexpr int TransparencyIndex = 9;
    // What the hidden slider edits.
    enum AdjMode { AdjNone = 0, AdjChannel = 1, AdjVelocity = 2, AdjOctave = 3 };

    // Semitones added to a key's index to make its note.
    int Transpose() const { return transpose_; }
    AdjMode Adjusting() const { return adjusting_; }
    // The keyboard widget's control: the window owns it.
    PianoKeyboard& Keyboard() const { return keyboard_; }
    PianoWheel& ModWheel() { return modWheel_; }
    PianoWheel& BendWheel() { return bendWheel_; }

    // Label texts.
    const std::string& StatusText() const { return statusText_; }
    const std::string& ChannelText() const { return channelText_; }
    const std::string& VelocityText() const { return velocityText_; }
    const std::string& OctaveText() const { return octaveText_; }

    // The hidden slider as the labels set it up.
    struct Slider {
        int Min = 0, Max = 100, Value = 0;
        bool Visible = false;
    };
    const Slider& AdjustSlider() const { return adjustSlider_; }

    // Horizontal places of the controls for a window width.
    struct Places {
        int GrandPWidth, CTransLeft, LabelsLeft, SlidLeft;
    };
    static Places ResizeMe(int windowWidth);

    // Tells the window that texts or the slider changed (none: nobody is told).
    void OnChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // showStat: the octave and velocity pop-up the computer keyboard's keys show.
    VPiano(EditSession& session, ComputerKeys::ShowStatus showStat, PianoKeyboard& keyboard);
    EditSession& Session() const { return *session_; }

    void EventOpen();
    void EventActivate();
    bool EventKeyDown(const std::string& text);

    void FirePiano(int note, int velocity);
    void GrandPKeyOn(int key);
    void GrandPKeyOff(int key);
    void ModulationWheelChanged();
    void PitchWheelChanged();
    void PitchWheelReleased();
    // Mouse up on one of the three labels: sets the slider up for it and shows it.
    void LabelMouseUp(AdjMode mode);
    void SlidValueChanged(int value);
    void SlidMouseExit();

    // Received notes on the system's channel.
    void NoteON(int note);
    void NoteOFF(int note);

private:
    int Channel() const;
    int transpose_ = 0;
    AdjMode adjusting_ = AdjNone;
    PianoKeyboard& keyboard_;
    PianoWheel modWheel_, bendWheel_;
    std::string statusText_ = "-";
    std::string channelText_, velocityText_, octaveText_;
    Slider adjustSlider_;
    std::function<void()> changed_;
    EditSession* const session_;
    ComputerKeys::ShowStatus showStat_;
    void NotifyChanged()
    {
        if (changed_)
            changed_();
    }
};
