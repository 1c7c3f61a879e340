#pragma once
#include <QtGui/QImage>
#include <cstdint>

class GeneratorEngine;
class QPainter;

// The morph bar graph of an engine: per shown entry three bar outlines in its group's
// colour (program A, program B, the current step) over the bundle's background picture ("morphpic.png"). Drawn
// off screen into GraphPicture, then copied onto the target in one piece.
// The morpher keeps one beside its engine: InitializeGraph(34, 10, 607, 130) on its first
// showing, then DrawStep(painter of its canvas picture, slider position) after every
// morph and every slider move.
class GenBarGraph {
public:
    // A marker is an outline 4 pixels high: 5 rows with its pen. The plot keeps PlotMargin rows
    // free above and below the markers.
    static constexpr int MarkerRows = 5;
    static constexpr int PlotMargin = 2;

    explicit GenBarGraph(GeneratorEngine& engine) : engine_(engine) {}

    // Sets the engine's rectangle and colours and makes a new width x height buffer.
    void InitializeGraph(int64_t left, int64_t top, int64_t width, int64_t height);
    // Collects the bars of morph step 0..100 through the engine, then paints onto g.
    void DrawStep(QPainter& g, int64_t step);
    // Paints the collected bars into the buffer and copies it onto g; with fewer than two
    // bars nothing is drawn, neither into the buffer nor onto g.
    void PaintGraph(QPainter& g);

    const QImage& GraphPicture() const { return buffer_; }

private:
    GeneratorEngine& engine_;
    QImage buffer_;
};
