#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "platform/Controls.h"
#include "platform/Form.h"

using namespace trabol;

namespace {

int TextWidth(const Label& l) { return QFontMetrics(l.font()).horizontalAdvance(l.text()); }

}  // namespace

// An auto-sized label fits every new caption: a left-aligned one grows to the
// right, a right-aligned one keeps its right edge.
TEST(AutoSizeLabel, FollowsItsCaptionKeepingTheAlignedEdge) {
    struct Case {
        Qt::Alignment align;
        bool keepsRightEdge;
    };
    for (const Case& c : {Case{Qt::AlignLeft | Qt::AlignVCenter, false}, Case{Qt::AlignRight | Qt::AlignVCenter, true}}) {
        QWidget parent;
        parent.resize(400, 100);
        Label l(&parent, QStringLiteral("L"), QStringLiteral("V"), 200, 10, -1, -1);
        l.setAlignment(c.align);
        const int left = l.x(), right = l.geometry().right();
        for (const char* text : {"V75-1", "Toto 75-1", "GS75-1", ""}) {
            l.setText(QString::fromUtf8(text));
            EXPECT_GE(l.width(), TextWidth(l)) << text;
            if (c.keepsRightEdge) EXPECT_EQ(l.geometry().right(), right) << text;
            else EXPECT_EQ(l.x(), left) << text;
        }
        l.setCaption(QStringLiteral("Toto 75-1"));
        EXPECT_GE(l.width(), TextWidth(l));
    }
}

TEST(AutoSizeLabel, FollowsAFontChange) {
    QWidget parent;
    Label l(&parent, QStringLiteral("L"), QStringLiteral("GS75-1"), 10, 10, -1, -1);
    l.setFontSpec(QStringLiteral("Arial"), 11);
    const QSize small = l.size();
    l.setFontSpec(QStringLiteral("Arial"), 20, true);
    EXPECT_GT(l.width(), small.width());
    EXPECT_GT(l.height(), small.height());
    EXPECT_GE(l.width(), TextWidth(l));
}

TEST(AutoSizeLabel, ALabelGivenASizeKeepsIt) {
    QWidget parent;
    Label l(&parent, QStringLiteral("L"), QString(), 10, 10, 20, 16);
    EXPECT_FALSE(l.autoSize());
    l.setText(QStringLiteral("A caption far wider than twenty pixels"));
    l.setBold(true);
    EXPECT_EQ(l.geometry(), QRect(10, 10, 20, 16));
}

// An opaque label of its window's own colour gets a dark outline when asked
// for one; in any other colour, or unasked, it looks as before.
TEST(OutlinedLabel, OutlinedOnlyInTheWindowsOwnColour) {
    struct Case {
        Colour label;
        bool asked;
        bool outlined;
    };
    for (const Case& c : {Case{clSilver, true, true}, Case{clWhite, true, false}, Case{clSilver, false, false}}) {
        Form window(QStringLiteral("W"), QStringLiteral("W"), 100, 60);
        window.setColor(clSilver);
        Label l(&window, QStringLiteral("R"), QStringLiteral("12"), 20, 20, 16, 16);
        l.setAlignment(Qt::AlignCenter);
        l.setColor(c.label);
        l.setOutlinedOnLikeColour(c.asked);
        EXPECT_EQ(l.outlined(), c.outlined);
        const QImage img = l.grab().toImage();
        const QColor corner = img.pixelColor(0, 0), side = img.pixelColor(0, 8);
        const QColor fill = l.palette().color(QPalette::Window);
        if (c.outlined) {
            EXPECT_LT(corner.lightness(), 100);
            EXPECT_LT(side.lightness(), 100);
        } else {
            EXPECT_EQ(corner, fill);
            EXPECT_EQ(side, fill);
        }
    }
}
