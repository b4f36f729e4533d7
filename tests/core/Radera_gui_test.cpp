/*
 * Tests the dialog that deletes saved .V75 systems. The fixture fills a temporary folder with two
 * .V75 files, a text file and a subfolder holding a third .V75 file, links the dialog's lists and
 * points the dialog at the folder, so each test starts with the file list already filled. Tests
 * then drive the dialog by clicking its buttons. Dialogs() scripts the answers to its yes/no
 * questions and records every message shown, so a test can check both what was asked and what
 * happened on disk.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/FormsUi.h"
#include "core/TRadera.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "platform/Controls.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

class RaderaTest : public test::FreshProgramTest {
protected:
    void SetUp() override {
        // Every path the tests build rests on this folder, so nothing below can run without it.
        ASSERT_TRUE(tmp.isValid());
        // Tests compare Label1's text and the folder list's stored paths with this string, so it
        // is kept in canonical form.
        folder = QDir(tmp.path()).canonicalPath();
        QDir(folder).mkdir(QStringLiteral("sub"));
        // The filter lists only a.V75 and b.V75 here; c.txt stays hidden, and sub/s.V75 shows only
        // once the dialog has entered "sub".
        for (const char* f : {"a.V75", "b.V75", "c.txt", "sub/s.V75"}) Touch(f);
        r = Forms().Radera;
        r->LinkDeleteDialogLists();
        r->SetDirectory(folder);
    }
    void Touch(const char* name) {
        QFile f(QDir(folder).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content does not matter; the file only has to exist.
        f.write("x\r\n");
    }
    bool Exists(const char* name) const { return QFile::exists(QDir(folder).filePath(QString::fromUtf8(name))); }
    QStringList Files() const {
        QStringList out;
        // The shown names, top to bottom, so that a compare also checks their order.
        for (int i = 0; i < r->FileListBox1->count(); ++i) out << r->FileListBox1->item(i)->text();
        return out;
    }

    QTemporaryDir tmp;
    QString folder;
    TRadera* r = nullptr;
};

}  // namespace

TEST_F(RaderaTest, RaderaOnTheMainWindowShowsTheLinkedDialogModally) {
    bool shown = false;
    // The hook runs while the dialog is shown modally, so its checks see the dialog as the main
    // window opened it, and its click on Avbryt closes it again.
    Form::SetModalHook([&](Form* f) {
        shown = f == r && r->isVisible();
        EXPECT_EQ(r->Edit1->text(), "*.V75");
        EXPECT_EQ(r->Label1->text(), r->Directory());
        Find<QPushButton>(r, "Button2")->click();  // "Avbryt"
    });
    Find<QPushButton>(Forms().V75x, "Button6")->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(r->windowTitle(), "Radera sparade filer");
}

TEST_F(RaderaTest, ListsTheV75FilesOfTheFolderAndItsSubfolders) {
    EXPECT_EQ(r->Label1->text(), folder);
    EXPECT_EQ(Files(), (QStringList{"a.V75", "b.V75"}));
    EXPECT_EQ(r->FilterComboBox1->currentText(), "Trabol V75  (*.V75)");
    QListWidgetItem* sub = nullptr;
    for (int i = 0; i < r->DirectoryListBox1->count(); ++i)
        if (r->DirectoryListBox1->item(i)->text().trimmed() == "sub") sub = r->DirectoryListBox1->item(i);
    ASSERT_NE(sub, nullptr);
    // Activating the entry enters the subfolder; the entries carry surrounding blanks, which is
    // why the search above compares trimmed text.
    emit r->DirectoryListBox1->itemActivated(sub);
    EXPECT_EQ(r->Label1->text(), folder + "/sub");
    EXPECT_EQ(Files(), QStringList{"s.V75"});
    EXPECT_EQ(r->Edit1->text(), "*.V75");
}

// Å, Ä and Ö come after Z, in that order, and case does not part names,
// whatever the desktop's locale.
TEST_F(RaderaTest, ListsNamesInFinnishOrder) {
    // Alfa lands between a and b, which shows that case does not order the names.
    for (const char* f : {"zeta.V75", "Öljy.V75", "Åbo.V75", "ärrä.V75", "Alfa.V75", "Ärrä2.V75"}) Touch(f);
    for (const char* sub : {"Ösub", "Åsub", "Äsub", "Zsub"}) QDir(folder).mkdir(QString::fromUtf8(sub));
    r->SetDirectory(folder);
    EXPECT_EQ(Files().join(" ").toStdString(), "a.V75 Alfa.V75 b.V75 zeta.V75 Åbo.V75 ärrä.V75 Ärrä2.V75 Öljy.V75");
    QStringList subs;
    // Entries whose stored path does not begin with the folder and a slash are left out, so only
    // the folder's subfolders are compared.
    for (int i = 0; i < r->DirectoryListBox1->count(); ++i)
        if (r->DirectoryListBox1->item(i)->data(Qt::UserRole).toString().startsWith(folder + "/"))
            subs << r->DirectoryListBox1->item(i)->text().trimmed();
    EXPECT_EQ(subs.join(" ").toStdString(), "sub Zsub Åsub Äsub Ösub");
}

TEST_F(RaderaTest, DeletesTheSelectedFileOnlyAfterOk) {
    // Selecting a row copies its name into Edit1, and Button1 acts on that name.
    r->FileListBox1->setCurrentRow(0);
    EXPECT_EQ(r->Edit1->text(), "a.V75");

    // The scripted "no" leaves both the file and the list as they were.
    Dialogs().answers = {false};
    r->Button1->click();
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Lasketaanko järjestelmä a.V75?")});
    EXPECT_TRUE(Exists("a.V75"));
    EXPECT_EQ(Files(), (QStringList{"a.V75", "b.V75"}));

    Dialogs().clear();
    Dialogs().answers = {true};
    r->Button1->click();
    EXPECT_FALSE(Exists("a.V75"));
    EXPECT_EQ(Files(), QStringList{"b.V75"});
    EXPECT_EQ(r->Edit1->text(), "*.V75");
    EXPECT_EQ(Dialogs().messages.size(), 1);  // the question, no error
}

TEST_F(RaderaTest, NamesThatReachNoV75FileInTheFolderAskNothingAndDeleteNothing) {
    // Each name is the mask, another extension, no extension, a subfolder's file, a file above the
    // folder, or one that is missing; none of them asks anything.
    for (const char* typed : {"*.V75", "c.txt", "c", "sub/s.V75", "../a.V75", "missing.V75"}) {
        Dialogs().clear();
        r->Edit1->setText(QString::fromUtf8(typed));
        r->Button1->click();
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << typed;
    }
    EXPECT_TRUE(Exists("c.txt"));
    EXPECT_TRUE(Exists("sub/s.V75"));

    // "b.txt" stands for "b.V75": the question names the file that goes.
    Dialogs().clear();
    r->Edit1->setText("b.txt");
    Dialogs().answers = {true};
    r->Button1->click();
    EXPECT_EQ(Dialogs().messages, QStringList{QString::fromUtf8("Lasketaanko järjestelmä b.V75?")});
    EXPECT_FALSE(Exists("b.V75"));
}
