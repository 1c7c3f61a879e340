/*
 * Painting on this device goes to an engine that draws nothing: it keeps the latest pen, brush,
 * font and transform and, at a draw call, appends one entry per item to one of four public lists.
 * Places are stored after the transform, so they are device coordinates. Each list keeps the order
 * of its own calls, but nothing records the order between lists. A second painter on the same
 * device adds to what is already there.
 */
#pragma once
#include <QtGui/QFont>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPen>
#include <QtGui/QTransform>
#include <vector>

// A paint device that records what is drawn on it (texts with their place, size and colour,
// filled rectangles, lines and pictures), so drawing code can be checked exactly.
class RecordingDevice : public QPaintDevice {
public:
    struct TextOp {
        QString text;
        QPointF at; // left end of the baseline
        double pixelSize;
        QColor colour;
        bool bold;
    };
    struct RectOp {
        QRectF rect;
        QColor colour;
    };
    struct LineOp {
        QLineF line;
        QColor colour;
    };
    struct ImageOp {
        QRectF dest, src;
    };

    RecordingDevice(int w, int h) : w_(w), h_(h), engine_(this) {}
    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&engine_); }

    std::vector<TextOp> texts;
    std::vector<RectOp> rects;
    std::vector<LineOp> lines;
    std::vector<ImageOp> images;

    // Gives the first text equal to t, or null if none was drawn. The pointer goes into texts, so
    // drawing more text can leave it dangling.
    const TextOp* find(const QString& t) const
    {
        for (const TextOp& op : texts)
            if (op.text == t)
                return &op;
        return nullptr;
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return w_;
        case PdmHeight: return h_;
        // At 96 dots per inch, 960 pixels are 254 mm. The division drops the fraction: 100 pixels
        // give 26 mm.
        case PdmWidthMM: return w_ * 254 / 960;
        case PdmHeightMM: return h_ * 254 / 960;
        case PdmNumColors: return 0x7FFFFFFF;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // Qt reads this one as a fixed-point number, so the ratio of 1 is returned times Qt's
        // scale.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(RecordingDevice* d) : QPaintEngine(AllFeatures), d_(d) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        // The painter flags only what changed since the last update, so the other members must
        // keep their earlier values.
        void updateState(const QPaintEngineState& s) override
        {
            if (s.state() & DirtyPen)
                pen_ = s.pen();
            if (s.state() & DirtyBrush)
                brush_ = s.brush();
            if (s.state() & DirtyFont)
                font_ = s.font();
            if (s.state() & DirtyTransform)
                transform_ = s.transform();
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            const QFont f = item.font();
            // pixelSize() is -1 for a font set in points; the size is then worked out at the
            // device's 96 dpi, so 9 points give 12 pixels. A scaling transform moves the text's
            // place but does not change this size.
            double px = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
            d_->texts.push_back({item.text(), transform_.map(p), px, pen_.color(), f.bold()});
        }
        // The colour is the brush's alone; the pen does not enter the record. Under a rotation
        // mapRect gives the bounding rectangle.
        void drawRects(const QRectF* r, int n) override
        {
            for (int i = 0; i < n; ++i)
                d_->rects.push_back({transform_.mapRect(r[i]), brush_.color()});
        }
        void drawRects(const QRect* r, int n) override
        {
            for (int i = 0; i < n; ++i)
                d_->rects.push_back({transform_.mapRect(QRectF(r[i])), brush_.color()});
        }
        void drawLines(const QLineF* l, int n) override
        {
            for (int i = 0; i < n; ++i)
                d_->lines.push_back({transform_.map(l[i]), pen_.color()});
        }
        void drawLines(const QLine* l, int n) override
        {
            for (int i = 0; i < n; ++i)
                d_->lines.push_back({transform_.map(QLineF(l[i])), pen_.color()});
        }
        // Only the destination is mapped. The source rectangle stays in the picture's own
        // coordinates, and the picture itself is not kept.
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF& sr) override
        {
            d_->images.push_back({transform_.mapRect(r), sr});
        }
        void drawImage(const QRectF& r, const QImage&, const QRectF& sr, Qt::ImageConversionFlags) override
        {
            d_->images.push_back({transform_.mapRect(r), sr});
        }

    private:
        RecordingDevice* d_;
        QPen pen_;
        QBrush brush_;
        QFont font_;
        QTransform transform_;
    };

    int w_, h_;
    Engine engine_;
};
