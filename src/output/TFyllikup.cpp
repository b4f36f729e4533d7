/*
 * Builds and runs the coupon-print settings window, which prints the system's coupons from the
 * values it holds. Most spin boxes are tied by a member pointer to CouponPrintSpins, and every
 * value change is written back there. CurrentSettings then adds the 7-only box, the stake boxes
 * and the dialog font, and feeds print, test print and save. FormCreate shows defaults and then
 * loads the settings file over them. FormActivate sets the coupon range from the system's coupon
 * count, and FormClose writes the hidden stake box and the page orientation back to system data. A
 * side panel merges single rows into fewer coupons and pages through the merged coupons leg by
 * leg.
 */
#include "output/TFyllikup.h"

#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/MainCommands.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "output/CouponPrint.h"
#include "output/CouponRowMerge.h"
#include "output/TJusteraV7.h"
#include "output/TJusterakupnr.h"
#include "output/TRadinsats.h"
#include "platform/Dialogs.h"

namespace trabol {

namespace {

// Turns a UTF-8 literal into a QString, so captions with letters like ä and ö come through intact.
QString U(const char* text) { return QString::fromUtf8(text); }

// Makes a captioned group box at a fixed pixel rectangle; every group in this window is placed
// this way rather than by a layout.
QGroupBox* Group(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* g = new QGroupBox(U(caption), parent);
    g->setGeometry(x, y, w, h);
    return g;
}

// The explanatory picture of the print area: the coupon's grid with its
// margins, size, centre and rotation.
class GeometryPicture : public QWidget {
public:
    // The captions are fixed text at fixed pixel spots matching the lines drawn in paintEvent;
    // they do not follow the spin boxes' values.
    GeometryPicture(QWidget* parent, int x, int y, int w, int h) : QWidget(parent) {
        setGeometry(x, y, w, h);
        setAutoFillBackground(true);
        SetBackground(this, clWhite);
        for (auto [text, tx, ty] : {std::tuple{"Ylämarg.", 6, 4}, {"Vasen marginaali", 6, 118}, {"Leveys ( 1600 )", 110, 100},
                                    {"Korkeus", 238, 50}, {"( 620 )", 238, 64}, {"Keskipiste ( 0,0 )", 100, 34},
                                    {"Kiertymä (0)", 200, 4}, {"+", 272, 20}, {"-", 272, 86}})
            MakeText(this, U(text), tx, ty);
    }

protected:
    // Draws the same fixed sketch each time; nothing here reads the current settings.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawRect(60, 22, 170, 72);                   // the print area
        p.drawLine(60, 22, 60, 4), p.drawLine(6, 22, 60, 22);   // top and left margins
        p.drawLine(60, 112, 230, 112);                 // width
        p.drawLine(234, 22, 234, 94);                  // height
        p.drawLine(140, 58, 150, 58), p.drawLine(145, 53, 145, 63);  // centre
        p.drawLine(230, 22, 268, 26), p.drawLine(230, 94, 268, 90);  // rotation
    }
};

}  // namespace

