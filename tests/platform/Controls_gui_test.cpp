#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <QTextDocument>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/FormsUi.h"
#include "gui_support.h"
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

// However the text reaches an auto-sized label, it refits: through setText,
// the "text" property or a call by name through the meta-object system.
TEST(AutoSizeLabel, RefitsHoweverItsTextIsSet) {
    using Road = void (*)(Label&, const QString&);
    const struct {
        const char* name;
        Road set;
    } roads[] = {
        {"setText", [](Label& l, const QString& t) { l.setText(t); }},
        {"text property", [](Label& l, const QString& t) { l.setProperty("text", t); }},
        {"invokeMethod", [](Label& l, const QString& t) { QMetaObject::invokeMethod(&l, "setText", Q_ARG(QString, t)); }},
    };
    for (const auto& road : roads)
        for (const bool right : {false, true}) {
            QWidget parent;
            parent.resize(400, 100);
            Label l(&parent, QStringLiteral("L"), QStringLiteral("V"), 200, 10, -1, -1);
            l.setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            const int left = l.x(), rightEdge = l.geometry().right();
            for (const char* text : {"Toto 75-1", "GS75", "Toto 75-1 GS75-1 V75-1"}) {
                road.set(l, QString::fromUtf8(text));
                const std::string where = std::string(road.name) + ": " + text;
                EXPECT_EQ(l.text(), QString::fromUtf8(text)) << where;
                EXPECT_EQ(l.size(), l.sizeHint()) << where;
                EXPECT_GE(l.width(), TextWidth(l)) << where;
                if (right) EXPECT_EQ(l.geometry().right(), rightEdge) << where;
                else EXPECT_EQ(l.x(), left) << where;
            }
        }
}

namespace {

// A plain QLabel beside `l` (same parent, place, text, font, alignment,
// frame, palette and fill), to hold the label against.
std::unique_ptr<QLabel> QLabelLike(const Label& l) {
    auto q = std::make_unique<QLabel>(l.parentWidget());
    q->hide();
    q->setFont(l.font());
    q->setPalette(l.palette());
    q->setAutoFillBackground(l.autoFillBackground());
    q->setFrameStyle(l.frameStyle());
    q->setLineWidth(l.lineWidth());
    q->setMidLineWidth(l.midLineWidth());
    q->setAlignment(l.alignment());
    q->setText(l.text());
    q->setGeometry(l.geometry());
    return q;
}

}  // namespace

class EveryLabel : public test::FreshProgramTest {};

// Every label of every window is sized as a plain-text QLabel would be, and
// one label of each kind (alignment, fill, bold, strike-out, frame) is drawn
// to the same pixels.
TEST_F(EveryLabel, SizesAndDrawsAsAPlainTextQLabel) {
    std::set<std::tuple<int, bool, bool, bool, int>> kinds;
    int labels = 0, drawn = 0;
    for (Form* form : Forms().all)
        for (Label* l : form->findChildren<Label*>()) {
            if (l->text().isEmpty()) continue;
            ++labels;
            const std::string where = (form->objectName() + ": " + l->objectName() + " \"" + l->text() + "\"").toStdString();
            // Such a text would be rich text in a QLabel; here it shows as written.
            EXPECT_FALSE(Qt::mightBeRichText(l->text())) << where;
            const auto q = QLabelLike(*l);
            EXPECT_EQ(l->sizeHint(), q->sizeHint()) << where;
            if (l->outlined() || !kinds.emplace(int(l->alignment()), l->autoFillBackground(), l->font().bold(),
                                                l->font().strikeOut(), l->frameStyle()).second)
                continue;
            ++drawn;
            EXPECT_EQ(l->grab().toImage(), q->grab().toImage()) << where;
        }
    EXPECT_GT(labels, 400);
    EXPECT_GT(drawn, 5);
}

// Every label reads to a screen reader as a QLabel does: static text named
// by its text.
TEST_F(EveryLabel, ReadsToAScreenReaderAsStaticTextNamedByItsText) {
    int labels = 0;
    for (Form* form : Forms().all)
        for (Label* l : form->findChildren<Label*>()) {
            if (l->text().isEmpty()) continue;
            ++labels;
            const std::string where = (form->objectName() + ": " + l->objectName()).toStdString();
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(l);
            ASSERT_TRUE(read) << where;
            EXPECT_EQ(read->role(), QAccessible::StaticText) << where;
            EXPECT_EQ(read->text(QAccessible::Name), l->text()) << where;
        }
    EXPECT_GT(labels, 400);
}

