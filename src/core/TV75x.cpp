/*
 * Builds and drives the main window. The constructor lays out, in order, the command buttons, the
 * horse marking grid, the winner-count block, the ABCD condition block, the condition buttons, the
 * stake and price controls, a set of controls placed beyond the visible area, and the fetch
 * buttons. Most buttons either open another window through Forms() or first test a flag in Sys()
 * and show a message instead. Field edits write straight into Sys(), while UpdatePrice,
 * ResetSystemDisplay and ResetResultLabels refresh the stake, price and result labels. FormCreate
 * runs after construction to set the caption, centre the window and set Sys().ProgramDir.
 */
#include "core/TV75x.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>

#include "core/FormsUi.h"
#include "core/MainCommands.h"
#include "core/SystemData.h"
#include "conditions/TABCDlista.h"
#include "conditions/TChansvillkor.h"
#include "conditions/TInfoutd.h"
#include "conditions/TRadvillkor.h"
#include "conditions/Tovrigavillkor.h"
#include "core/TAboutC.h"
#include "core/TInfoR.h"
#include "core/TInfoW7.h"
#include "core/TInformation.h"
#include "core/TRadera.h"
#include "grading/TReserver.h"
#include "grading/TRetta2.h"
#include "output/TATGFilform.h"
#include "output/TFyllikup.h"
#include "output/TKupongerE.h"
#include "output/TSkriva.h"
#include "output/TTextfil.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "reduction/TChans.h"
#include "reduction/TProcent.h"
#include "reduction/TUtdelningen.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "views/TGraf1.h"
#include "views/TGraf2.h"
#include "views/TGraf3.h"
#include "views/TGraf4.h"
#include "views/TGraf5.h"
#include "views/TGraf6.h"
#include "views/TGraf7.h"
#include "views/TGrafik.h"
#include "views/TStartlista1.h"
#include "views/TStartlista2.h"
#include "views/TStartlista3.h"
#include "views/TStartlista4.h"
#include "views/TStartlista5.h"
#include "views/TStartlista6.h"
#include "views/TStartlista7.h"

