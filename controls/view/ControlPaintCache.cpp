/*
 * Loads the knob film lazily and keeps the caption rooms with their change count.
 */
#include "controls/view/ControlPaintCache.h"
#include "base/TestSeams.h"

#include "model/view/SkinPictures.h"

const QImage& ControlPaintCache::KnobFilm()
{
    if (knobFilm_.isNull() && !knobFilmTried_) {
        // Set even if loading yields a null image, so it is tried once.
        knobFilmTried_ = true;
        knobFilm_ = SkinPictures::KnobStrip();
    }
    return knobFilm_;
}

void TestSeams::SetKnobFilm(ControlPaintCache& cache, const QImage& strip)
{
    cache.knobFilm_ = strip;
    // Keeps a null strip from being replaced by the bundle's.
    cache.knobFilmTried_ = true;
    cache.grounds_.clear();
}

void ControlPaintCache::SetRoom(const Place& place, std::pair<float, float> room)
{
    rooms_[place] = room;
    // Counts up even when the room stored is the same.
    ++roomsChanged_;
}
