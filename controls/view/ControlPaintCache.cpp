#include "controls/view/ControlPaintCache.h"

#include "model/view/SkinPictures.h"

const QImage& ControlPaintCache::KnobFilm()
{
    if (knobFilm_.isNull() && !knobFilmTried_) {
        knobFilmTried_ = true;
        knobFilm_ = SkinPictures::KnobStrip();
    }
    return knobFilm_;
}

void ControlPaintCache::SetKnobFilm(const QImage& strip)
{
    knobFilm_ = strip;
    knobFilmTried_ = true;
    grounds_.clear();
}

void ControlPaintCache::SetRoom(const Place& place, std::pair<float, float> room)
{
    rooms_[place] = room;
    ++roomsChanged_;
}
