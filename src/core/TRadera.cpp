/*
 * Implements the dialog that deletes saved system files. The constructor lays out the name field,
 * file, folder and drive lists, filter and buttons, then shows the working folder.
 * LinkDeleteDialogLists wires the lists together once and re-reads the folder on every showing.
 * SetDirectory is the one way to change folder: it canonicalises the path, then refills the drive
 * combo, the folder list and the file list in that order. Button1Click resolves the typed name,
 * asks for confirmation, deletes the file and re-reads the list.
 */
#include "core/TRadera.h"

#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

#include "core/SavedFileDelete.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

namespace trabol {
namespace {

// Item data role that holds the full path behind each drive and folder entry. Because of it, the
// indented visible text never has to be parsed back into a path.
constexpr int kPathRole = Qt::UserRole;

// The roots offered as drives: the file system's root, the home folder and
// mounted media.
QStringList DriveRoots() {
    // The root and the home folder always come first. If a mounted volume repeats one of them,
    // removeDuplicates keeps only the earlier entry.
    QStringList roots{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString p = v.rootPath();
        if (v.isValid() && v.isReady() &&
            (p.startsWith(QStringLiteral("/media/")) || p.startsWith(QStringLiteral("/mnt/")) ||
             p.startsWith(QStringLiteral("/run/media/"))))
            roots << p;
    }
    roots.removeDuplicates();
    return roots;
}

// The drive root that holds `dir`: the longest root it lies in.
QString DriveOf(const QString& dir, const QStringList& roots) {
    // Starts from the file system root, so a folder under no other root maps to it. Example: with
    // roots "/", "/home/u" and "/media/usb", the folder "/home/u/sys" matches both "/" and
    // "/home/u", and the longer "/home/u" wins. The added slash keeps "/home/u" from matching
    // "/home/user".
    QString best = QDir::rootPath();
    for (const QString& r : roots) {
        const QString prefix = r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/');
        if ((dir == r || dir.startsWith(prefix)) && r.size() > best.size()) best = r;
    }
    return best;
}

// Names in the order of the program's users, Finnish and Swedish (... Z Å
// Ä Ö), big and small letters together, whatever the desktop's locale; a
// plain byte order would put Ä before Å.
QStringList SortedNames(QStringList names) {
    QCollator order(QLocale(QLocale::Finnish, QLocale::Finland));
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const int c = order.compare(a, b);
        // When the collator ranks two names equal, such as names differing only in case, plain
        // QString comparison breaks the tie. This keeps the order total and the same on every run.
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

}  // namespace

TRadera::TRadera() : Form(QStringLiteral("Radera"), QStringLiteral("Radera sparade filer"), 420, 272) {
    setColor(clSilver);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(420, 272);

    MakeText(this, QStringLiteral("Filnamn:"), 8, 6);
    Edit1 = MakeEdit(this, QStringLiteral("Edit1"), mask_, 8, 22, 150, 21);
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(8, 47, 150, 163);

    MakeText(this, QStringLiteral("Kataloger:"), 168, 6);
    Label1 = new Label(this, QStringLiteral("Label1"), QString(), 168, 24, 160, 16);
    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setGeometry(168, 47, 160, 163);

    MakeText(this, QStringLiteral("Filformat:"), 8, 216);
    FilterComboBox1 = new QComboBox(this);
    FilterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    FilterComboBox1->setGeometry(8, 232, 150, 22);
    FilterComboBox1->addItem(QStringLiteral("Trabol V75  (*.V75)"), QStringLiteral("*.V75"));

    MakeText(this, QStringLiteral("Enheter:"), 168, 216);
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(168, 232, 160, 22);

    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, FileListBox1, DirectoryListBox1}) SetBackground(w, clWhite);

    Button1 = MakeButton(this, QStringLiteral("Button1"), QStringLiteral("Radera"), 337, 22, 75, 25);
    Button2 = MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Avbryt"), 337, 54, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Close(); });

    PlaceOnScreen(192, 124);
    SetDirectory(QDir::currentPath());
}

