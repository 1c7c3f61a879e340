#pragma once
#include <QtCore/QHashFunctions>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

class ParameterControlView;

// What drawing a session's parameter controls keeps from one value to the next, so that a new
// value redraws only what it changes: the ground of each look, each control's caption place
// and caption rows, the room the panels give the captions, and the knob film. One per session,
// shared by every panel that draws the session's controls.
class ControlPaintCache {
public:
    // The knob film strip; loaded from the bundle on first use unless set before.
    const QImage& KnobFilm();

    // What a control's picture shows before its texts: the panel's colour and the part of its
    // look that a value picks (the knob's frame of the film, the LED's state), drawn once for
    // each look, size and panel colour and copied into the picture with every value.
    struct GroundKey {
        int Type, Look, Width, Height;
        float Scale, UnscaledWidth;
        uint32_t PanelColour;
        qint64 Pictures; // the pictures drawn from, as they are now
        bool operator==(const GroundKey& o) const
        {
            return Type == o.Type && Look == o.Look && Width == o.Width && Height == o.Height && Scale == o.Scale
                   && UnscaledWidth == o.UnscaledWidth && PanelColour == o.PanelColour && Pictures == o.Pictures;
        }
    };
    struct GroundKeyHash {
        size_t operator()(const GroundKey& k) const
        {
            return qHashMulti(0, k.Type, k.Look, k.Width, k.Height, k.Scale, k.UnscaledWidth, k.PanelColour, k.Pictures);
        }
    };
    using GroundMap = std::unordered_map<GroundKey, QImage, GroundKeyHash>;
    GroundMap& Grounds() { return grounds_; }
    // Where two Grounds differ (the smallest rectangle holding the pixels that differ), by the
    // Grounds' cache keys, the lower first: a knob turned by a value changes few of its pixels.
    struct KeyPairHash {
        size_t operator()(const std::pair<qint64, qint64>& k) const { return qHashMulti(0, k.first, k.second); }
    };
    using GroundDiffMap = std::unordered_map<std::pair<qint64, qint64>, QRect, KeyPairHash>;
    GroundDiffMap& GroundDiffs() { return groundDiffs_; }

    // The room beside a control that its caption may take, by the control as laid out (its
    // unscaled place and caption); RoomsChanged counts the changes.
    using Place = std::tuple<int, int, int, std::string>;
    using RoomMap = std::map<Place, std::pair<float, float>>;
    const RoomMap& Rooms() const { return rooms_; }
    void SetRoom(const Place& place, std::pair<float, float> room);
    int RoomsChanged() const { return roomsChanged_; }

    // Where a control draws its caption at a scale: the room its picture gives it, the font,
    // the baseline's start, and the caption as shown, shortened with "…" when the whole one is
    // wider than the room. Empty texts when the control draws no caption.
    struct CaptionPlace {
        QRect Room; // in the picture's coordinates
        QPointF Baseline;
        QFont Font;
        double Size = 0; // the font's size as the stamps are drawn (a pixel under the scaled one
                         // where that keeps the caption whole)
        QString Shown, Whole;
        bool Shortened() const { return Shown != Whole; }
    };

    // A control's caption place, worked out once for it as it stands: its caption, kind,
    // width, the rooms beside the controls and the font.
    struct CaptionEntry {
        std::string Caption;
        int Type = 0;
        float UnscaledLeft = 0, UnscaledTop = 0, UnscaledWidth = 0, Scale = 0;
        int Rooms = -1;
        CaptionPlace CaptionAt;
    };
    using EntryMap = std::unordered_map<const ParameterControlView*, CaptionEntry>;
    EntryMap& Entries() { return entries_; }

    // The rows of a control's picture that its caption lies on, as they were before and after
    // the caption was drawn on them last. A new value redraws the knob above an unchanged
    // caption: where those rows are as they were, the caption's pixels are taken as they were.
    // Kept by control; a control made at the address of a gone one finds rows that differ, or
    // the same rows, which give the same pixels.
    struct CaptionBand {
        QString Shown;
        QPointF Baseline;
        float Scale = 0;
        int Top = 0, Rows = 0, Width = 0;
        std::vector<uint32_t> Under, Over;
    };
    using BandMap = std::unordered_map<const ParameterControlView*, CaptionBand>;
    BandMap& Bands() { return bands_; }

private:
    friend struct TestSeams;

    GroundMap grounds_;
    GroundDiffMap groundDiffs_;
    RoomMap rooms_;
    int roomsChanged_ = 0;
    EntryMap entries_;
    BandMap bands_;
    QImage knobFilm_;
    bool knobFilmTried_ = false;
};
