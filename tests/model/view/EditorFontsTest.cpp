#include "model/view/EditorFonts.h"
#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRawFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

// The test main installs the editor's fonts as the editor's start does. These tests also run on a
// machine with more fonts and settings of its own (the "fonts." entries): Helvetica is Nimbus Sans
// there, Arial Liberation Sans, and glyphs are meant to be drawn unsmoothed in sub-pixel colours.
namespace {
struct Face {
    bool bold, italic;
    const char* style;
};
constexpr Face Faces[] = {{false, false, "Book"}, {true, false, "Bold"}, {false, true, "Oblique"}, {true, true, "Bold Oblique"}};

QFont Styled(QFont f, const Face& face)
{
    f.setPixelSize(12);
    f.setBold(face.bold);
    f.setItalic(face.italic);
    return f;
}

QImage Drawn(const QFont& font)
{
    QImage image(120, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(4, 17, QStringLiteral("Destination:"));
    return image;
}
}

TEST(EditorFonts, EveryFamilyTheWindowsNameIsDrawnInTheEditorsFaces)
{
    QLabel label;
    const std::pair<const char*, QFont> asked[] = {
        {"Arial", EditorFonts::Named("Arial")},     {"Helvetica", EditorFonts::Named("Helvetica")},
        {"System", EditorFonts::Named("System")},   {"the system font", EditorFonts::System()},
        {"the application's", QApplication::font()}, {"a widget's own", label.font()},
    };
    for (const auto& [name, font] : asked)
        for (const Face& face : Faces) {
            const QFontInfo got(Styled(font, face));
            EXPECT_EQ(got.family().toStdString(), EditorFonts::Family) << name << " " << face.style;
            EXPECT_EQ(got.styleName().toStdString(), face.style) << name;
        }
    EXPECT_EQ(EditorFonts::System().pointSize(), 9);
    EXPECT_EQ(QApplication::font().pointSize(), 9);
}

// Program names are bytes shown one character per byte; a shortened text ends with "…".
TEST(EditorFonts, EveryCharacterTheEditorDrawsIsInItsFaces)
{
    for (const Face& face : Faces) {
        const QRawFont raw = QRawFont::fromFont(Styled(EditorFonts::System(), face));
        ASSERT_TRUE(raw.isValid()) << face.style;
        for (char16_t c = 0x20; c <= 0xFF; ++c)
            if (c < 0x7F || c >= 0xA0)
                EXPECT_TRUE(raw.supportsCharacter(QChar(c))) << face.style << " lacks U+" << std::hex << int(c);
        EXPECT_TRUE(raw.supportsCharacter(QChar(0x2026))) << face.style;
    }
}

TEST(EditorFonts, GlyphsAreSmoothedInGreyAndLightlyHintedWhateverTheMachineSays)
{
    for (const Face& face : Faces) {
        const QFont font = Styled(EditorFonts::System(), face);
        const QImage image = Drawn(font);
        bool grey = false, coloured = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                coloured |= qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
                grey |= qGreen(c) > 0 && qGreen(c) < 255;
            }
        EXPECT_TRUE(grey) << face.style << ": not smoothed";
        EXPECT_FALSE(coloured) << face.style << ": sub-pixel colours";
        QFont light = font;
        light.setHintingPreference(QFont::PreferVerticalHinting);
        EXPECT_EQ(image, Drawn(light)) << face.style << ": not lightly hinted";
    }
}
