#include "model/ProgramNameText.h"
#include <gtest/gtest.h>

// Typed text: what the instrument shows stays, a marked letter or a typographic quote or dash
// stands as the plain one, anything else is left out.
TEST(ProgramNameText, TypedKeepsWhatTheInstrumentShows)
{
    const struct {
        const char16_t* typed;
        const char* kept;
    } cases[] = {
        {u"Warm Pad 2 ~!@#$%^&*()_+{}|:<>?`-=[]\\;',./\"", "Warm Pad 2 ~!@#$%^&*()_+{}|:<>?`-=[]\\;',./\""},
        {u"üñí\"q'é—ABC", "uni\"q'e-ABC"},
        {u"‘a’ “b” c–d", "'a' \"b\" c-d"},
        {u"Ærø ß ﬁ Ｆｕｌｌ", "r  fi Full"},
        {u"tab\there\u00A0nbsp\u0001", "tabhere nbsp"},
        {u"smile \U0001F600!", "smile !"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramNameText::Typed(QString::fromUtf16(c.typed)).toStdString(), c.kept) << c.kept;
}

// A name's bytes read as text and back are the same bytes, every code from 0 to 255; text the
// name cannot hold goes as typed text would.
TEST(ProgramNameText, BytesShownAndTakenBackAreTheSame)
{
    std::string every;
    for (int b = 0; b < 256; ++b)
        every += char(b);
    const QString shown = ProgramNameText::Shown(every);
    ASSERT_EQ(shown.size(), 256);
    EXPECT_EQ(shown.at(0xE9), QChar(u'é'));
    EXPECT_EQ(ProgramNameText::ToBytes(shown), every);
    EXPECT_EQ(ProgramNameText::ShownUtf8("n\xE9"), "n\xC3\xA9");
    EXPECT_EQ(ProgramNameText::ToBytes(QString::fromUtf16(u"né—x€")), "n\xE9-x");
}
