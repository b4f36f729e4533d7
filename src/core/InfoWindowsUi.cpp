/*
 * Builds the fixed-size information windows. InfoForm sets the window flags, fixed size and cream
 * colour, and moves itself through CentredOnMainWindow each time FormShow runs. MemoInfoForm adds
 * a read-only memo filled from the given lines, plus three buttons. The font button runs
 * FontDialogInfo and hands its font to Printer(). The print button passes that font and the memo
 * text, split back into lines by MemoLines, to PrintMemo, and shows tooSmallMessage_ when the
 * result is TooSmall.
 */
#include "core/InfoWindowsUi.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "core/FormsUi.h"
#include "core/MemoPrint.h"
#include "core/TV75x.h"
#include "platform/Busy.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

namespace trabol {
namespace {

// The starting font of the print-font dialogs: MS Sans Serif, 11 pixels on
// the screen (8 points), in the window-text colour.
PrintFont StartingPrintFont() {
    PrintFont f;
    f.name = "MS Sans Serif";
    f.size = 8;
    f.color = clBlack;
    return f;
}

}  // namespace

QPoint CentredOnMainWindow(const QSize& size) {
    QRect area;
    if (Forms().V75x && Forms().V75x->isVisible()) area = Forms().V75x->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    return area.center() - QPoint(size.width() / 2, size.height() / 2);
}

InfoForm::InfoForm(const QString& name, const QString& caption, int clientWidth, int clientHeight)
    : Form(name, caption, clientWidth, clientHeight) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(clientWidth, clientHeight);
    setColor(clCream);
}

void InfoForm::FormShow() { move(CentredOnMainWindow(frameGeometry().size())); }

MemoInfoForm::MemoInfoForm(const QString& name, const QString& caption, int clientWidth, int clientHeight,
                           const QString& closeCaption, const QString& tooSmallMessage, const QStringList& lines)
    : InfoForm(name, caption, clientWidth, clientHeight),
      FontDialogInfo(StartingPrintFont()),
      tooSmallMessage_(tooSmallMessage) {
    // The button row starts 33 pixels above the bottom. With clientHeight 300, buttonTop is 267,
    // so the 25-pixel buttons end 8 pixels above the edge, and the memo runs from 8 down to
    // buttonTop - 8, which is 259.
    const int buttonTop = clientHeight - 33;
    Info = new QPlainTextEdit(this);
    Info->setObjectName(QStringLiteral("Info"));
    Info->setGeometry(8, 8, clientWidth - 16, buttonTop - 16);
    Info->setReadOnly(true);
    SetBackground(Info, clWhite);
    Info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont memoFont(QStringLiteral("Arial"));
    memoFont.setPixelSize(13);
    Info->setFont(memoFont);
    Info->setPlainText(lines.join(QLatin1Char('\n')));

    Button3 = MakeButton(this, QStringLiteral("Button3"), QStringLiteral("Kirjasin"), 8, buttonTop, 75, 25);
    Button2 = MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Tulosta"), 91, buttonTop, 75, 25);
    // The close button is right-aligned with an 8-pixel margin: x = clientWidth - 83, plus its
    // width of 75, ends at clientWidth - 8.
    Button1 = MakeButton(this, QStringLiteral("Button1"), closeCaption, clientWidth - 83, buttonTop, 75, 25);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
}

std::vector<std::string> MemoInfoForm::MemoLines() const {
    std::vector<std::string> lines;
    // Splitting on '\n' gives one more element than there are line ends, so an empty memo yields
    // one empty line.
    for (const QString& l : Info->toPlainText().split(QLatin1Char('\n'))) lines.push_back(l.toStdString());
    return lines;
}

void MemoInfoForm::Button3Click() {
    // Confirmed or not, the dialog's font becomes the printer's; the memo on
    // the screen keeps its own.
    FontDialogInfo.Execute(this);
    Printer().SetFont(FontDialogInfo.font);
}

void MemoInfoForm::Button2Click() {
    MemoPrintResult result;
    {
        BusyCursor busy;
        result = PrintMemo(Printer(), FontDialogInfo.font, MemoLines(), caption().toStdString());
    }
    if (result == MemoPrintResult::TooSmall) ShowMessage(tooSmallMessage_);
}

}  // namespace trabol
