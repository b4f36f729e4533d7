/*
 * Shows the ledger as a 100×5 editable grid and converts it to and from Ledger values:
 * CurrentLedger reads every cell and ShowLedger writes every cell. The open, save and print
 * buttons go through these two together with ReadLedgerFile, LedgerFileLines and PrintLedger. The
 * last path opened and the last path saved are kept separately, each as the starting point of its
 * own dialog. The font chosen with Kirjasin is set on the shared printer, and LedgerFontSize
 * records the size from the latest font choice or printout.
 */
#include "grading/TEkonomi.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <cmath>

#include "core/LineFile.h"
#include "core/NumberText.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "core/SystemFile.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

namespace trabol {
namespace {

const QString kFilter = QStringLiteral("Ekonomi (*.eko)");
// Pixel widths of the five columns, 495 in all, within the 524-wide grid whose vertical scroll bar
// is always shown.
constexpr int kColumnWidths[kLedgerColumns] = {71, 60, 60, 60, 244};

// A path from a file dialog with the ledger's extension, whole: a name too
// long to save is refused with the save's message, never cut to another.
std::string LedgerPath(const QString& chosen) { return ForceExtension(chosen.toStdString(), ".eko"); }

}  // namespace

TEkonomi::TEkonomi() : Form(QStringLiteral("Ekonomi"), QStringLiteral("Tuotot"), 540, 460) {
    SetFixedBorder();
    StringGrid1 = new QTableWidget(kLedgerRows, kLedgerColumns, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(8, 8, 524, 404);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setMinimumSectionSize(18);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    // The headings stand above the columns; dragging their borders makes a
    // column wider or narrower.
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("PVM"), QStringLiteral("Panos"), QStringLiteral("Voitto"), QStringLiteral("Saldo"),
         QStringLiteral("Huomioita")});
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int k = 0; k < kLedgerColumns; ++k) StringGrid1->setColumnWidth(k, kColumnWidths[k]);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    StringGrid1->setTabKeyNavigation(true);
    // Every cell gets an item up front, so ShowLedger can set text through item(r, k) without a
    // null check.
    for (int r = 0; r < kLedgerRows; ++r)
        for (int k = 0; k < kLedgerColumns; ++k) StringGrid1->setItem(r, k, new QTableWidgetItem);

    Button2 = MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Avaa"), 8, 424, 80, 25);
    Button3 = MakeButton(this, QStringLiteral("Button3"), QStringLiteral("Tallenna"), 96, 424, 80, 25);
    Button4 = MakeButton(this, QStringLiteral("Button4"), QStringLiteral("Tulosta"), 184, 424, 80, 25);
    Button5 = MakeButton(this, QStringLiteral("Button5"), QStringLiteral("Kirjasin"), 272, 424, 80, 25);
    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Paluu"), 452, 424, 80, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Close(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}

// This window moves by half the screen height, not the width.
void TEkonomi::FormCreate() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // A screen 800 wide or narrower, or no screen at all, leaves the window where it is; on a
    // 1920×1080 screen it moves right by 560 and down by 240.
    if (!screen || screen->geometry().width() <= 800) return;
    const QRect s = screen->geometry();
    move(x() + RoundHalfEven(s.width() / 2.0 - 400), y() + RoundHalfEven(s.height() / 2.0 - 300));
}

Ledger TEkonomi::CurrentLedger() const {
    Ledger ledger;
    for (int r = 0; r < kLedgerRows; ++r)
        for (int k = 0; k < kLedgerColumns; ++k)
            if (const QTableWidgetItem* item = StringGrid1->item(r, k)) ledger.cells[r][k] = item->text().toStdString();
    return ledger;
}

void TEkonomi::ShowLedger(const Ledger& ledger) {
    for (int r = 0; r < kLedgerRows; ++r)
        for (int k = 0; k < kLedgerColumns; ++k)
            StringGrid1->item(r, k)->setText(QString::fromStdString(ledger.cells[r][k]));
}

// "Avaa".  The grid changes only when a whole ledger file was read.
void TEkonomi::Button2Click() {
    const QString chosen = AskOpenFileName(this, QStringLiteral("Avaa"), openPath_, kFilter);
    if (chosen.isEmpty()) return;
    const std::string path = LedgerPath(chosen);
    // A file that cannot be opened is reported before any reading, with the shared unreadable-file
    // message.
    if (const std::string unreadable = UnreadableFileMessage(path); !unreadable.empty()) {
        ShowMessage(unreadable);
        return;
    }
    // Reading into a local ledger means a failed or damaged read leaves both the grid and
    // openPath_ as they were.
    Ledger read;
    switch (ReadLedgerFile(path, read)) {
    case LedgerRead::Unreadable: ShowMessage(LedgerFileUnreadableText(path)); return;
    case LedgerRead::NotLedger: ShowMessage(LedgerFileDamagedText(path)); return;
    case LedgerRead::Read: break;
    }
    openPath_ = QString::fromStdString(path);
    ShowLedger(read);
}

// "Tallenna".
void TEkonomi::Button3Click() {
    const QString chosen = AskSaveFileName(this, QStringLiteral("Tallenna"), savePath_, kFilter);
    if (chosen.isEmpty()) return;
    const std::string path = LedgerPath(chosen);
    // An existing file is overwritten only after a yes; a no leaves the file and savePath_
    // unchanged.
    if (FileExists(path) && !AskYesNo("Lasketaanko järjestelmä " + FileNameOf(path) + "?")) return;
    // The whole grid is written, empty cells included, as the 500 lines that ParseLedgerFile
    // expects back.
    if (!WriteTextLines(path, LedgerFileLines(CurrentLedger()))) {
        ShowMessage(SaveFailedMessage(path, "Tiedostoa " + path + " ei voi tallentaa."));
        return;
    }
    // Remembered only after a successful write, as the starting path of the next save dialog.
    savePath_ = QString::fromStdString(path);
}

// "Tulosta".
void TEkonomi::Button4Click() {
    // The callback shows its message before anything is drawn when the width sample does not fit;
    // printing goes on regardless.
    const LedgerPrintResult result = PrintLedger(Printer(), FontDialog1.font, CurrentLedger(), [] {
        ShowMessage("Liian pieni tulostusalue. Muuta kirjasin/markin./pap. koko");
    });
    // Records the point size the printout's layout used.
    LedgerFontSize = result.fontSize;
}

// "Kirjasin": the chosen font (or the one kept, after Cancel) becomes the
// printer's.
void TEkonomi::Button5Click() {
    FontDialog1.Execute(this);
    Printer().SetFont(FontDialog1.font);
    // Read back from the printer, so LedgerFontSize matches the font actually set there.
    LedgerFontSize = Printer().Font().size;
}

}  // namespace trabol
