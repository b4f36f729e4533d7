#include "output/TATGFilform.h"

#include <QGroupBox>

#include "core/FormsUi.h"
#include "core/InfoWindowsUi.h"
#include "core/LineFile.h"
#include "core/ListGame.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "core/TV75x.h"
#include "output/TPorukkapeli.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"

namespace trabol {
namespace {

constexpr int kTrackRows = 10;
constexpr int kTrackColumnWidth = 118;
constexpr int kTrackRowHeight = 20;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

TATGFilform::TATGFilform()
    : Form(QStringLiteral("ATGFilform"), QStringLiteral("Tallenna Totoline tiedosto"), 520, 452) {
    // The range radios stand apart from the track radios: each family is
    // exclusive within its own parent.
    auto* range = new QWidget(this);
    range->setObjectName(QStringLiteral("RangePanel"));
    range->setGeometry(12, 8, 360, 52);
    RadioButton1 = MakeRadio(range, QStringLiteral("RadioButton1"), QString(), 4, 4, 20, 20);
    RadioButton1->setChecked(true);
    labelalla = new Label(range, QStringLiteral("labelalla"), QStringLiteral("kaikki kupongit, 0 kpl"), 26, 6, 220, 16);
    RadioButton2 = MakeRadio(range, QStringLiteral("RadioButton2"), QString(), 4, 28, 20, 20);
    SpinEdit1 = new QSpinBox(range);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(26, 27, 80, 22);
    SpinEdit1->setRange(1, 1);
    MakeText(range, QStringLiteral("-"), 112, 30, 8, 16);
    SpinEdit2 = new QSpinBox(range);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setGeometry(124, 27, 80, 22);
    SpinEdit2->setRange(1, 1);
    MakeText(range, QStringLiteral("kupongit"), 212, 30, 80, 16);

    MakeText(this, QStringLiteral("Ravipäivä"), 16, 70, 70, 16);
    Edit1 = MakeEdit(this, QStringLiteral("Edit1"), QString(), 16, 88, 90, 22);
    Edit1->setToolTip(QStringLiteral("pv.kk"));
    Edit1->setPlaceholderText(QStringLiteral("pv.kk"));
    Label6 = new Label(this, QStringLiteral("Label6"), QStringLiteral("T76-1"), 130, 91, 60, 16);
    Label6->setBold(true);
    MakeText(this, QStringLiteral("Lähtö"), 196, 70, 50, 16);
    Editforstaavdelning = MakeEdit(this, QStringLiteral("Editforstaavdelning"), QStringLiteral("5"), 196, 88, 40, 22);

    // The game is the window's own business: the radios are never shown.
    auto* games = new QWidget(this);
    games->setObjectName(QStringLiteral("GamePanel"));
    games->setGeometry(400, 8, 100, 66);
    RBSpelval1 = MakeRadio(games, QStringLiteral("RBSpelval1"), QStringLiteral("T76"), 0, 0, 100, 20);
    RBSpelval2 = MakeRadio(games, QStringLiteral("RBSpelval2"), QStringLiteral("V75"), 0, 22, 100, 20);
    RBSpelval3 = MakeRadio(games, QStringLiteral("RBSpelval3"), QStringLiteral("GS75"), 0, 44, 100, 20);
    RBSpelval1->setChecked(true);
    games->hide();
    struct Game {
        QRadioButton* radio;
        int kind;
        const char* label;
        const char* firstLeg;  // nullptr: unchanged
    };
    for (const Game& g : {Game{RBSpelval1, kFinnishGameKind, "T76-1", nullptr}, Game{RBSpelval2, kV75GameKind, "V75-1", "5"},
                          Game{RBSpelval3, kGs75GameKind, "GS75-1", "4"}}) {
        connect(g.radio, &QRadioButton::toggled, this, [this, g](bool on) {
            if (!on) return;
            Sys().GameKind = g.kind;
            Label6->setCaption(QString::fromUtf8(g.label));
            if (g.firstLeg) Editforstaavdelning->setText(QString::fromUtf8(g.firstLeg));
        });
    }
    // A first leg the user types is the race's own (RememberTypedFields).
    connect(Editforstaavdelning, &QLineEdit::textEdited, this, [this] { RememberTypedFields(); });

    BuildTracks();

    MakeText(this, QStringLiteral("Tarkista ratatunnus ja ravipäivämäärä"), 16, 352, 300, 16);
    MakeText(this, QStringLiteral("ennen kuin teet tiedoston."), 16, 368, 300, 16);

    Button5 = MakeButton(this, QStringLiteral("Button5"), QStringLiteral("Porukkapeli"), 16, 394, 90, 24);
    Labelporukkapeli = new Label(this, QStringLiteral("Labelporukkapeli"), QStringLiteral("Ei"), 112, 398, 120, 16);
    MakeText(this, QStringLiteral("Tallennus:"), 16, 426, 64, 16);
    Sparadfil = new Label(this, QStringLiteral("Sparadfil"), QString(), 80, 426, 240, 16);
    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Tallenna "), 332, 394, 84, 26);
    Button2 = MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Paluu"), 424, 394, 84, 26);

    // The date shown is the system's race date: a date the user types stays
    // until a list or a load brings its own.
    connect(Edit1, &QLineEdit::textChanged, this, [](const QString& t) {
        SystemData& d = Sys();
        d.BetFileDate = S(t);
        d.RaceDateDayMonth = d.BetFileDate;
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Close(); });
    connect(Button5, &QPushButton::clicked, this, [] { Forms().Porukkapeli->Show(); });
    SetFixedBorder();
}

void TATGFilform::BuildTracks() {
    auto* box = new QGroupBox(QStringLiteral(" Rata "), this);
    box->setObjectName(QStringLiteral("GroupBoxRata"));
    box->setGeometry(12, 120, 496, 226);
    int i = 0;
    for (const BetTrack& t : BetTracks()) {
        // The captionless radio with the code field takes the tenth place of
        // the second column.
        const int slot = i < 19 ? i : i + 1;
        const int x = 10 + slot / kTrackRows * kTrackColumnWidth;
        const int y = 20 + slot % kTrackRows * kTrackRowHeight;
        auto* radio = MakeRadio(box, QString::fromUtf8(t.radio), QString::fromUtf8(t.caption), x, y, kTrackColumnWidth - 4,
                                kTrackRowHeight);
        const QString code = QString::fromUtf8(t.code);
        connect(radio, &QRadioButton::toggled, this, [this, code](bool on) {
            if (on) Edit3->setText(code);
        });
        // The user's choice is the system's track until a list or a load
        // brings one, and is saved with the system; an own code typed for
        // the race before gives way to it.
        connect(radio, &QRadioButton::clicked, this, [this, caption = std::string(t.caption)] {
            Sys().TrackName = caption;
            RememberTypedFields();
        });
        tracks_.push_back({radio, &t});
        ++i;
    }
    const int x = 10 + kTrackColumnWidth, y = 20 + 9 * kTrackRowHeight;
    cbx = MakeRadio(box, QStringLiteral("cbx"), QString(), x, y, 20, kTrackRowHeight);
    // No track is known at start: none is selected and the code is empty
    // until a list, a load or the user names one.
    Edit3 = MakeEdit(box, QStringLiteral("Edit3"), QString(), x + 22, y - 1, 60, 21);
    // The field has no label of its own: the refusals name it by its frame.
    Edit3->setToolTip(QStringLiteral("Ratatunnus"));
    // A code typed into the field is the user's own: the captionless radio
    // goes with it, so that the window never shows one track and writes
    // another.  It is the race's own (RememberTypedFields), a field of the
    // bet file only: the list's track stays the one the captions and prints
    // name.
    auto ownCode = [this] {
        if (!cbx->isChecked()) cbx->setChecked(true);
        RememberTypedFields();
    };
    connect(Edit3, &QLineEdit::textEdited, this, ownCode);
    connect(cbx, &QRadioButton::clicked, this, ownCode);
}

QString TATGFilform::GameFirstLeg() const {
    if (const int race = ListFirstLegRace(Sys())) return QString::number(race);
    return RBSpelval3->isChecked() ? QStringLiteral("4") : QStringLiteral("5");
}

void TATGFilform::RememberTypedFields() {
    TypedBetFields typed;
    if (Editforstaavdelning->text() != GameFirstLeg()) typed.firstLeg = S(Editforstaavdelning->text());
    if (cbx->isChecked()) typed.ownTrackCode = S(Edit3->text());
    SetTypedBetFields(Sys(), typed);
}

void TATGFilform::SelectTrack(QRadioButton* radio) {
    if (radio) {
        radio->setChecked(true);
        return;
    }
    for (QRadioButton* r : TrackRadios()) {
        if (!r->isChecked()) continue;
        const QSignalBlocker quiet(r);
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    Edit3->clear();
}

std::vector<QRadioButton*> TATGFilform::TrackRadios() const {
    std::vector<QRadioButton*> radios;
    for (const Track& t : tracks_) radios.push_back(t.radio);
    radios.push_back(cbx);
    return radios;
}

QRadioButton* TATGFilform::TrackRadio(const QString& caption) const {
    for (const Track& t : tracks_)
        if (QString::fromUtf8(t.track->caption) == caption) return t.radio;
    return nullptr;
}

void TATGFilform::FormShow() { move(CentredOnMainWindow(frameGeometry().size())); }

void TATGFilform::SelectGame(QRadioButton* game) {
    game->setChecked(true);
    Label6->setCaption(game->text() + QStringLiteral("-1"));
}

void TATGFilform::StartAnotherRace() {
    // The game radio as at start, without applying its game: the game of
    // the race held is its list's or its file's (a system of no list keeps
    // none), never the one the window showed for the race before.
    {
        const QSignalBlocker quiet(RBSpelval1);
        RBSpelval1->setChecked(true);
    }
    // Coupon numbers chosen for another race's coupons mean nothing here.
    RadioButton1->setChecked(true);
    SpinEdit1->setValue(1);
    SpinEdit2->setValue(1);
}

void TATGFilform::FormActivate() {
    SystemData& d = Sys();
    if (shownList_ != d.ListNumber) {
        StartAnotherRace();
        shownList_ = d.ListNumber;
    }
    Edit1->setText(Q(d.RaceDateDayMonth));

    if (d.GameCode == kV75GameCode) SelectGame(RBSpelval2);
    else if (d.GameCode == kGs75GameCode) SelectGame(RBSpelval3);
    else SelectGame(RBSpelval1);
    // What the user typed for the race of the list, else the first leg the
    // list names (the game's own where it names none) and the list's track:
    // nothing typed for another race shows.
    const TypedBetFields typed = TypedBetFieldsOf(d);
    Editforstaavdelning->setText(typed.firstLeg.empty() ? GameFirstLeg() : Q(typed.firstLeg));

    labelalla->setCaption(QStringLiteral("kaikki kupongit, %1 kpl").arg(d.CouponCount));
    SpinEdit1->setRange(1, std::max(1, d.CouponCount));
    SpinEdit2->setRange(1, std::max(1, d.CouponCount));

    if (d.GameKind == kFinnishGameKind) d.TotoTrackNumber = static_cast<byte>(TotoTrackNumberOf(d.TrackName));
    // The track of the system: the code the user typed for its race, else
    // the track the system names, else none (and "Tallenna " asks for one).
    if (!typed.ownTrackCode.empty()) {
        Edit3->setText(Q(typed.ownTrackCode));
        cbx->setChecked(true);
    } else if (const BetTrack* track = BetFileTrackOf(d)) {
        for (const Track& t : tracks_)
            if (t.track == track) SelectTrack(t.radio);
    } else {
        SelectTrack(nullptr);
    }
}

void TATGFilform::Button1Click() {
    const BetFileRequest request = Request();
    if (const std::string problem = BetFileFieldProblem(request); !problem.empty()) {
        ShowMessage(problem);
        return;
    }
    if (RadioButton2->isChecked() && SpinEdit2->value() < SpinEdit1->value()) {
        ShowMessage("Kirjoita pienemmästä-suurempaan. Muuta.");
        return;
    }
    // The fields show what the file gets: no blanks at the ends, a date
    // typed with a year or a closing dot as its day and month, a code typed
    // in small letters in capitals.
    const BetFileRequest written = WrittenBetFileFields(request);
    for (const auto& [edit, text] : {std::pair{Edit1, &written.date}, std::pair{Editforstaavdelning, &written.firstLeg},
                                     std::pair{Edit3, &written.track}})
        if (edit->text() != Q(*text)) edit->setText(Q(*text));
    // The fields the file is written with are the race's.
    RememberTypedFields();
    WriteUploadFile();
}

BetFileRequest TATGFilform::Request() const {
    BetFileRequest r;
    r.allCoupons = !RadioButton2->isChecked();
    r.first = SpinEdit1->value();
    r.last = SpinEdit2->value();
    r.track = S(Edit3->text());
    r.date = S(Edit1->text());
    r.firstLeg = S(Editforstaavdelning->text());
    r.stakeCents = Forms().V75x->StakeCents();
    const TPorukkapeli* syndicate = Forms().Porukkapeli;
    r.syndicate.on = syndicate->porukkaja->isChecked();
    r.syndicate.anyCustomer = syndicate->allakunderja->isChecked();
    r.syndicate.nameShown = syndicate->synligtnamn->isChecked();
    r.syndicate.oneSharePerBuyer = syndicate->enandelvar->isChecked();
    return r;
}

void TATGFilform::WriteUploadFile() {
    SystemData& d = Sys();
    const BetFileRequest request = Request();
    PrepareBetFile(d, request);
    std::vector<std::string> lines;
    {
        BusyCursor busy;
        lines = BetFileLines(d, request);
    }
    const QString chosen =
        AskSaveFileName(this, QStringLiteral("Tallenna Totoline tiedosto"), QString(), QStringLiteral("Fintoto (*.txt)"));
    if (chosen.isEmpty()) return;
    const std::string path = BetFilePath(S(chosen));
    const QString name = Q(FileNameOf(path));
    if (FileExists(path) && !AskYesNo(QStringLiteral("Tallennetaanko ") + name + QStringLiteral(" tiedoston  päälle?")))
        return;
    BusyCursor busy;
    if (!WriteTextLines(path, lines)) {
        ShowMessage(SaveFailedMessage(path, "Tiedostoa " + S(name) + " ei voitu tallentaa.", S(name)));
        return;
    }
    Sparadfil->setCaption(name);
}

}  // namespace trabol