// A screen reader reads a label's new text, and a name of its own once it has
// one.  (The name-change event goes out only while a screen reader listens,
// which no test platform does.)
TEST(LabelAccessibility, ANewTextIsRead) {
    QWidget window;
    Label label(&window, QStringLiteral("Label"), QStringLiteral("Vanha"), 0, 0, -1, -1);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&label);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->role(), QAccessible::StaticText);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Vanha"));
    label.setText(QStringLiteral("Uusi & parempi"));
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Uusi & parempi"));
    label.setAccessibleName(QStringLiteral("Oma nimi"));
    label.setText(QStringLiteral("Kolmas"));
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Oma nimi"));
}

namespace {

struct Look {
    const char* name;
    std::vector<const char*> texts;   // set one after another
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    int frame = QFrame::NoFrame;
    bool fill = false, bold = false, strikeOut = false;
    int pixelSize = 0;   // a font set after the texts, when not 0
};

// Builds a Label's or a QLabel's look by the same calls.
template <typename L>
void Build(L& l, const Look& c) {
    (void)l.sizeHint();
    l.setFrameStyle(c.frame);
    l.setAlignment(c.align);
    QFont f = l.font();
    f.setBold(c.bold);
    f.setStrikeOut(c.strikeOut);
    l.setFont(f);
    if (c.fill) {
        QPalette p = l.palette();
        p.setColor(QPalette::Window, QColor(255, 255, 128));
        p.setColor(QPalette::WindowText, QColor(128, 0, 0));
        l.setPalette(p);
        l.setAutoFillBackground(true);
    }
    for (const char* t : c.texts) l.setText(QString::fromUtf8(t));
    if (c.pixelSize) {
        QFont g(QStringLiteral("Arial"));
        g.setPixelSize(c.pixelSize);
        l.setFont(g);
    }
}

}  // namespace

// A label is sized and drawn as a plain-text QLabel built by the same calls,
// including a label never given a text and one whose text was cleared.
TEST(LabelLooks, SizedAndDrawnAsAPlainTextQLabel) {
    const Look looks[] = {
        {"left", {"Toto 75-1"}},
        {"right", {"12 345"}, Qt::AlignRight | Qt::AlignVCenter},
        {"centred", {"V"}, Qt::AlignCenter},
        {"top right", {"GS75"}, Qt::AlignRight | Qt::AlignTop},
        {"opaque coloured", {"Poist."}, Qt::AlignCenter, QFrame::NoFrame, true},
        {"bold", {"Vaad."}, Qt::AlignLeft | Qt::AlignVCenter, QFrame::NoFrame, false, true},
        {"strike-out", {"Hevonen"}, Qt::AlignLeft | Qt::AlignVCenter, QFrame::NoFrame, false, false, true},
        {"framed box", {"17"}, Qt::AlignCenter, QFrame::Box | QFrame::Plain, true},
        {"framed left", {"17"}, Qt::AlignLeft | Qt::AlignBottom, QFrame::Panel | QFrame::Sunken},
        {"two lines, tab, ampersand", {"a&b\tc\nsecond line"}},
        {"html-like shown as written", {"<b>x</b>"}},
        {"never given a text", {}},
        {"never given a text, new font", {}, Qt::AlignLeft | Qt::AlignVCenter, 0, false, false, false, 20},
        {"text cleared", {"Toto", ""}},
        {"text cleared, new font", {"Toto", ""}, Qt::AlignLeft | Qt::AlignVCenter, 0, false, false, false, 20},
    };
    for (const Look& c : looks) {
        Form window(QStringLiteral("W"), QStringLiteral("W"), 200, 80);
        Label l(&window, QStringLiteral("L"), QString(), 10, 10, 120, 40);
        QLabel q(&window);
        q.setTextFormat(Qt::PlainText);
        Build(l, c);
        Build(q, c);
        q.setGeometry(l.geometry());
        EXPECT_EQ(l.sizeHint(), q.sizeHint()) << c.name;
        EXPECT_EQ(l.minimumSizeHint(), q.minimumSizeHint()) << c.name;
        EXPECT_EQ(l.grab().toImage(), q.grab().toImage()) << c.name;
    }
}

// A press on a label is reported and still goes on to the label's parent, as
// on a plain-text QLabel.
TEST(LabelMouse, PressesGoOnToTheParent) {
    struct Parent : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } parent;
    Label l(&parent, QStringLiteral("L"), QStringLiteral("12"), 10, 10, 30, 16);
    int downs = 0;
    QObject::connect(&l, &Label::mouseDown, [&downs] { ++downs; });
    QTest::mousePress(&l, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(parent.presses, 1);
}
