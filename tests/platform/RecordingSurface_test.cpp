/*
 * Checks a recording print surface: its fixed page metrics, text width counted per character, the
 * swap to landscape, and that drawing is kept only between BeginDoc and EndDoc, with pages
 * numbered.
 */
#include <gtest/gtest.h>

#include "platform/RecordingSurface.h"

using namespace trabol;

TEST(RecordingSurface, FixedMetricsCountCharactersNotBytes) {
    RecordingSurface s(210, 297, 10.0);
    EXPECT_EQ(s.PageWidth(), 2100);
    EXPECT_EQ(s.PageHeight(), 2970);
    // 254 dpi is 10 px per mm, since an inch is 25.4 mm.
    EXPECT_EQ(s.Resolution(), 254);
    PrintFont f;
    f.size = 10;
    s.SetFont(f);
    // "Lähtö" is five characters but seven UTF-8 bytes.
    EXPECT_EQ(s.TextWidth("Lähtö"), 5 * 20);
    EXPECT_EQ(s.TextWidth("€"), 20);
    EXPECT_EQ(WithPixelHeight(f, 127, s).size, 36.0);  // 127 px at 254 dpi = 0.5 in

    s.SetPortrait(false);
    EXPECT_EQ(s.PageWidthMm(), 297);
    // Landscape swaps the sides: the 210 mm width becomes the 2100 px height.
    EXPECT_EQ(s.PageHeight(), 2100);
    PageMetrics m = ReadPageMetrics(s);
    EXPECT_DOUBLE_EQ(m.pxPerMmV, 10.0);
    EXPECT_EQ(m.MmToPxH(2.05), 20);  // 20.5 rounds to even
}

TEST(RecordingSurface, RecordsOnlyInsideDocumentsAndNumbersPages) {
    RecordingSurface s;
    // Drawing before BeginDoc is not recorded.
    s.TextOut(1, 1, "lost");
    s.Line(0, 0, 5, 5);
    ASSERT_TRUE(s.BeginDoc("one"));
    EXPECT_FALSE(s.BeginDoc("nested"));
    s.SetPenWidth(3);
    s.Line(1, 2, 3, 4);
    s.NewPage();
    s.TextOut(10, 20, "second page");
    s.EndDoc();
    ASSERT_TRUE(s.BeginDoc("two"));
    s.EndDoc();
    EXPECT_EQ(s.Documents(), 2);
    // The empty second document still counts one page.
    EXPECT_EQ(s.Pages(), 3);
    ASSERT_EQ(s.Texts().size(), 1u);
    EXPECT_EQ(s.Texts(2)[0].text, "second page");
    EXPECT_EQ(s.ops[1].kind, PrintOp::Line);
    EXPECT_EQ(s.ops[1].pen, 3);
    EXPECT_EQ(s.ops[1].page, 1);
}