// Widgets are placed at absolute positions in a fixed-border 629 by 438 window, and several later
// steps depend on this construction order.
TFyllikup::TFyllikup() : Form(QStringLiteral("Fyllikup"), U("Täytä T75 kuponkiin"), 629, 438) {
    SetFixedBorder();
    const int pictureTop = 8;
    new GeometryPicture(this, 8, pictureTop, 290, 140);
    auto* checkPoint = MakeButton(this, "Button6", "Tarkistuspiste", 8, 154, 100, 23);
    connect(checkPoint, &QPushButton::clicked, this, [this] {
        // Reparenting with the shared form's own window flags keeps it a separate window, now with
        // this form as its parent.
        Forms().Radinsats->setParent(this, Forms().Radinsats->windowFlags());
        Forms().Radinsats->Show();
    });

    QGroupBox* margins = Group(this, " Marginaali [ 0,1 mm] ", 306, 8, 152, 78);
    // Passing a CouponSettings member pointer makes Spin load the value from CouponPrintSpins and
    // write each change back to that member.
    tmarginalK = Spin(margins, "tmarginalK", "Ylämarginaali", 8, 20, kTopMarginBounds, &CouponSettings::topMargin);
    vmarginalK =
        Spin(margins, "vmarginalK", "Vasen marginaali", 8, 48, kLeftMarginBounds, &CouponSettings::leftMargin);

    QGroupBox* area = Group(this, " Tulostusalue [ 0,1 mm] ", 462, 8, 162, 178);
    skrivbrK = Spin(area, "skrivbrK", "Leveys (1600) ", 8, 20, kPrintWidthBounds, &CouponSettings::printWidth);
    skrivhojdK = Spin(area, "skrivhojdK", "Korkeus (620) ", 8, 48, kPrintHeightBounds, &CouponSettings::printHeight);
    MakeText(area, U("Siirä keskipistettä"), 8, 78);
    JusterpS = Spin(area, "JusterpS", "sivusuunnassa", 8, 94, kShiftBounds, &CouponSettings::shiftSideways);
    JusterpH = Spin(area, "JusterpH", "korkeussuunnassa", 8, 122, kShiftBounds, &CouponSettings::shiftHeightwise);
    VridN = Spin(area, "VridN", "Kiertymä", 8, 150, kRotationBounds, &CouponSettings::rotation);

    QGroupBox* marks = Group(this, " Merkit [ 0,1 mm] ", 306, 94, 152, 78);
    strecktjocklekK =
        Spin(marks, "strecktjocklekK", "Paksuus", 8, 20, kStrokeThicknessBounds, &CouponSettings::strokeThickness);
    StrecklengdK = Spin(marks, "StrecklengdK", "Pituus", 8, 48, kStrokeLengthBounds, &CouponSettings::strokeLength);

    // RangeGroup is assigned before the two range spins are made, because Spin compares its parent
    // with RangeGroup to choose the wider 150-pixel offset.
    RangeGroup = Group(this, " 0 kupongia ", 8, 190, 290, 80);
    // A 1 to 1 range with no member pointer: these spins are not stored in CouponPrintSpins, and
    // FormActivate widens their range to the coupon count each time.
    const SpinBounds range{1, 1};
    Skrivfromkup = Spin(RangeGroup, "Skrivfromkup", "Tulosta kup. lähtien", 8, 20, range, nullptr);
    Skrivtomkup = Spin(RangeGroup, "Skrivtomkup", "kuponkiin asti", 8, 48, range, nullptr);

    QGroupBox* stakes = Group(this, " Panos ", 8, 278, 290, 70);
    // Twelve boxes in two rows of six: i % 6 picks the column and i / 6 the row, so i = 7 lands at
    // x 55, y 42. Only the first starts checked, and the event filter watches each box for focus
    // loss.
    for (int i = 0; i < 12; ++i) {
        const StakeBox& s = kStakeBoxes[std::size_t(i)];
        auto* box = MakeCheckBox(stakes, s.name, QString::fromUtf8(s.caption), 8 + 47 * (i % 6), 20 + 22 * (i / 6), 46, 20);
        box->setChecked(i == 0);
        box->installEventFilter(this);
        StakeBoxes[std::size_t(i)] = box;
    }

    Numrerakupong = MakeCheckBox(this, "Numrerakupong", "Numeroi kupongit", 308, 194, 180, 20);
    auto* numberPoint = MakeButton(this, "Button7", "Tarkistuspiste", 326, 216, 100, 23);
    cbendastv7 = MakeCheckBox(this, "cbendastv7", "Vain 7 oikein voittoluokka", 308, 248, 180, 20);
    auto* sevenPoint = MakeButton(this, "Button8", "Tarkistuspiste", 326, 270, 100, 23);
    connect(numberPoint, &QPushButton::clicked, this, [this] {
        Forms().Justerakupnr->setParent(this, Forms().Justerakupnr->windowFlags());
        Forms().Justerakupnr->Show();
    });
    connect(sevenPoint, &QPushButton::clicked, this, [this] {
        Forms().JusteraV7->setParent(this, Forms().JusteraV7->windowFlags());
        Forms().JusteraV7->Show();
    });
    // These boxes write straight into CouponPrintSpins; CurrentSettings also reads cbendastv7
    // itself when it builds the settings.
    connect(Numrerakupong, &QCheckBox::toggled, this, [this](bool on) { CouponPrintSpins.numberCoupons = on; });
    connect(cbendastv7, &QCheckBox::toggled, this, [this](bool on) { CouponPrintSpins.sevenOnly = on; });

    // Carried settings without effect on the print: a hidden box, and the
    // coupon layouts, of which only "V75" is in use (below the client area).
    Fyllaiinsatsen = MakeCheckBox(this, "Fyllaiinsatsen", "Fylla i insatsen", 500, 194, 120, 20);
    // Checked by default, and FormClose stores this state in FillInStakeSetting even though the
    // box stays hidden.
    Fyllaiinsatsen->setChecked(true);
    Fyllaiinsatsen->hide();
    connect(Fyllaiinsatsen, &QCheckBox::toggled, this, [this](bool on) { CouponPrintSpins.fillInStake = on; });
    Nykupong = MakeRadio(this, "Nykupong", "V75", 500, 446, 100, 20);
    Kupongmedreserv = MakeRadio(this, "Kupongmedreserv", U("Gammal, lång"), 500, 216, 110, 20);
    Kupongutanreserv = MakeRadio(this, "Kupongutanreserv", "Gammal, kort", 500, 238, 110, 20);
    for (QRadioButton* hidden : {Kupongmedreserv, Kupongutanreserv}) {
        hidden->setEnabled(false);
        hidden->hide();
    }
    Nykupong->setChecked(true);
    const std::pair<QRadioButton*, CouponLayoutChoice> layouts[] = {{Nykupong, CouponLayoutChoice::V75},
                                                                     {Kupongmedreserv, CouponLayoutChoice::OldLong},
                                                                     {Kupongutanreserv, CouponLayoutChoice::OldShort}};
    // Structured bindings cannot be captured directly by a C++17 lambda, so layout is copied into
    // the capture by name.
    for (auto [radio, layout] : layouts)
        connect(radio, &QRadioButton::toggled, this, [this, layout = layout](bool on) {
            // Each radio also reports when it is unchecked; only the newly checked one updates the
            // layout. OldShort sets the system value to 2, and both other layouts set it to 1.
            if (!on) return;
            CouponPrintSpins.layout = layout;
            Sys().CouponLayout = layout == CouponLayoutChoice::OldShort ? 2 : 1;
        });

    auto* print = MakeButton(this, "Knappskriv", "Tulosta", 8, 400, 80, 27);
    auto* test = MakeButton(this, "Button4", "Tulosta testikuponki", 94, 400, 130, 27);
    auto* printer = MakeButton(this, "Button1", "Tulostin", 230, 400, 75, 27);
    auto* font = MakeButton(this, "Button3", "Kirjasin", 311, 400, 75, 27);
    auto* save = MakeButton(this, "Knappspara", "Tallenna asetukset", 392, 400, 130, 27);
    auto* back = MakeButton(this, "Button2", "Paluu", 528, 400, 90, 27);
    connect(print, &QPushButton::clicked, this, [this] { KnappskrivClick(); });
    connect(test, &QPushButton::clicked, this, [this] { Button4Click(); });
    // Opens the printer setup at once; the chosen printer is not stored in CouponPrintSpins.
    connect(printer, &QPushButton::clicked, this, [this] { SystemPrinter().ShowPrinterSetupDialog(this); });
    connect(font, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(save, &QPushButton::clicked, this, [this] { KnappsparaClick(); });
    connect(back, &QPushButton::clicked, this, [this] { Close(); });

    BuildMergePanel();
}

// The caption sits 3 pixels lower to line up with the 22-pixel spin box.
QSpinBox* TFyllikup::Spin(QWidget* parent, const char* name, const char* caption, int x, int y, SpinBounds bounds,
                          int32 CouponSettings::*copy) {
    MakeText(parent, U(caption), x, y + 3);
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    // Kept inside the group's frame: the narrow groups would cut its arrows.
    constexpr int width = 50;
    // Worked example: in the 152-wide margin group, x 8 gives 8 + 96 = 104, but the cap is 152 - 2
    // - 50 = 100, so left is 100. In the 290-wide range group, 8 + 150 = 158 stays under 238.
    const int left = std::min(x + (parent == RangeGroup ? 150 : 96), parent->width() - 2 - width);
    spin->setGeometry(left, y, width, 22);
    // The range is set before any value, because QSpinBox clamps setValue to its current range,
    // which starts at 0 to 99.
    spin->setRange(bounds.low, bounds.high);
    if (copy) {
        spin->setValue(CouponPrintSpins.*copy);
        // Later setValue calls, such as those in ShowSettings, also run this handler, so
        // CouponPrintSpins follows every change made in code as well.
        connect(spin, &QSpinBox::valueChanged, this, [this, copy](int v) { CouponPrintSpins.*copy = v; });
    }
    return spin;
}

void TFyllikup::BuildMergePanel() {
    // The panel lies right of the client area, as the window is laid out.
    const int x = 644;
    // x is beyond the 629-pixel client width, so the panel starts outside the visible area.
    auto* merge = MakeButton(this, "Button5", "Minska antalet kuponger", x, 8, 160, 25);
    connect(merge, &QPushButton::clicked, this, [this] { Button5Click(); });
    new Label(this, "Label20", U("Originalsystemet är på enkelrader"), x, 36, 200, 16);
    new Label(this, "Label23", "Resultat:", x, 60, 80, 16);
    new Label(this, "Label24", "Kupong nr", x, 78, 80, 16);
    new Label(this, "Label25", "Avd", x, 96, 40, 16);
    // Lavd is indexed by leg number from 1 to kLegs, leaving index 0 unused; the rows sit 18
    // pixels apart starting at y 114.
    for (int leg = 1; leg <= kLegs; ++leg) {
        MakeText(this, QString::number(leg) + ".", x, 96 + 18 * leg);
        Lavd[std::size_t(leg)] = new Label(this, QStringLiteral("Lavd%1").arg(leg), QString(), x + 20, 96 + 18 * leg, 180, 16);
    }
    new Label(this, "Label26", "Visa kupong nr ", x, 236, 100, 16);
    const std::tuple<const char*, const char*, int> pages[] = {{"Button11", "+1", 1},     {"Button13", "-1", -1},
                                                               {"Button14", "+10", 10},   {"Button15", "-10", -10},
                                                               {"Button16", "+100", 100}, {"Button17", "-100", -100}};
    int column = 0;
    // The buttons go in pairs by column: column / 2 picks the x step and column % 2 the row, so
    // "-10" (column 3) sits at x + 40, y 282 under "+10".
    for (auto [name, caption, step] : pages) {
        auto* b = MakeButton(this, name, caption, x + 40 * (column / 2), 256 + 26 * (column % 2), 38, 23);
        // step is copied into the capture by name for the same structured-binding reason as the
        // layout radios.
        connect(b, &QPushButton::clicked, this, [this, step = step] { PageCoupons(step); });
        ++column;
    }
    Label30 = new Label(this, "Label30", QString(), x, 320, 60, 16);
    Label32 = new Label(this, "Label32", QString(), x + 70, 320, 60, 16);
    // A coupon-range print of the merged coupons that was never finished.
    MakeButton(this, "Button9", "Skriv kup.", x, 344, 70, 23);
    MakeEdit(this, "Edit3", "1", x + 76, 344, 40, 21);
    MakeText(this, "-", x + 120, 347);
    MakeEdit(this, "Edit4", "1", x + 130, 344, 40, 21);
}

// Defaults come first so that, without a settings file, the window keeps them. LoadSettingsFile
// then overrides whatever the file holds.
void TFyllikup::FormCreate() {
    SystemData& d = Sys();
    for (int leg = 1; leg <= kLegs; ++leg) Lavd[std::size_t(leg)]->setText(QString());
    PlaceOnScreen(190, 110);
    CouponSettings defaults;
    defaults.font = FontDialogV75.font;
    ShowSettings(defaults);
    d.CouponLayout = 1;
    SetDefaultCouponPositions(d);
    LoadSettingsFile();
}

void TFyllikup::LoadSettingsFile() {
    SystemData& d = Sys();
    const std::string path = d.ProgramDir + kCouponSettingsFileName;
    if (!FileExists(path)) return;
    std::vector<std::string> lines;
    // s starts from the values on screen and the printer's current font. Both are handed to
    // ApplyCouponSettingsLines, and the printer and the font dialog then take what it leaves in
    // them.
    if (!ReadTextLines(path, lines, kSmallFileLimit)) lines.clear();  // read as a file that ends at once
    CouponSettings s = CurrentSettings();
    PrintFont printerFont = Printer().Font();
    ApplyCouponSettingsLines(lines, s, d, printerFont);
    Printer().SetFont(printerFont);
    FontDialogV75.font = s.font;
    ShowSettings(s);
}

// Each spin's setValue runs its change handler and so updates CouponPrintSpins. cbendastv7 and the
// stake boxes are left as they are.
void TFyllikup::ShowSettings(const CouponSettings& s) {
    tmarginalK->setValue(s.topMargin);
    vmarginalK->setValue(s.leftMargin);
    skrivbrK->setValue(s.printWidth);
    skrivhojdK->setValue(s.printHeight);
    JusterpS->setValue(s.shiftSideways);
    JusterpH->setValue(s.shiftHeightwise);
    VridN->setValue(s.rotation);
    strecktjocklekK->setValue(s.strokeThickness);
    StrecklengdK->setValue(s.strokeLength);
    Fyllaiinsatsen->setChecked(s.fillInStake);
    Numrerakupong->setChecked(s.numberCoupons);
    switch (s.layout) {
    case CouponLayoutChoice::V75: Nykupong->setChecked(true); break;
    case CouponLayoutChoice::OldLong: Kupongmedreserv->setChecked(true); break;
    case CouponLayoutChoice::OldShort: Kupongutanreserv->setChecked(true); break;
    }
    // The change handlers keep the copies; these have none of their own.
    CouponPrintSpins.layout = s.layout;
    CouponPrintSpins.font = s.font;
}

// Starts from the member-bound copy and then takes the values that live only in widgets or in the
// dialog, so any caller gets the full current state.
CouponSettings TFyllikup::CurrentSettings() const {
    CouponSettings s = CouponPrintSpins;
    s.sevenOnly = cbendastv7->isChecked();
    for (std::size_t i = 0; i < StakeBoxes.size(); ++i) s.stakes[i] = StakeBoxes[i]->isChecked();
    s.font = FontDialogV75.font;
    return s;
}

// Runs on every activation. The range is set before the values so they are not clamped to the old
// range. With a coupon count of 0 the title reads " 0 kupongia " and both spins are held at 1.
void TFyllikup::FormActivate() {
    const SystemData& d = Sys();
    RangeGroup->setTitle(QStringLiteral(" %1 kupongia ").arg(d.CouponCount));
    for (QSpinBox* field : {Skrivfromkup, Skrivtomkup}) field->setRange(1, std::max<int32>(1, d.CouponCount));
    Skrivfromkup->setValue(1);
    Skrivtomkup->setValue(std::max<int32>(1, d.CouponCount));
    Printer().SetPortrait(d.CouponPrintPortrait == 1);
}

// Stores what FormActivate and the main window read back: orientation as 1 for portrait and 0
// otherwise.
void TFyllikup::FormClose() {
    SystemData& d = Sys();
    d.FillInStakeSetting = Fyllaiinsatsen->isChecked() ? 1 : 0;
    d.CouponPrintPortrait = Printer().Portrait() ? 1 : 0;
}

// Only a BadRange result brings a message; any other result passes silently.
void TFyllikup::KnappskrivClick() {
    if (PrintCoupons(Printer(), Sys(), CurrentSettings(), Skrivfromkup->value(), Skrivtomkup->value()) ==
        CouponPrintResult::BadRange)
        ShowMessage("     Kuponkien numerot?     ");
}

void TFyllikup::Button4Click() { PrintTestCoupon(Printer(), Sys(), CurrentSettings()); }

// The dialog's font is copied to the settings and to the printer after Execute, whatever the user
// chose there.
void TFyllikup::Button3Click() {
    FontDialogV75.Execute(this);
    CouponPrintSpins.font = FontDialogV75.font;
    Printer().SetFont(FontDialogV75.font);
}

// The file gets the current settings together with the printer's font and orientation, the same
// values LoadSettingsFile reads back.
void TFyllikup::KnappsparaClick() {
    const SystemData& d = Sys();
    const std::string path = d.ProgramDir + kCouponSettingsFileName;
    if (!WriteTextLines(path, CouponSettingsLines(CurrentSettings(), d, Printer().Font(), Printer().Portrait())))
        ShowMessage(SaveFailedMessage(path, "Tiedostoa " + path + " ei voitu tallentaa."));
}

void TFyllikup::Button5Click() {
    SystemData& d = Sys();
    // The single rows of the current system, kept in the row engine's order
    // when the rows became coupons.
    const int32 rows = d.SystemExists == 1 || d.ReducedSystemExists == 1 ? d.RowCount : 0;
    // With no system, rows is 0 and the merge still runs, but the two mask labels keep their old
    // text.
    const CouponRowMergeResult result = MergeSingleRows(d, d.SingleRowCopy, rows);
    if (rows >= 1) {
        Label30->setText(QString::number(result.firstLeg1Mask));
        Label32->setText(QString::number(result.firstLeg2Mask));
    }
    ShowCouponMarks();
}

// shown is a 1-based index into CouponTable's second dimension. The legs are blanked when there
// are no merged coupons or no coupon is selected.
void TFyllikup::ShowCouponMarks() {
    const SystemData& d = Sys();
    const int32 shown = d.MergedCouponsShown;
    const bool any = d.MergedCouponCount > 0 && shown >= 1;
    for (int leg = 1; leg <= kLegs; ++leg)
        Lavd[std::size_t(leg)]->setText(any ? QString::fromStdString(CouponLegList(d.CouponTable[leg][shown])) : QString());
}

// PageMergedCoupon moves the shown index by step and clamps it, and the marks are redrawn only
// when it reports a change.
void TFyllikup::PageCoupons(int step) {
    SystemData& d = Sys();
    if (PageMergedCoupon(d.MergedCouponsShown, d.MergedCouponCount, step)) ShowCouponMarks();
}

// The signal blocker keeps the box from emitting toggled while it is set from outside.
void TFyllikup::SetStakeBox(int index, bool checked) {
    QSignalBlocker block(StakeBoxes[std::size_t(index)]);
    StakeBoxes[std::size_t(index)]->setChecked(checked);
}

// Only FocusOut is acted on, and the main window's box is changed only when its state differs, so
// its handler runs only on a real change.
bool TFyllikup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Leaving a box hands its state to the main window's box of the same
        // name, whose click handler runs when the state changes.
        for (std::size_t i = 0; i < StakeBoxes.size(); ++i) {
            if (watched == StakeBoxes[i]) {
                QCheckBox* main = Forms().V75x->StakeBoxes[i];
                if (main->isChecked() != StakeBoxes[i]->isChecked()) main->setChecked(StakeBoxes[i]->isChecked());
            }
        }
    }
    // The event is always passed on rather than consumed, so normal focus handling continues.
    return Form::eventFilter(watched, event);
}

}  // namespace trabol
