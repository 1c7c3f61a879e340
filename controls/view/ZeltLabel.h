#pragma once
#include <QtGui/QImage>
#include "controls/view/FrameUpdates.h"
#include "controls/view/ZeltControl.h"
#include "controls/view/ZeltDraw.h"
#include "model/view/DrawnText.h"
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct ModelProfile;

// A one-line status label: its caption is rendered into an off-screen picture on the model's
// colour when it is painted after a change (a burst of captions renders only the last, and
// the screen shows a new caption at the next frame, which takes it from the picture);
// painting otherwise only copies that picture.
class ZeltLabel : public ZeltControl, private FrameUpdates::Pixels {
    Q_OBJECT
public:
    // profile: the model's panel colour, read each time the picture is drawn.
    explicit ZeltLabel(const ModelProfile& profile, QWidget* parent = nullptr);

    // The caption last given.
    const std::string& CaptionText() const { return captionText_; }
    uint32_t ForeColor() const { return foreColor_; }
    // The next picture draws the caption in this colour.
    void SetForeColor(uint32_t foreColor) { foreColor_ = foreColor; }

    void SetBounds(int left, int top, int width, int height);
    void InitializeMe(const std::string& caption, const std::string& font, int64_t size, uint32_t foreColor,
                      bool bold, int64_t justif, uint32_t backColor);
    void Caption(const std::string& text);
    void ReDraw(bool eraseBackground);
    // The picture with the current caption.
    const QImage& Picture();
    // Makes now the stamps that showing text would make (its runs and where their ink ends),
    // so that a caption seen for the first time later is laid from stamps already made.
    void MakeStamps(const std::string& text) const;

    bool MouseDown(int x, int y) override { return true; }
    // A click claims the mouse and asks nothing: the label sends no command.
    void MouseUp(int, int) override {}

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::string captionText_;
    // What InitializeMe gave; the font's name, the justification and the back colour change
    // nothing on the screen.
    std::string textFont_;
    int64_t fontSize_ = 0;
    uint32_t foreColor_ = 0;
    bool bold_ = false;
    int64_t justification_ = 0;
    int64_t offsetTop_ = 0;
    uint32_t backColor_ = 0;
    QImage picture_;
    const ModelProfile& profile_;
    std::shared_ptr<std::vector<DrawnText::Room>> rooms_; // the texts drawn, when recorded for tests
    bool captionDrawn_ = true;
    // What the picture shows: the caption's runs and how they were drawn (no runs and no
    // font: nothing yet, the next caption is drawn whole).
    // Rights: where each run's ink ends (found when first asked; INT_MIN until then).
    struct Drawn {
        std::vector<ZeltDraw::TextRun> Runs;
        QFont Font;
        uint32_t Panel = 0, Fore = 0;
        int64_t OffsetTop = 0;
        bool Valid = false;
        mutable std::vector<int> Rights;
    } drawn_;
    // What the last caption given changes, worked out when it came and used when it is drawn
    // (a new caption is laid out and compared once), for the picture as it then stood.
    struct Plan {
        std::string Text;
        std::vector<ZeltDraw::TextRun> Runs;
        std::vector<int> Rights;
        QRect Part;
        size_t First = 0;
        QFont Font;
        uint32_t Panel = 0, Fore = 0;
        int64_t OffsetTop = 0, FontSize = 0;
        bool Bold = false;
        QSize Size;
        unsigned DrawnCount = 0;
        bool Valid = false;
    } plan_;
    unsigned drawnCount_ = 0; // counts the changes of drawn_
    // The runs of the captions given lately and where their ink ends, for the look they were
    // laid out in: a caption given again (a value received again) is not laid out again.
    struct Laid {
        std::vector<ZeltDraw::TextRun> Runs;
        std::vector<int> Rights;
    };
    struct LaidLook {
        QFont Font;
        uint32_t Fore = 0;
        int64_t OffsetTop = 0, FontSize = 0;
        bool Bold = false;
        bool operator==(const LaidLook& o) const
        {
            return Fore == o.Fore && OffsetTop == o.OffsetTop && FontSize == o.FontSize && Bold == o.Bold && Font == o.Font;
        }
    };
    LaidLook laidLook_;
    std::unordered_map<std::string, Laid> laid_;
    Laid& LaidOut(const std::string& text, const QFont& font);
    void DrawCaption();
    // Lays out text in font and works out what of the picture it changes, into plan_.
    void MakePlan(const std::string& text, const QFont& font);
    bool PlanHolds(const std::string& text, const QFont& font) const;
    // Where the ink of the run ends, in the picture (a pixel right of its start when it has none).
    int InkRight(const ZeltDraw::TextRun& run) const;
    // What of the picture showing runs (of the caption in font) changes from what it shows:
    // empty when nothing, the whole picture when it is drawn anew; first is the first run to
    // draw. rights holds the runs' ink ends, found as needed.
    QRect Changed(const std::vector<ZeltDraw::TextRun>& runs, std::vector<int>& rights, const QFont& font,
                  size_t& first) const;
    const QImage* PixelsOf(const QRect& rect, QPoint& at) override;
};
