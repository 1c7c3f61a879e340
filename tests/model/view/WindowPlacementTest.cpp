#include "model/view/WindowPlacement.h"
#include <gtest/gtest.h>

namespace {
struct Opening {
    const char* what;
    QSize designed, room;
    bool scaled;
    int fixedHeight;
    QSize expected;
};

// The designed size where the room holds it; else a scaled window keeps its shape (its fixed
// part whole) and any other gives up only what does not fit.
const Opening Openings[] = {
    {"fits: as designed", {1216, 705}, {1600, 1000}, true, 19, {1216, 705}},
    {"fits exactly", {1280, 759}, {1280, 759}, false, 0, {1280, 759}},
    {"main window on 1024 x 768: scaled by the width", {1216, 705}, {1024, 768}, true, 19, {1024, 596}},
    {"scaled by the height where it is the tighter", {1216, 705}, {1600, 500}, true, 19, {852, 500}},
    {"laid out again: only the width gives up", {1280, 759}, {1024, 768}, false, 0, {1024, 759}},
    {"both sides give up", {1100, 800}, {1024, 768}, false, 0, {1024, 768}},
    {"no room known: as designed", {1100, 640}, {0, 0}, true, 0, {1100, 640}},
};

TEST(WindowPlacement, OpensAtTheLargestSizeTheRoomHolds)
{
    for (const Opening& o : Openings) {
        const QSize got = WindowPlacement::OpeningSize(o.designed, o.room, o.scaled, o.fixedHeight);
        EXPECT_EQ(got, o.expected) << o.what << ": got " << got.width() << "x" << got.height();
        if (o.room.isValid() && !o.room.isEmpty()) {
            EXPECT_LE(got.width(), o.room.width()) << o.what;
            EXPECT_LE(got.height(), o.room.height()) << o.what;
        }
    }
}
}
