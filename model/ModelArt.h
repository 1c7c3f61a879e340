#pragma once
#include <cstddef>

// What a model's splash and About window show, as data: the windows' side draws it.
class ModelArt {
public:
    enum class Text { Version, Editor, Notice };
    struct Line {
        Text What;
        int X, Y; // the baseline's start
        unsigned Rgb;
        bool Bold, Italic;
    };
    struct Screen {
        // Drawn over the skin's splash picture, each text ending before the picture's strip.
        bool OverPicture;
        const Line* Lines;
        size_t LineCount;
    };

    virtual ~ModelArt() = default;
    virtual Screen Splash() const = 0;
    virtual Screen About() const = 0;
};