namespace trabol {
namespace {

// Index 0 is a space, so group numbers 1 to 4 pick the letters A to D directly. Every group loop
// below therefore counts g from 1.
const char kGroupLetters[] = " ABCD";

// Zero-pads to two digits, e.g. 7 gives "07", so mark cell names such as "R1307" keep a fixed
// width.
QString Two(int n) { return QString::asprintf("%02d", n); }

// Unnamed blue heading with bold, centred yellow text. The label is returned so a caller can read
// its text.
Label* Heading(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* l = new Label(parent, QString(), text, x, y, w, h);
    l->setColor(clBlue);
    l->setFontColor(clYellow);
    l->setBold(true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Yellow box with bold 16-pixel centred text, used for the row and coupon counts.
Label* ResultLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* l = new Label(parent, name, caption, x, y, w, h);
    l->setColor(clYellow);
    l->setFontSpec(QStringLiteral("Arial"), 16, true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

Label* LightLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* l = new Label(parent, name, caption, x, y, w, h);
    l->setColor(clPaleYellow);
    l->setFontSpec(QStringLiteral("Arial"), 13);
    return l;
}

}  // namespace

// Each Build call creates its widgets at absolute positions, so this call order is also the order
// in which the child widgets are created. Qt's default keyboard focus chain follows creation
// order.
TV75x::TV75x() : Form(QStringLiteral("V75x"), QStringLiteral("Trabol T7  v.10.14"), 794, 592) {
    SetFixedBorder(Qt::WindowMinimizeButtonHint);
    setColor(clLightYellow);
    BuildCommandAreas();
    BuildMarkGrid();
    BuildWinnerBlock();
    BuildAbcdBlock();
    BuildConditionButtons();
    BuildStakesAndPrice();
    BuildOutsideControls();
    BuildFetchButtons();
}

// Reads the optional "MakerAddress" value from the "Trabol"/"T7" settings. A missing key gives an
// empty string, which FormCreate treats as no address.
QString TV75x::MakerAddress() {
    QSettings settings(QStringLiteral("Trabol"), QStringLiteral("T7"));
    return settings.value(QStringLiteral("MakerAddress"), QString()).toString();
}

void TV75x::FormCreate() {
    SystemData& d = Sys();
    // The caption joins the fixed product name with the version text from Sys(). When an address
    // exists, it is appended after ten spaces and is also shown in Label67.
    QString caption = QStringLiteral("Trabol T7  ") + QString::fromStdString(d.VersionText);
    QString address = MakerAddress();
    if (!address.isEmpty()) caption += QStringLiteral("          ") + address;
    setWindowTitle(caption);
    Label67->setText(address);
    // Centred when first shown; the scroll-bar rule of small screens has no
    // effect on a fixed-size window here.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // With no primary screen, the window keeps its position. Otherwise it is centred in the
        // available area, e.g. a 1920-wide area gives x = left + (1920 - 794) / 2 = left + 563.
        QRect s = screen->availableGeometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
    InitAbcdListHeader();
    std::string dir = QDir::currentPath().toStdString();
    // ProgramDir always ends with a slash, so a file name can be appended to it directly. An empty
    // path becomes "/".
    if (dir.empty() || dir.back() != '/') dir += '/';
    d.ProgramDir = dir;
}

// The window closes only when the user answers yes.
bool TV75x::FormCloseQuery() { return AskYesNo("Suljetaanko ohjelma?"); }

// Closing the main window ends the whole application, even while other windows are open.
void TV75x::FormClose() { QApplication::quit(); }

// ---- Layout -------------------------------------------------------------------

void TV75x::BuildCommandAreas() {
    auto* open = MakeButton(this, "Button8", "Avaa tiedosto", 19, 8, 96, 22);
    auto* save = MakeButton(this, "Button9", "Tallenna tied.", 118, 8, 96, 22);
    auto* bet = MakeButton(this, "LATGfil", "Tallenna Totoline tiedosto", 19, 31, 195, 22);
    auto* correct = MakeButton(this, "Button5", "Oikea rivi", 19, 54, 96, 23);
    auto* chance = MakeButton(this, "Button27", "Voitto mahd.", 118, 54, 96, 23);
    connect(open, &QPushButton::clicked, this, [this] {
        // BusyCursor lives for the lambda's scope, so the wait cursor shows only while the file
        // loads.
        BusyCursor busy;
        LoadSystemFile();
    });
    connect(save, &QPushButton::clicked, this, [this] {
        BusyCursor busy;
        SaveSystemFile();
    });
    connect(bet, &QPushButton::clicked, this, [] {
        // Writing the betting file needs coupons, so with CouponCount 0 only a message appears.
        if (Sys().CouponCount == 0) ShowMessage("Ei ole kuponkeja. Laadi järjestelmä ensin.");
        else Forms().ATGFilform->Show();
    });
    connect(correct, &QPushButton::clicked, this, [this] {
        // The correct-row window is reset before the existence check, so this happens even when
        // the "no system" message is shown instead.
        PrepareCorrectRowWindow();
        if (Sys().SystemExists == 1 || Sys().ReducedSystemExists == 1) Forms().Retta2->Show();
        else ShowMessage("Ei ole järjestelmää tarkistettavaksi.");
    });
    connect(chance, &QPushButton::clicked, this, [] {
        if (Sys().ReducedSystemExists != 1) ShowMessage("Ei ole pienenettyä järjestelmää.");
        else Forms().Chans->Show();
    });

    const Label* nameHeading = Heading(this, "Systeemin nimi", 239, 8, 163, 17);
    const Label* dateHeading = Heading(this, "Pvm", 405, 8, 83, 17);
    Namn = MakeEdit(this, "Namn", QString(), 239, 27, 163, 22);
    // Caps the text reaching SystemName at 50 characters and SystemDate at 25.
    Namn->setMaxLength(50);
    Datum = MakeEdit(this, "Datum", QString(), 405, 27, 83, 22);
    Datum->setMaxLength(25);
    // A screen reader names each field by the heading above it, as a buddy
    // label would (these headings are no QLabels).
    Namn->setAccessibleName(nameHeading->text());
    Datum->setAccessibleName(dateHeading->text());
    // Every text change, whether typed or set by code, is copied into Sys() at once.
    connect(Namn, &QLineEdit::textChanged, this, [](const QString& t) { Sys().SystemName = t.toStdString(); });
    connect(Datum, &QLineEdit::textChanged, this, [](const QString& t) { Sys().SystemDate = t.toStdString(); });

    auto* reduce = MakeButton(this, "Bereknaerader", "Haravajärjest.", 239, 54, 96, 23);
    auto* reduceHelp = MakeButton(this, "Button30", "?", 337, 54, 20, 23);
    auto* compute = MakeButton(this, "Berekna", "Laske kupongit", 359, 54, 100, 23);
    auto* percent = MakeButton(this, "Button33", "%", 461, 54, 27, 23);
    connect(reduce, &QPushButton::clicked, this, [this] { BereknaeraderClick(); });
    connect(reduceHelp, &QPushButton::clicked, this, [] { Forms().InfoR->Show(); });
    connect(compute, &QPushButton::clicked, this, [this] { BereknaClick(); });
    connect(percent, &QPushButton::clicked, this, [] { Forms().Procent->Show(); });

    auto* rowsHead = MakeText(this, "Rivien lukum.", 513, 8, 91, 16);
    rowsHead->setAlignment(Qt::AlignCenter);
    LabelRadantal = ResultLabel(this, "LabelRadantal", "0", 513, 25, 91, 24);
    auto* coupHead = MakeText(this, "Kup. lukum.", 513, 56, 91, 16);
    coupHead->setAlignment(Qt::AlignCenter);
    LabelKup = ResultLabel(this, "LabelKup", "0", 513, 73, 91, 24);

    auto* info = MakeButton(this, "Button1", "Info ohjelmasta", 629, 8, 100, 22);
    auto* win7 = MakeButton(this, "Button32", "!", 731, 8, 21, 22);
    auto* about = MakeButton(this, "CKnapp", "©", 754, 8, 21, 22);
    auto* view = MakeButton(this, "Button4", "Katso kup", 629, 32, 146, 21);
    auto* txt = MakeButton(this, "Button11", "Txt tied.", 629, 55, 146, 21);
    auto* coupons = MakeButton(this, "Button2", "Kuponkien tulostus", 629, 78, 146, 21);
    auto* paper = MakeButton(this, "Button3", "Tulostus paperille", 629, 101, 146, 22);
    connect(info, &QPushButton::clicked, this, [] { Forms().Information->Show(); });
    connect(win7, &QPushButton::clicked, this, [] { Forms().InfoW7->Show(); });
    connect(about, &QPushButton::clicked, this, [] { Forms().AboutC->Show(); });
    connect(view, &QPushButton::clicked, this, [] {
        SystemData& d = Sys();
        // The coupon viewer is set back to the first coupon before CouponCount is checked, so the
        // reset happens even when there are no coupons.
        d.ViewedCouponIndex = 1;
        if (d.CouponCount == 0) ShowMessage(" Ei kuponkeja.");
        else Forms().KupongerE->ShowModal();
    });
    connect(txt, &QPushButton::clicked, this, [] { Forms().Textfil->Show(); });
    connect(coupons, &QPushButton::clicked, this, [] {
        SystemData& d = Sys();
        // Coupon printing opens only when SystemExists is 1. The two messages cover a reduced
        // system and no system at all.
        if (d.ReducedSystemExists == 1) ShowMessage("Ainoastaan järjestelmiä voi tulostaa kupongeille.");
        if (d.ReducedSystemExists == 0 && d.SystemExists == 0) ShowMessage("Ei ole järjestelmää.");
        if (d.SystemExists == 1) Forms().Fyllikup->ShowModal();
    });
    connect(paper, &QPushButton::clicked, this, [] { Forms().Skriva->ShowModal(); });

    auto* reserves = MakeButton(this, "Button13", "Varahevoset", 512, 100, 86, 23);
    connect(reserves, &QPushButton::clicked, this, [] { Forms().Reserver->ShowModal(); });
    // LabelRes and ResF share the same 22 by 23 spot. ResF starts hidden, and when shown it is
    // drawn over LabelRes because it is the later sibling.
    LabelRes = new Label(this, "LabelRes", "-", 600, 100, 22, 23);
    LabelRes->setFontSpec(QStringLiteral("Arial"), 16, true);
    LabelRes->setAlignment(Qt::AlignCenter);
    ResF = new Label(this, "ResF", " ? ", 600, 100, 22, 23);
    ResF->setColor(clRed);
    ResF->setFontSpec(QStringLiteral("Arial"), 16, true);
    ResF->setAlignment(Qt::AlignCenter);
    ResF->hide();
}

void TV75x::BuildMarkGrid() {
    Button10 = MakeButton(this, "Button10", "0", 19, 110, 20, 17);
    // The "0" button at the grid's corner clears every mark.
    connect(Button10, &QPushButton::clicked, this, [this] { ClearAllMarks(); });
    for (int leg = 1; leg <= kLegs; ++leg) {
        // Each leg takes a 61-pixel column split into four 15-pixel group columns. Example: leg 3
        // starts at 41 + 122 = 163, and its group C column at 193.
        int legLeft = 41 + 61 * (leg - 1);
        auto* head = MakeText(this, QString::number(leg), legLeft, 93, 59, 15);
        head->setAlignment(Qt::AlignCenter);
        head->setFontSpec(QStringLiteral("Arial"), 13, true);
        for (int g = 1; g <= kGroups; ++g) {
            int x = legLeft + 15 * (g - 1);
            auto* letter = MakeText(this, QString(QChar(kGroupLetters[g])), x, 112, 14, 15);
            letter->setAlignment(Qt::AlignCenter);
            for (int h = 1; h <= kHorses; ++h) {
                // A cell's name joins its leg, group and two-digit horse number, e.g. leg 2, group
                // 1, horse 12 gives "R2112". Horse rows lie 15 pixels apart, starting at y = 129.
                auto* cell = new Label(this, QStringLiteral("R%1%2%3").arg(leg).arg(g).arg(Two(h)), QString(), x,
                                       129 + 15 * (h - 1), 14, 14);
                cell->setColor(clWhite);
                cell->setAlignment(Qt::AlignCenter);
                cell->setFontSpec(QStringLiteral("Arial"), 11);
                // MarkCell is indexed from 1 in every dimension, so each extent must be at least
                // kLegs + 1, kGroups + 1 and kHorses + 1.
                MarkCell[leg][g][h] = cell;
                // leg, g and h are captured by value, so each cell reports its own position when
                // pressed.
                connect(cell, &Label::mouseDown, this, [this, leg, g, h] { MarkCellPressed(leg, g, h); });
            }
        }
    }
    // Horse numbers are repeated on both sides of the grid, each aligned toward it.
    for (int h = 1; h <= kHorses; ++h) {
        auto* left = MakeText(this, QString::number(h), 19, 129 + 15 * (h - 1), 19, 14);
        left->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* right = MakeText(this, QString::number(h), 469, 129 + 15 * (h - 1), 19, 14);
        right->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void TV75x::BuildWinnerBlock() {
    auto* head = MakeText(this, "Voittaja", 20, 396, 67, 15);
    head->setAlignment(Qt::AlignCenter);
    for (int g = 1; g <= kGroups; ++g) {
        int x = 22 + 16 * (g - 1);
        auto* letter = new Label(this, QString(), QString(QChar(kGroupLetters[g])), x, 413, 15, 15);
        letter->setColor(GroupColour(g));
        letter->setAlignment(Qt::AlignCenter);
        // Winner counts 0 to 7 are stacked with 7 at the top, since count c sits at y = 432 + 16 *
        // (7 - c). Count 0 lands at 544 and count 7 at 432.
        for (int c = 0; c <= 7; ++c) {
            // The name joins the group letter, "vin" and the count, e.g. "Bvin3".
            auto* cell = new Label(this, QStringLiteral("%1vin%2").arg(QChar(kGroupLetters[g])).arg(c),
                                   QString::number(c), x, 432 + 16 * (7 - c), 15, 15);
            cell->setColor(clWhite);
            cell->setFontColor(clSilver);
            cell->setFontSpec(QStringLiteral("Arial"), 13);
            cell->setAlignment(Qt::AlignCenter);
            WinCell[g][c] = cell;
            connect(cell, &Label::mouseDown, this, [this, g, c] { WinnerCellPressed(g, c); });
        }
    }
}

void TV75x::BuildAbcdBlock() {
    Labelantalvlk = new Label(this, "Labelantalvlk", "Ehdot, 0 kpl", 162, 390, 130, 16);
    Labelantalvlk->setFontSpec(QStringLiteral("Arial"), 13, true);
    auto* forbidden = new Label(this, QString(), " Kielletty ", 330, 391, 55, 14);
    forbidden->setColor(clRed);
    auto* allowed = new Label(this, QString(), " Sallittu ", 390, 391, 50, 14);
    allowed->setColor(clLime);
    Button12 = MakeButton(this, "Button12", "0", 141, 412, 20, 17);
    connect(Button12, &QPushButton::clicked, this, [this] { ClearAbcdConditions(); });
    RullistV = new QScrollBar(Qt::Horizontal, this);
    RullistV->setObjectName("RullistV");
    RullistV->setGeometry(163, 412, 300, 17);
    // ScrollAbcdList reads the scroll value on every change. The range starts at 1, which is also
    // the initial value.
    RullistV->setRange(1, 97);
    RullistV->setValue(1);
    connect(RullistV, &QScrollBar::valueChanged, this, [this] { ScrollAbcdList(); });
    for (int leg = 1; leg <= kLegs; ++leg) {
        QString caption = QStringLiteral(" Lähtö %1 ").arg(leg);
        MakeText(this, caption, 107, 448 + 16 * (leg - 1), 52, 15);
        MakeText(this, caption, 466, 448 + 16 * (leg - 1), 52, 15);
    }
    // Builds four condition slots side by side, 76 pixels apart. Each slot has a 7-leg by 4-group
    // grid of cells and a column of counts from 0 to 7.
    for (int s = 1; s <= 4; ++s) {
        int slotX = 162 + 76 * (s - 1);
        Vnr[s] = new Label(this, QStringLiteral("Vnr%1").arg(s), QString::number(s), slotX, 430, 58, 15);
        Vnr[s]->setAlignment(Qt::AlignCenter);
        Vnr[s]->setFontSpec(QStringLiteral("Arial"), 12, true);
        for (int leg = 1; leg <= kLegs; ++leg) {
            for (int g = 1; g <= kGroups; ++g) {
                // Group cells are named slot, leg, letter, e.g. slot 2, leg 5, group C gives
                // "V25C". Each cell's caption is its letter after a space.
                auto* cell = new Label(this, QStringLiteral("V%1%2%3").arg(s).arg(leg).arg(QChar(kGroupLetters[g])),
                                       QStringLiteral(" %1").arg(QChar(kGroupLetters[g])), slotX + 15 * (g - 1),
                                       448 + 16 * (leg - 1), 14, 15);
                cell->setColor(clWhite);
                cell->setFontColor(clSilver);
                cell->setFontSpec(QStringLiteral("Arial"), 11);
                GroupCell[s][leg][g] = cell;
                connect(cell, &Label::mouseDown, this, [this, s, leg, g] { AbcdGroupCellPressed(s, leg, g); });
            }
        }
        for (int k = 0; k <= 7; ++k) {
            // Left edge of each slot's count column, with index 0 unused. Each column lies 60 or
            // 61 pixels right of its slot's left edge, just past the four group columns.
            const int countLeft[5] = {0, 222, 298, 375, 451};
            auto* cell = new Label(this, QStringLiteral("V%1%2").arg(s).arg(k), QString::number(k), countLeft[s],
                                   448 + 14 * (7 - k), 14, 14);
            cell->setColor(clWhite);
            cell->setFontColor(clSilver);
            cell->setFontSpec(QStringLiteral("Arial"), 11);
            cell->setAlignment(Qt::AlignCenter);
            CountCell[s][k] = cell;
            connect(cell, &Label::mouseDown, this, [this, s, k] { AbcdCountCellPressed(s, k); });
        }
    }
}

void TV75x::BuildConditionButtons() {
    MakeText(this, "Lisäehdot / suodatus", 539, 390, 150, 16)->setFontSpec(QStringLiteral("Arial"), 13, true);
    MakeText(this, "Kpl", 745, 390, 30, 16)->setFontSpec(QStringLiteral("Arial"), 13, true);
    struct Row {
        const char* button;
        const char* caption;
        const char* box;
    };
    // Each row pairs a condition button with its "Aktiiv." check box on one line, 23 pixels apart.
    // The boxes are then assigned to their member names by position in this array.
    const Row rows[] = {
        {"Button16", "Hevosen numero", "VlkstartnrJA"}, {"Button14", "Pisteytysehdot", "VlkvinstchJA"},
        {"Button38", "ABCD - lista", "ADlistaJa"},      {"Button29", "Voitto-osuus", "CBUtdelning"},
        {"Button17", "Muut ehdot", "Vlkovrigt"},
    };
    QCheckBox* boxes[5];
    QPushButton* buttons[5];
    for (int i = 0; i < 5; ++i) {
        int y = 410 + 23 * i;
        buttons[i] = MakeButton(this, rows[i].button, rows[i].caption, 539, y, 120, 21);
        boxes[i] = MakeCheckBox(this, rows[i].box, "Aktiiv.", 665, y, 70, 21);
    }
    VlkstartnrJA = boxes[0];
    VlkvinstchJA = boxes[1];
    ADlistaJa = boxes[2];
    CBUtdelning = boxes[3];
    Vlkovrigt = boxes[4];
    // Toggling any of these four boxes clears the computed system. ADlistaJa is not in this list.
    for (QCheckBox* box : {VlkstartnrJA, VlkvinstchJA, CBUtdelning, Vlkovrigt})
        connect(box, &QCheckBox::toggled, this, [this] { ResetSystemDisplay(); });
    Lsnvlk = new Label(this, "Lsnvlk", "0", 745, 412, 30, 17);
    Lvchvlk = new Label(this, "Lvchvlk", "0", 745, 435, 30, 17);

    connect(buttons[0], &QPushButton::clicked, this, [this] {
        // A condition window ticks its box before it opens. When the box was unticked, that toggle
        // resets the computed system through the connection above.
        if (!VlkstartnrJA->isChecked()) VlkstartnrJA->setChecked(true);
        Forms().Radvillkor->Show();
    });
    connect(buttons[1], &QPushButton::clicked, this, [this] {
        if (!VlkvinstchJA->isChecked()) VlkvinstchJA->setChecked(true);
        Forms().Chansvillkor->Show();
    });
    connect(buttons[2], &QPushButton::clicked, this, [] { Forms().ABCDlista->Show(); });
    connect(buttons[3], &QPushButton::clicked, this, [this] {
        // Without percentages, the message appears, the box is left unchanged and the window stays
        // closed.
        if (Sys().PercentagesExist != 1) {
            ShowMessage("Prosentit puuttuvat.");
            return;
        }
        CBUtdelning->setChecked(true);
        Forms().Infoutd->Show();
    });
    connect(buttons[4], &QPushButton::clicked, this, [this] {
        if (!Vlkovrigt->isChecked()) Vlkovrigt->setChecked(true);
        Forms().ovrigavillkor->Show();
    });
    auto* payout = MakeButton(this, "Button46", "Voitto-osuuden jakauma-arvio", 539, 530, 236, 25);
    connect(payout, &QPushButton::clicked, this, [] {
        if (CheckAllLegsHavePercentages(Sys())) Forms().Utdelningen->Show();
        else ShowMessage("Prosentit puuttuvat.");
    });
}

void TV75x::BuildStakesAndPrice() {
    auto* lists = new QGroupBox(QStringLiteral("  Lähtölistat / järjestelmät / grafiikka / % "), this);
    lists->setGeometry(513, 139, 262, 76);
    auto* atg = MakeButton(lists, "Button34", "V75/GS75", 6, 18, 80, 23);
    auto* board = MakeButton(lists, "Button37", "T75, Taulukko", 90, 18, 86, 23);
    auto* graph = MakeButton(lists, "Button36", "Grafiikka", 180, 18, 76, 23);
    connect(atg, &QPushButton::clicked, this, [] { Forms().ATGBrowser->Show(); });
    connect(board, &QPushButton::clicked, this, [] { Forms().Data->Show(); });
    connect(graph, &QPushButton::clicked, this, [] { Forms().Grafik->Show(); });
    Form* graphs[8] = {nullptr, Forms().Graf1, Forms().Graf2, Forms().Graf3, Forms().Graf4,
                       Forms().Graf5, Forms().Graf6, Forms().Graf7};
    for (int leg = 1; leg <= kLegs; ++leg) {
        auto* b = MakeButton(lists, QStringLiteral("Button%1").arg(38 + leg), QStringLiteral("76-%1").arg(leg),
                             6 + 36 * (leg - 1), 46, 34, 23);
        connect(b, &QPushButton::clicked, this, [leg] {
            if (Sys().StartListsExist != 1) {
                ShowMessage("Hae ensin lähtölista.");
                return;
            }
            // The windows are looked up when a button is clicked, not when it is built. leg
            // indexes the array from 1.
            Form* windows[8] = {nullptr, Forms().Graf1, Forms().Graf2, Forms().Graf3, Forms().Graf4,
                                Forms().Graf5, Forms().Graf6, Forms().Graf7};
            windows[leg]->Show();
        });
    }
    (void)graphs;

    auto* stakes = new QGroupBox(QStringLiteral(" Panos "), this);
    stakes->setGeometry(538, 221, 237, 52);
    stakes->setStyleSheet(QStringLiteral("QCheckBox { spacing: 1px; font-family: Arial; font-size: 11px; }"));
    for (int i = 0; i < 12; ++i) {
        // The twelve stake boxes sit in two rows of six, placed by index. Example: i = 7 goes to
        // column 1 of row 1, at x = 43, y = 32.
        const StakeBox& s = kStakeBoxes[std::size_t(i)];
        // 37 wide on a 39 pitch, so that the last column stays inside the frame.
        auto* box = MakeCheckBox(stakes, s.name, QString::fromUtf8(s.caption), 4 + 39 * (i % 6), 14 + 18 * (i / 6),
                                 37, 17);
        // Only the first stake box starts ticked. setChecked runs before the toggled connection
        // exists, so it triggers no StakeBoxClicked.
        box->setChecked(i == 0);
        StakeBoxes[std::size_t(i)] = box;
        connect(box, &QCheckBox::toggled, this, [this, i] { StakeBoxClicked(i); });
    }

    auto* price = MakeText(this, "Hinta", 539, 289, 40, 18);
    price->setFontSpec(QStringLiteral("Arial"), 13, true);
    LabelPris = new Label(this, "LabelPris", "0 €", 585, 289, 120, 18);
    LabelPris->setFontSpec(QStringLiteral("Arial"), 15, true);
    Antalkusar = LightLabel(this, "Antalkusar", "0", 539, 310, 40, 17);
    Antalkusar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MakeText(this, "hevosta", 583, 310, 60, 17);
    MakeText(this, "Rivien lukum. järjestelmässä", 539, 330, 160, 17);
    Maxrader = LightLabel(this, "Maxrader", "0", 700, 330, 75, 17);
    Maxrader->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MakeText(this, "Tallennus", 539, 350, 55, 17);
    senastsparade1 = new Label(this, "senastsparade1", QString(), 596, 348, 179, 11);
    senastsparade2 = new Label(this, "senastsparade2", QString(), 596, 359, 179, 11);
    for (Label* l : {senastsparade1, senastsparade2}) l->setFontSpec(QStringLiteral("Arial"), 9);

    // Receives the maker address in FormCreate.
    Label67 = new Label(this, "Label67", QString(), 22, 570, 400, 16);
}

void TV75x::BuildOutsideControls() {
    // Outside the 794 x 592 client area: never in view, but they hold values
    // that other windows read.
    ABClista = new QTableWidget(121, 3, this);
    ABClista->setObjectName("ABClista");
    ABClista->setGeometry(960, 373, 236, 139);
    ABClista->horizontalHeader()->hide();
    ABClista->verticalHeader()->hide();
    ABClista->setColumnWidth(0, 87);
    ABClista->setColumnWidth(1, 75);
    ABClista->setColumnWidth(2, 55);
    for (int r = 0; r <= 120; ++r) ABClista->setRowHeight(r, 16);
    ABClista->setFont(QFont(QStringLiteral("Courier New")));
    ABClista->setSelectionBehavior(QAbstractItemView::SelectRows);
    ABClista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ABClista->setFocusPolicy(Qt::NoFocus);
    connect(ABClista, &QTableWidget::cellPressed, this, [this](int row, int col) { AbcdListPressed(row, col); });
    NejPanel = new Panel(this, "NejPanel", "0 Nej", 960, 515, 150, 20);
    Button7 = MakeButton(this, "Button7", "0", 1115, 515, 25, 20);
    Allanej = MakeButton(this, "Allanej", "Ei kaikkin", 960, 538, 80, 20);
    connect(Button7, &QPushButton::clicked, this, [this] { ClearAbcdNejFlags(); });
    connect(Allanej, &QPushButton::clicked, this, [this] { ExcludeListedDistributions(); });
    // Out of sight, but the keyboard reaches them.
    KeepInKeyboardOrder({Button7, Allanej});

    MakeText(this, "Ribien lukum. ilman lisäehtoja", 820, 20, 160, 16);
    Lantalraderutan = new Label(this, "Lantalraderutan", "0", 985, 20, 60, 16);
    MakeText(this, "Veikatut rivit lum.", 820, 40, 160, 16);
    LRaderoreduc = new Label(this, "LRaderoreduc", "0", 985, 40, 60, 16);
    MakeText(this, "Vähennys", 820, 60, 160, 16);
    LReducgrad = new Label(this, "LReducgrad", "0 %", 985, 60, 60, 16);
    LReducgrad->hide();
    MakeText(this, "Insats, kr", 820, 80, 60, 16);
    MakeText(this, "Kup. avgift", 890, 80, 60, 16);
    MakeText(this, "Panos €", 960, 80, 60, 16);
    Prisrader = new Label(this, "Prisrader", "250000,50", 820, 96, 60, 16);
    Prisavg = new Label(this, "Prisavg", "13,50", 890, 96, 60, 16);
    Pristot = new Label(this, "Pristot", "13705", 960, 96, 60, 16);
    for (Label* l : {Prisrader, Prisavg, Pristot}) l->hide();
    qw1 = new Label(this, "qw1", QString(), 905, 120, 250, 16);

    auto* radera = MakeButton(this, "Button6", "Radera", 820, 150, 80, 23);
    connect(radera, &QPushButton::clicked, this, [] {
        // The delete dialog is relinked and its folder re-read right before every showing.
        Forms().Radera->LinkDeleteDialogLists();
        Forms().Radera->ShowModal();
    });
    auto* boardBtn = MakeButton(this, "Button18", "Lähtölistat taulukko", 820, 180, 130, 23);
    auto* graphBtn = MakeButton(this, "Button31", "Lähtölistat grafiikka", 820, 206, 130, 23);
    connect(boardBtn, &QPushButton::clicked, this, [] { Forms().Data->Show(); });
    // Hidden: the board's way in once start lists exist.
    auto* detailsBtn = MakeButton(this, "Button26", "Näytä tiedot", 955, 180, 90, 23);
    detailsBtn->hide();
    connect(detailsBtn, &QPushButton::clicked, this, [] {
        if (Sys().StartListsExist == 1) Forms().Data->Show();
        else ShowMessage("Hae ensin lähtölista.");
    });
    connect(graphBtn, &QPushButton::clicked, this, [] { Forms().Grafik->Show(); });
    for (int leg = 1; leg <= kLegs; ++leg) {
        auto* b = MakeButton(this, QStringLiteral("Button%1").arg(18 + leg), QStringLiteral("Lähtö %1").arg(leg),
                             64 + 61 * (leg - 1), 731, 63, 20);
        connect(b, &QPushButton::clicked, this, [leg] {
            Form* lists[8] = {nullptr, Forms().Startlista1, Forms().Startlista2, Forms().Startlista3,
                              Forms().Startlista4, Forms().Startlista5, Forms().Startlista6, Forms().Startlista7};
            lists[leg]->Show();
        });
        KeepInKeyboardOrder({b});
    }
    // The buttons out of sight are commands the keyboard reaches.
    KeepInKeyboardOrder({radera, boardBtn, graphBtn});
    // Three small signal squares: the first two start lime and the odds square starts red.
    // Pressing one flips its colour through ToggleSignal.
    Signalhest = new Shape(this, "Signalhest", 1133, 183, 9, 9, clLime);
    Signalstreck = new Shape(this, "Signalstreck", 1133, 194, 9, 9, clLime);
    Signalodds = new Shape(this, "Signalodds", 1133, 205, 9, 9, clRed);
    MakeText(this, "Hev.", 1145, 181);
    MakeText(this, "Pel. %", 1145, 192);
    MakeText(this, "Odds", 1145, 203);
    for (Shape* s : {Signalhest, Signalstreck, Signalodds})
        connect(s, &Shape::mouseDown, this, [this, s] { ToggleSignal(s); });
}

// A red shape turns lime, and any other colour turns red.
void TV75x::ToggleSignal(Shape* shape) { shape->setBrushColor(shape->brushColor() == clRed ? clLime : clRed); }

// ---- Stake, price and result ---------------------------------------------------------

int TV75x::StakeCents() const {
    // Sums the cents of every ticked stake box. The boxes and kStakeBoxes are matched by index.
    int cents = 0;
    for (std::size_t i = 0; i < StakeBoxes.size(); ++i)
        if (StakeBoxes[i]->isChecked()) cents += kStakeBoxes[i].cents;
    return cents;
}

void TV75x::UpdatePrice() {
    int stake = StakeCents();
    // With no stake ticked, a message appears and the price label keeps its last text.
    if (stake == 0) {
        ShowMessage("Valitse panos.");
        return;
    }
    // PriceText receives the stake in cents and Sys().RowCount and returns the text shown.
    LabelPris->setText(QString::fromStdString(PriceText(stake, Sys().RowCount)));
}

void TV75x::ResetSystemDisplay() {
    // The labels are zeroed only when ResetComputedSystem returns true. Otherwise they keep
    // showing the old counts.
    if (!ResetComputedSystem(Sys())) return;
    LabelRadantal->setText("0");
    LabelKup->setText("0");
    LabelPris->setText(" 0 €");
}

// Unlike ResetSystemDisplay, this clears the labels unconditionally. It also zeroes
// SystemPercentValid and KeepSystemOnce in Sys() and sets the reduced-row count label to "x".
void TV75x::ResetResultLabels() {
    SystemData& d = Sys();
    d.SystemPercentValid = 0;
    LabelKup->setText("0");
    LabelRadantal->setText("0");
    d.KeepSystemOnce = 0;
    LabelPris->setText(" 0 €");
    LReducgrad->setText(QString());
    LRaderoreduc->setText("x");
}

void TV75x::StakeBoxClicked(int index) {
    // The stake choice is mirrored into Fyllikup's box of the same index before the price is
    // recomputed.
    Forms().Fyllikup->SetStakeBox(index, StakeBoxes[std::size_t(index)]->isChecked());
    UpdatePrice();
}

void TV75x::PrepareCorrectRowWindow() {
    SystemData& d = Sys();
    // RowsGraded goes to 0, then the correct-row window's result list is cleared and its winner
    // labels are refreshed, so each check starts from nothing.
    d.RowsGraded = 0;
    TRetta2* r = Forms().Retta2;
    r->ClearResultList();
    r->RefreshWinnerLabels();
}

}  // namespace trabol
