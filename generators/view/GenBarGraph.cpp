/*
 * Draws the engine's collected bars into an off-screen image and then copies that image to the
 * target. InitializeGraph has to come first, because without a buffer PaintGraph returns at once;
 * DrawStep collects a step's values and paints them.
 */
#include "generators/view/GenBarGraph.h"
#include "generators/GeneratorEngine.h"
#include "model/view/BundlePictures.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

void GenBarGraph::InitializeGraph(int64_t left, int64_t top, int64_t width, int64_t height)
{
    engine_.InitializeGraph(left, top, width, height);
    buffer_ = QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    buffer_.fill(Qt::black);
}

void GenBarGraph::DrawStep(QPainter& g, int64_t step)
{
    engine_.CollectGraph(step);
    PaintGraph(g);
}

void GenBarGraph::PaintGraph(QPainter& g)
{
    const GeneratorEngine& e = engine_;
    if (e.GraphData().LastBar < 1 || buffer_.isNull())
        return;
    {
        // The enclosing block ends this painter, so the buffer is finished before it is copied to
        // g.
        QPainter p(&buffer_);
        if (BundlePicture bg = BundlePictures::Morphpic(); bg && !bg->isNull())
            p.drawImage(QPointF(0, 0), *bg);
        p.setBrush(Qt::NoBrush);
        const double w = double(e.GraphData().BarPitch);
        // Values 0..127 (larger lower) span the picture less a margin at either edge, so every
        // marker shows whole: none runs off the bottom, none lies on the frame along the top.
        const double scale = double(buffer_.height() - 2 * PlotMargin - MarkerRows) / 127.0;
        for (int64_t n = 0; n <= e.GraphData().LastBar; ++n) {
            const int64_t group = e.GraphData().BarGroups[size_t(n)];
            // A group outside 0..256 is drawn in black.
            const uint32_t rgb = group >= 0 && group <= 256 ? e.GraphData().GroupColours[size_t(group)] : 0;
            p.setPen(QPen(QColor::fromRgb(QRgb(0xFF000000u | rgb)), 1));
            const double x = double(n) * w;
            for (const int64_t v : {e.GraphData().BarsA[size_t(n)], e.GraphData().BarsB[size_t(n)], e.GraphData().BarsResult[size_t(n)]}) {
                const double y = PlotMargin + std::round(double(std::clamp<int64_t>(v, 0, 127)) * scale);
                p.drawRect(QRectF(x, y, w, MarkerRows - 1));
            }
        }
    }
    g.drawImage(QPointF(0, 0), buffer_);
}
