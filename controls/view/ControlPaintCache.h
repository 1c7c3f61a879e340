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
    // Forgets the grounds drawn from the film before.
    void SetKnobFilm(const QImage& strip);

    // What a control's picture shows before its texts: the panel's colour and the part of its
    // look that a value picks (the knob's frame of the film, the LED's state), drawn once for
    // each look, size and panel colour and copied into the picture with every value.
    struct GroundKey {
        int type, look, width, height;
        float scale, mWidth;
        uint32_t panel;
        qint64 pictures; // the pictures drawn from, as they are now
        bool operator==(const GroundKey& o) const
        {
            return type == o.type && look == o.look && width == o.width && height == o.height && scale == o.scale
                   && mWidth == o.mWidth && panel == o.panel && pictures == o.pictures;
        }
    };
    struct GroundKeyHash {
        size_t operator()(const GroundKey& k) const
        {
            return qHashMulti(0, k.type, k.look, k.width, k.height, k.scale, k.mWidth, k.panel, k.pictures);
        }
    };
    std::unordered_map<GroundKey, QImage, GroundKeyHash> grounds;
    // Where two grounds differ (the smallest rectangle holding the pixels that differ), by the
    // grounds' cache keys, the lower first: a knob turned by a value changes few of its pixels.
    struct KeyPairHash {
        size_t operator()(const std::pair<qint64, qint64>& k) const { return qHashMulti(0, k.first, k.second); }
    };
    std::unordered_map<std::pair<qint64, qint64>, QRect, KeyPairHash> groundDiffs;

    // The room beside a control that its caption may take, by the control as laid out (its
    // unscaled place and caption); roomsChanged counts the changes.
    using Place = std::tuple<int, int, int, std::string>;
    std::map<Place, std::pair<float, float>> rooms;
    int roomsChanged = 0;

    // Where a control draws its caption at a scale: the room its picture gives it, the font,
    // the baseline's start, and the caption as shown, shortened with "…" when the whole one is
    // wider than the room. Empty texts when the control draws no caption.
    struct CaptionPlace {
        QRect room; // in the picture's coordinates
        QPointF at;
        QFont font;
        QString shown, whole;
        bool Shortened() const { return shown != whole; }
    };

    // A control's caption place, worked out once for it as it stands: its caption, kind,
    // width, the rooms beside the controls and the font.
    struct CaptionEntry {
        std::string caption;
        int type = 0;
        float mLeft = 0, mTop = 0, mWidth = 0, scale = 0;
        int rooms = -1;
        CaptionPlace place;
    };
    std::unordered_map<const ParameterControlView*, CaptionEntry> entries;

    // The rows of a control's picture that its caption lies on, as they were before and after
    // the caption was drawn on them last. A new value redraws the knob above an unchanged
    // caption: where those rows are as they were, the caption's pixels are taken as they were.
    // Kept by control; a control made at the address of a gone one finds rows that differ, or
    // the same rows, which give the same pixels.
    struct CaptionBand {
        QString shown;
        QPointF at;
        float scale = 0;
        int top = 0, rows = 0, width = 0;
        std::vector<uint32_t> under, over;
    };
    std::unordered_map<const ParameterControlView*, CaptionBand> bands;

private:
    QImage knobFilm_;
    bool knobFilmTried_ = false;
};