void TRadera::LinkDeleteDialogLists() {
    // The connections are made only on the first call. Later calls just reload the mask and the
    // folder, so repeated showings do not stack duplicate slots.
    if (!linked_) {
        linked_ = true;
        connect(DriveComboBox1, &QComboBox::activated, this,
                [this](int i) { SetDirectory(DriveComboBox1->itemData(i, kPathRole).toString()); });
        connect(DirectoryListBox1, &QListWidget::itemActivated, this,
                [this](QListWidgetItem* item) { SetDirectory(item->data(kPathRole).toString()); });
        connect(FileListBox1, &QListWidget::currentItemChanged, this,
                [this](QListWidgetItem* item) { Edit1->setText(item ? item->text() : mask_); });
        connect(FilterComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
            mask_ = FilterComboBox1->itemData(i).toString();
            UpdateFileList();
        });
    }
    mask_ = FilterComboBox1->currentData().toString();
    SetDirectory(directory_);
}

void TRadera::SetDirectory(const QString& dir) {
    QDir d(dir);
    if (!d.exists()) return;
    // canonicalPath resolves links and "..", so DriveOf and the folder chain compare real paths.
    directory_ = d.canonicalPath();
    Label1->setCaption(directory_);
    Label1->setToolTip(directory_);
    FillDriveList();
    FillDirectoryList();
    UpdateFileList();
}

void TRadera::FillDriveList() {
    const QStringList roots = DriveRoots();
    QSignalBlocker block(DriveComboBox1);
    DriveComboBox1->clear();
    for (const QString& r : roots) DriveComboBox1->addItem(r, r);
    // DriveOf returns either QDir::rootPath(), which is the first root, or another entry of roots.
    // So indexOf always finds a valid index.
    DriveComboBox1->setCurrentIndex(roots.indexOf(DriveOf(directory_, roots)));
}

void TRadera::FillDirectoryList() {
    DirectoryListBox1->clear();
    const QString drive = DriveOf(directory_, DriveRoots());
    // The path from the drive down to the folder shown, then its subfolders.
    QStringList chain;
    // Walks upward from the folder, prepending each level, and stops at the drive root, at the
    // file system root, or when cdUp fails. Example: "/home/u/a/b" under the drive "/home/u" gives
    // the chain "/home/u", "/home/u/a", "/home/u/a/b".
    for (QDir d(directory_);; ) {
        chain.prepend(d.absolutePath());
        if (d.absolutePath() == drive || d.isRoot() || !d.cdUp()) break;
    }
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = depth == 0 ? p : QDir(p).dirName();
        auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, DirectoryListBox1);
        item->setData(kPathRole, p);
        ++depth;
    }
    // Selects the last chain entry, which is the folder itself. The chain always holds at least
    // that folder, so depth is at least 1 here, and subfolders are indented one level deeper than
    // it.
    DirectoryListBox1->setCurrentRow(depth - 1);
    const QStringList subs =
        SortedNames(QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort));
    for (const QString& s : subs) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + s, DirectoryListBox1);
        // Each subfolder stores its full path, so activating it calls SetDirectory with that path.
        // Activating a chain entry moves back up to that level.
        item->setData(kPathRole, QDir(directory_).filePath(s));
    }
}

void TRadera::UpdateFileList() {
    // The mask matches without regard to case, as on the system the files
    // come from.
    const QStringList files = SortedNames(QDir(directory_).entryList(QStringList{mask_}, QDir::Files, QDir::NoSort));
    QSignalBlocker block(FileListBox1);
    FileListBox1->clear();
    FileListBox1->addItems(files);
    // Once the lists are linked, every re-read resets the name field to the mask. This is needed
    // because the blocked file list sends no currentItemChanged while it is cleared.
    if (linked_) Edit1->setText(mask_);
}

void TRadera::Button1Click() {
    // SavedFileToDelete receives the folder and the typed name and returns the path to delete. An
    // empty result ends the click with no question and no deletion.
    const std::string target = SavedFileToDelete(directory_.toStdString(), Edit1->text().toStdString());
    if (target.empty()) return;
    const QString name = QFileInfo(QString::fromStdString(target)).fileName();
    if (!AskOkCancel(QStringLiteral("Lasketaanko järjestelmä ") + name + QStringLiteral("?"))) return;
    if (!DeleteSavedFile(target)) ShowMessage(QStringLiteral("Jotain meni väärin."));
    UpdateFileList();
}

}  // namespace trabol
