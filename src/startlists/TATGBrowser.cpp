/*
 * Lets the user bring in the operator's start-list page by hand. A strip of numbered steps across
 * the top opens the site in the default web browser, and the game buttons import the text the user
 * copied there. The line-layout buttons go through ImportLines and the tab-layout buttons through
 * ImportTabs. Unless the import is refused, both refresh the graph, the board and the captions and
 * show the OK label and the button to the board. The text area below the strip only tells the user
 * what to do or where the page went.
 */
#include "startlists/TATGBrowser.h"

#include <QResizeEvent>
#include <QTextBrowser>
#include <QTextOption>
#include <QUrl>
#include <algorithm>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/WebAccess.h"
#include "startlists/ImportHelpUi.h"
#include "startlists/ImportRefreshUi.h"
#include "startlists/TData.h"
#include "startlists/TInfoLinux.h"
#include "startlists/TInfoOmHemtning.h"
#include "views/TGrafik.h"

namespace trabol {

namespace {
// The strip's height: the text area starts this far down and is this much shorter than the window.
constexpr int kStripHeight = 72;
constexpr int kClientWidth = 1123, kClientHeight = 765;

// Puts a plain text label on the strip, bold when asked, and returns it so the caller can change
// it further.
Label* StripText(QWidget* parent, const QString& caption, int x, int y, bool bold = false) {
    Label* l = MakeText(parent, caption, x, y);
    if (bold) l->setBold(true);
    return l;
}
}  // namespace

TATGBrowser::TATGBrowser() : Form(QStringLiteral("ATGBrowser"), QStringLiteral(" ATG-sivu"), kClientWidth, kClientHeight) {
    setColor(clSilver);
    BuildStrip();
    // The page itself is shown by the user's own web browser; this area
    // tells where it went.
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(0, kStripHeight, kClientWidth, kClientHeight - kStripHeight);
    WebBrowser1->setOpenLinks(false);
    // The text wraps at the area's width, however long a word: no sideways
    // scroll bar.
    WebBrowser1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    WebBrowser1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBackground(WebBrowser1, clWhite);
    WebBrowser1->setHtml(QStringLiteral("<p>Paina kohdan 1 painiketta: ATG:n sivusto avataan selaimeen. Tee siellä "
                                        "vaiheet 2-4 ja paina sitten kohdan 5 painiketta.</p>"));
}

void TATGBrowser::BuildStrip() {
    // The yellow square and the label on it both open the help window on a left click, so a click
    // anywhere on the square works.
    auto* square = new Label(this, QStringLiteral("Apua1"), QString(), 8, 22, 38, 38);
    square->setColor(clYellow);
    StripText(this, QStringLiteral("Klikkaa"), 8, 4);
    Label15 = new Label(square, QStringLiteral("Label15"), QStringLiteral("Apua"), 4, 12, 30, 14);
    Label15->setTransparent(true);
    Label15->setCursor(Qt::PointingHandCursor);
    connect(Label15, &Label::mouseDown, this, [this](Qt::MouseButton b, QPoint) {
        if (b == Qt::LeftButton) Label15Click();
    });
    connect(square, &Label::mouseDown, this, [this](Qt::MouseButton b, QPoint) {
        if (b == Qt::LeftButton) Label15Click();
    });

    StripText(this, QStringLiteral("1."), 60, 4, true);
    StripText(this, QStringLiteral("Klikkaa"), 76, 4);
    // The button shows only the host part of the operator's address as its caption.
    const QString host = QUrl(OperatorSite()).host();
    Button1 = MakeButton(this, QStringLiteral("Button1"), host, 60, 24, 110, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    StripText(this, QStringLiteral("2."), 186, 4, true);
    StripText(this, QStringLiteral("Valitse V75 tai GS75"), 202, 4);
    StripText(this, QStringLiteral("kohde sekä pvm."), 202, 20);

    StripText(this, QStringLiteral("3."), 340, 4, true);
    StripText(this, QStringLiteral("Hiiren oikealla näppäimellä"), 356, 4);
    StripText(this, QStringLiteral("\"Valitse kaikki\"."), 356, 20);

    StripText(this, QStringLiteral("4."), 520, 4, true);
    StripText(this, QStringLiteral("Hiiren oikealla näppäimellä"), 536, 4);
    StripText(this, QStringLiteral("\"Kopioi\""), 536, 20);

    StripText(this, QStringLiteral("5."), 700, 4, true);
    StripText(this, QStringLiteral("Valitse kohde"), 716, 4);

    LinuxV75 = MakeButton(this, QStringLiteral("LinuxV75"), QStringLiteral("V75"), 716, 22, 48, 25);
    LinuxGS75 = MakeButton(this, QStringLiteral("LinuxGS75"), QStringLiteral("GS75"), 768, 22, 48, 25);
    StripText(this, QStringLiteral("Firefox"), 746, 50, true);
    KnappLinuxHelp = MakeButton(this, QStringLiteral("KnappLinuxHelp"), QStringLiteral("Apua"), 822, 22, 44, 25);
    KnV75 = MakeButton(this, QStringLiteral("KnV75"), QStringLiteral("V75"), 880, 22, 48, 25);
    KnGS75 = MakeButton(this, QStringLiteral("KnGS75"), QStringLiteral("GS75"), 932, 22, 48, 25);
    StripText(this, QStringLiteral("Chrome"), 908, 50, true);

    // The OK label and the board button stay hidden until an import succeeds, and FormActivate
    // hides them again on every activation.
    LabelKlar = new Label(this, QStringLiteral("LabelKlar"), QStringLiteral("OK"), 992, 4, 40, 18);
    LabelKlar->setTransparent(true);
    LabelKlar->setFontSpec(QStringLiteral("Arial"), 15, true);
    LabelKlar->setFontColor(clGreen);
    LabelKlar->hide();
    Button3 = MakeButton(this, QStringLiteral("Button3"), QStringLiteral("Siiry lähtölistaan"), 992, 24, 120, 25);
    Button3->hide();

    connect(LinuxV75, &QPushButton::clicked, this, [this] { LinuxV75Click(); });
    connect(LinuxGS75, &QPushButton::clicked, this, [this] { LinuxGS75Click(); });
    connect(KnV75, &QPushButton::clicked, this, [this] { KnV75Click(); });
    connect(KnGS75, &QPushButton::clicked, this, [this] { KnGS75Click(); });
    connect(KnappLinuxHelp, &QPushButton::clicked, this, [this] { KnappLinuxHelpClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

// Centred on the main window whenever it is shown.
void TATGBrowser::FormShow() {
    // Without a visible main window, the form keeps its position. For example, a main-window
    // centre of (700,500) and a 1123x765 frame give a top-left of (700-561, 500-382) = (139,118).
    if (Forms().V75x && Forms().V75x->isVisible())
        move(Forms().V75x->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void TATGBrowser::FormActivate() {
    LabelKlar->hide();
    Button3->hide();
}

void TATGBrowser::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    // The area fills the window below the strip; wider or lower, its edge
    // and scroll bar would be cut off by the window's edge.
    if (WebBrowser1) WebBrowser1->setGeometry(0, kStripHeight, width(), std::max(0, height() - kStripHeight));
}

void TATGBrowser::Button1Click() {
    const QString site = OperatorSite();
    // The address is HTML-escaped inside the link so that an & or a quote in it cannot break the
    // markup.
    const QString link = QStringLiteral("<a href=\"%1\">%1</a>").arg(site.toHtmlEscaped());
    // On success the area shows the link as wrapped by PageToBrowserText; otherwise it asks the
    // user to open the link by hand.
    if (OpenInDefaultBrowser(site))
        WebBrowser1->setHtml(QStringLiteral("<p>%1</p>").arg(PageToBrowserText(link)));
    else
        WebBrowser1->setHtml(QStringLiteral("<p>Selainta ei voitu avata. Avaa sivu %1 selaimessa.</p>").arg(link));
}

void TATGBrowser::ImportLines(PageGame game) {
    SystemData& d = Sys();
    // Both import routes read the pasted text for the chosen game. A refused import shows its
    // messages and leaves the graph, the board and the captions untouched.
    const ImportReport report = ImportLinePage(d, PastedText(), game);
    ShowImportMessages(report);
    if (report.refused) return;
    SetGraphLegHeadings(d.StartListGame);
    Forms().Grafik->RepaintGraph();
    Forms().Data->RefreshStartListBoard();
    // Unlike the tab route, the line route also rewrites the leg headings and keeps this window
    // open, so the user goes on with the board button.
    Forms().Data->ShowLegHeaders();
    SetBoardOrderedByPercentage();
    ApplyImportCaptions(LinePageCaptions(d, TV75x::MakerAddress().toStdString()));
    LabelKlar->show();
    Button3->show();
}

void TATGBrowser::ImportTabs(PageGame game) {
    SystemData& d = Sys();
    const ImportReport report = ImportTabPage(d, PastedText(), game);
    ShowImportMessages(report);
    if (report.refused) return;
    SetGraphLegHeadings(d.StartListGame);
    Forms().Grafik->RepaintGraph();
    Forms().Data->RefreshStartListBoard();
    ApplyImportCaptions(TabPageCaptions(d, TV75x::MakerAddress().toStdString()));
    LabelKlar->show();
    Button3->show();
    // The board shows the list by percentage, and its label says so.
    SetBoardOrderedByPercentage();
    // The tab route goes straight to the board instead of waiting for the board button.
    Close();
    Forms().Data->Show();
}

void TATGBrowser::Button3Click() {
    Close();
    Forms().Data->Show();
}

void TATGBrowser::KnappLinuxHelpClick() { ShowHelpCentredOn(Forms().InfoLinux, this); }
void TATGBrowser::Label15Click() { ShowHelpCentredOn(Forms().InfoOmHemtning, this); }

}  // namespace trabol
