/*
 * Drives printing of the computed system onto plain paper. The user chooses which sections to
 * print, a coupon range, margins, line spacing, copies and a font. Job gathers all of these,
 * together with the price and note text from other forms, into one PaperPrintJob that
 * PrintSystemOnPaper prints. Some of the settings travel through a text file in the program
 * folder: LoadSettings reads it when the form is created, and SparaKnappClick writes it from
 * FileSettings together with the printer's orientation. The orientation itself is kept in
 * SystemData between closing and activating the form.
 */
#include "output/TSkriva.h"

#include <QLabel>
#include <algorithm>

#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "output/TEgentext.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"

namespace trabol {
namespace {

// The font dialog's font at start: the System face, 13 pixels high.
PrintFont StartingFont() {
    PrintFont f;
    f.name = "System";
    f.size = 10;
    return f;
}

// The range is set before the value, so a QSpinBox clamps the start value into lo..hi.
QSpinBox* MakeSpin(QWidget* parent, const QString& name, int x, int y, int w, int lo, int hi, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setGeometry(x, y, w, 22);
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

}  // namespace

// The font dialog starts from StartingFont; LoadSettings may replace that font when the form is
// created.
TSkriva::TSkriva()
    : Form(QStringLiteral("Skriva"), QStringLiteral("Tulosta järjestelmä paperille"), 436, 336),
      FontDialog1(StartingFont()) {
    SetFixedBorder();

    GroupBox1 = new QGroupBox(QStringLiteral(" Tulosta "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 6, 200, 322);
    Kollarank = MakeCheckBox(GroupBox1, "Kollarank", "Rankkaus", 12, 20, 150, 18);
    Kollavinnare = MakeCheckBox(GroupBox1, "Kollavinnare", "Voittaja", 12, 40, 150, 18);
    Kollavillkor = MakeCheckBox(GroupBox1, "Kollavillkor", "Ehdot ABCD", 12, 60, 150, 18);
    MakeText(GroupBox1, QStringLiteral("Lisäehdot"), 12, 82);
    Kollastartnr = MakeCheckBox(GroupBox1, "Kollastartnr", "Hevosen numero", 24, 100, 150, 18);
    Kollapoeng = MakeCheckBox(GroupBox1, "Kollapoeng", "Pisteytysehdot", 24, 120, 150, 18);
    Kollaovrigt = MakeCheckBox(GroupBox1, "Kollaovrigt", "Muut ehdot", 24, 140, 150, 18);
    Kollachanser = MakeCheckBox(GroupBox1, "Kollachanser", "Voittomahd.", 12, 162, 150, 18);
    Kollaprocenten = MakeCheckBox(GroupBox1, "Kollaprocenten", "Prosentit", 12, 182, 150, 18);
    Kollaavskrifter = MakeCheckBox(GroupBox1, "Kollaavskrifter", "Kupongit", 12, 202, 150, 18);
    Kollatext = MakeCheckBox(GroupBox1, "Kollatext", "Oma teksti", 12, 222, 150, 18);
    // Every section is printed until the settings file or the user says otherwise.
    for (QCheckBox* box : {Kollarank, Kollavinnare, Kollavillkor, Kollastartnr, Kollapoeng, Kollaovrigt, Kollachanser,
                           Kollaprocenten, Kollaavskrifter, Kollatext})
        box->setChecked(true);
    auto* range = new QWidget(GroupBox1);
    range->setGeometry(6, 244, 190, 74);
    KnappAllaKup = MakeRadio(range, "KnappAllaKup", "Kaikki kup.", 6, 0, 90, 18);
    KnappValdaKup = MakeRadio(range, "KnappValdaKup", "Kup. lähtien", 6, 22, 90, 18);
    KnappAllaKup->setChecked(true);
    // Unbounded until a system gives the coupon total.
    FromkupEdit = MakeSpin(range, "FromkupEdit", 98, 20, 70, 1, 1000000, 1);
    MakeText(range, QStringLiteral("kup. asti"), 6, 48);
    TomkupEdit = MakeSpin(range, "TomkupEdit", 98, 46, 70, 1, 1000000, 1);
    // A caption shown until the first activation with a system replaces it with the real total.
    LabelNKup = new Label(range, QStringLiteral("LabelNKup"), QStringLiteral("Totalt 49 kup."), 90, 0, 96, 18);
    LabelNKup->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    GroupBox2 = new QGroupBox(QStringLiteral(" Marginaalit [mm] "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(216, 6, 212, 122);
    // The four margin spins, in the order top, bottom, left, right, go down the group 24 pixels
    // apart; this is the same order as marginsMm in the settings file.
    const char* names[4] = {"tmarginal", "bmarginal", "vmarginal", "hmarginal"};
    const char* captions[4] = {"Ylämarginaali", "Alamarginaali", "Vasen marginaali", "Oikea marginaali"};
    QSpinBox** edits[4] = {&tmarginal, &bmarginal, &vmarginal, &hmarginal};
    for (int i = 0; i < 4; ++i) {
        MakeText(GroupBox2, QString::fromUtf8(captions[i]), 10, 22 + 24 * i);
        *edits[i] = MakeSpin(GroupBox2, QString::fromLatin1(names[i]), 130, 20 + 24 * i, 64, 0, 999, 0);
    }
    // Only the top and left margins are copied into PrintTopMarginMm and PrintLeftMarginMm as they
    // change; bottom and right are read straight from the spins when a job is built.
    connect(tmarginal, &QSpinBox::valueChanged, this, [this](int v) { PrintTopMarginMm = v; });
    connect(vmarginal, &QSpinBox::valueChanged, this, [this](int v) { PrintLeftMarginMm = v; });

    auto* spacing = new QGroupBox(QStringLiteral(" Riviväli "), this);
    spacing->setGeometry(216, 132, 212, 66);
    extrastortavstand = MakeRadio(spacing, "extrastortavstand", "Erikoisen suuri", 10, 18, 110, 18);
    stortavstand = MakeRadio(spacing, "stortavstand", "Suuri", 124, 18, 80, 18);
    normalavstand = MakeRadio(spacing, "normalavstand", "Normaali", 10, 40, 110, 18);
    litetavstand = MakeRadio(spacing, "litetavstand", "Pieni", 124, 40, 80, 18);
    normalavstand->setChecked(true);

    MakeText(this, QStringLiteral("Kopioiden lukum."), 224, 200);
    // The copy count is passed to the job as entered, including zero or negative values.
    NKopiorEdit = MakeSpin(this, "NKopiorEdit", 350, 196, 70, -999999, 999999, 1);

    Button3 = MakeButton(this, "Button3", "Tulostin", 216, 226, 104, 24);
    Button1 = MakeButton(this, "Button1", "Kirjasin", 324, 226, 104, 24);
    SparaKnapp = MakeButton(this, "SparaKnapp", "Tallenna asetukset", 216, 254, 212, 24);
    Button5 = MakeButton(this, "Button5", "Kirjoita omat kommentit", 216, 282, 212, 24);
    Button2 = MakeButton(this, "Button2", "Tulosta", 216, 310, 104, 24);
    Button4 = MakeButton(this, "Button4", "Paluu", 324, 310, 104, 24);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Close(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(SparaKnapp, &QPushButton::clicked, this, [this] { SparaKnappClick(); });
}

// The margins are set to zero first, so a missing or unreadable settings file leaves zero margins.
void TSkriva::FormCreate() {
    PlaceOnScreen(190, 110);
    tmarginal->setValue(0);
    bmarginal->setValue(0);
    vmarginal->setValue(0);
    hmarginal->setValue(0);
    LoadSettings();
}

// Does nothing when the file is missing or cannot be read within kSmallFileLimit, leaving the
// controls as they are.
void TSkriva::LoadSettings() {
    std::vector<std::string> lines;
    const std::string path = Sys().ProgramDir + kPaperSettingsFile;
    if (!FileExists(path) || !ReadTextLines(path, lines, kSmallFileLimit)) return;
    // The settings start from what the controls now show, so ReadPaperSettings works on top of the
    // current values.
    PaperFileSettings s = FileSettings();
    // The font is passed to the printer only when the file has at least 12 lines; with fewer lines
    // the dialog keeps the font from `s` and the printer keeps its own.
    const bool fontRead = lines.size() > 11;
    ReadPaperSettings(lines, s);
    Kollarank->setChecked(s.rank);
    Kollachanser->setChecked(s.chances);
    Kollavinnare->setChecked(s.winners);
    Kollavillkor->setChecked(s.conditions);
    Kollaavskrifter->setChecked(s.coupons);
    Kollatext->setChecked(s.ownText);
    tmarginal->setValue(s.marginsMm[0]);
    bmarginal->setValue(s.marginsMm[1]);
    vmarginal->setValue(s.marginsMm[2]);
    hmarginal->setValue(s.marginsMm[3]);
    switch (s.spacing) {
        case LineSpacing::ExtraLarge: extrastortavstand->setChecked(true); break;
        case LineSpacing::Large: stortavstand->setChecked(true); break;
        case LineSpacing::Normal: normalavstand->setChecked(true); break;
        case LineSpacing::Small: litetavstand->setChecked(true); break;
        // No spacing in the file leaves the current radio button checked, which is Normal at
        // start.
        case LineSpacing::None: break;
    }
    FontDialog1.font = s.font;
    if (fontRead) Printer().SetFont(FontDialog1.font);
}

// The coupon bounds are updated only when a full or a reduced system exists; without one, the
// spins keep the bound of 1000000 and the caption from before.
void TSkriva::FormActivate() {
    Button2->setEnabled(true);
    const SystemData& d = Sys();
    if (d.SystemExists == 1 || d.ReducedSystemExists == 1) {
        LabelNKup->setCaption(QStringLiteral("Yhteensä %1 kup.").arg(d.CouponCount));
        // A spin field cannot have its highest value below its lowest.
        const int top = std::max(d.CouponCount, 1);
        FromkupEdit->setMaximum(top);
        TomkupEdit->setMaximum(top);
        // By default the range ends at the last coupon; with 0 coupons the upper bound of 1 clamps
        // this value to 1.
        TomkupEdit->setValue(d.CouponCount);
        KnappValdaKup->setText(QStringLiteral("Kup lähtien"));
        KnappAllaKup->setText(QStringLiteral("Kaikki kup."));
    }
    // The start coupon goes back to 1 on every activation, whether or not a system exists.
    FromkupEdit->setValue(1);
    FromkupEdit->setMinimum(1);
    TomkupEdit->setMinimum(1);
    // The printer takes the orientation stored at the last close, with 1 meaning portrait.
    Printer().SetPortrait(Sys().PaperPrintPortrait == 1);
}

// Stores the orientation that the user may have changed in the printer dialog, so that the next
// activation restores it.
void TSkriva::FormClose() { Sys().PaperPrintPortrait = Printer().Portrait() ? 1 : 0; }

void TSkriva::Button1Click() {
    // Confirmed or not, the dialog's font becomes the printer's.
    FontDialog1.Execute(this);
    Printer().SetFont(FontDialog1.font);
}

void TSkriva::Button3Click() { SystemPrinter().ShowPrinterSetupDialog(this); }

void TSkriva::Button5Click() { Forms().Egentext->ShowModal(); }

// Collects only what the settings file holds: the horse, scoring, other and percentage boxes, the
// coupon range and the copy count are not part of it.
PaperFileSettings TSkriva::FileSettings() const {
    PaperFileSettings s;
    s.rank = Kollarank->isChecked();
    s.chances = Kollachanser->isChecked();
    s.winners = Kollavinnare->isChecked();
    s.conditions = Kollavillkor->isChecked();
    s.coupons = Kollaavskrifter->isChecked();
    s.ownText = Kollatext->isChecked();
    s.marginsMm = {tmarginal->value(), bmarginal->value(), vmarginal->value(), hmarginal->value()};
    s.spacing = Spacing();
    s.font = FontDialog1.font;
    return s;
}

// Returns the first checked radio button in the order from largest to smallest spacing, or None
// when none of them is checked.
LineSpacing TSkriva::Spacing() const {
    if (extrastortavstand->isChecked()) return LineSpacing::ExtraLarge;
    if (stortavstand->isChecked()) return LineSpacing::Large;
    if (normalavstand->isChecked()) return LineSpacing::Normal;
    if (litetavstand->isChecked()) return LineSpacing::Small;
    return LineSpacing::None;
}

// Takes a fresh copy of every control on each print, plus the price caption from the V75x form and
// the displayed note lines and note font from the Egentext form.
PaperPrintJob TSkriva::Job() const {
    PaperPrintJob job;
    job.rank = Kollarank->isChecked();
    job.winners = Kollavinnare->isChecked();
    job.abcdConditions = Kollavillkor->isChecked();
    job.horseConditions = Kollastartnr->isChecked();
    job.scoring = Kollapoeng->isChecked();
    job.other = Kollaovrigt->isChecked();
    job.abcdList = Kollachanser->isChecked();
    job.winShare = Kollaprocenten->isChecked();
    job.coupons = Kollaavskrifter->isChecked();
    job.ownText = Kollatext->isChecked();
    job.couponRange = KnappValdaKup->isChecked();
    job.firstCoupon = FromkupEdit->value();
    job.lastCoupon = TomkupEdit->value();
    job.copies = NKopiorEdit->value();
    job.topMm = tmarginal->value();
    job.bottomMm = bmarginal->value();
    job.leftMm = vmarginal->value();
    job.rightMm = hmarginal->value();
    job.spacing = Spacing();
    job.font = FontDialog1.font;
    job.priceText = Forms().V75x->LabelPris->caption().toStdString();
    job.noteLines = Forms().Egentext->DisplayedLines();
    job.noteFont = Forms().Egentext->FontDialogMemo.font;
    // Messages during printing go through ShowMessage.
    job.inform = [](const std::string& text) { ShowMessage(text); };
    return job;
}

void TSkriva::Button2Click() {
    PaperPrintResult result;
    {
        BusyCursor busy;
        result = PrintSystemOnPaper(Printer(), Sys(), Job(), lineGap_);
    }
    // Any other result shows no message.
    if (result == PaperPrintResult::RangeWrong) ShowMessage(kPaperRangeWrong);
    else if (result == PaperPrintResult::TooSmall) ShowMessage(kPaperTooSmall);
}

void TSkriva::SparaKnappClick() {
    const PaperFileSettings s = FileSettings();
    const std::string path = Sys().ProgramDir + kPaperSettingsFile;
    // The file holds the same fields that LoadSettings reads, followed by the printer's current
    // orientation; a failed write reports the path.
    if (!WriteTextLines(path, PaperSettingsLines(s, Printer().Portrait())))
        ShowMessage(SaveFailedMessage(path, "Tiedostoa " + path + " ei voi kirjoittaa."));
}

}  // namespace trabol
