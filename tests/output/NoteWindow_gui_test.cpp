#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/syscall.h>
#include <unistd.h>
#include <QTextBlock>
#include <QTextLayout>

#include "core/FileEncoding.h"
#include "core/FormsUi.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "file_size_limit.h"
#include "gui_support.h"
#include "output/PaperSettings.h"
#include "output/TEgentext.h"
#include "platform/LinesClipboard.h"

using namespace trabol;
using namespace trabol::test;

namespace {

// The note window working in a scratch current directory; the memo's text,
// width and font come back afterwards.
class NoteWindow : public test::FreshProgramTest {
protected:
    void SetUp() override { QDir::setCurrent(dir.path()); }
    bool Centred() const { return w->Memo1->x() == RoundHalfEven((743 - w->Memo1->width()) / 2.0); }

    TEgentext* w = Forms().Egentext;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(NoteWindow, OpeningWithoutSavedFilesOnlyEmptiesTheMemo) {
    const PrintFont font = w->FontDialogMemo.font;
    const int width = w->Memo1->width();
    w->LesainClick();
    EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(w->FontDialogMemo.font, font);
    EXPECT_EQ(w->Memo1->width(), width);
    EXPECT_TRUE(w->DisplayedLines().empty());
}

TEST_F(NoteWindow, SaveThenOpenRestoresTextFontAndWidth) {
    PrintFont f;
    f.name = "Courier New";
    f.size = 11;
    f.bold = true;
    FontDialog::SetScript([f](PrintFont& font) {
        font = f;
        return true;
    });
    w->TeckenClick();
    w->Memo1->setPlainText(QStringLiteral("Rivi yksi\n\nÄäkköset: € ja å"));
    for (int i = 0; i < 5; ++i) w->SpinButton1UpClick();
    const int width = w->Memo1->width();
    EXPECT_TRUE(Centred());
    w->SparaClick();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines("inst1.mmo", lines, SIZE_MAX));
    EXPECT_EQ(lines, (std::vector<std::string>{"Courier New", "11", "Fet", "ejKursiv", "ejUnderstruken",
                                               "ejGenomstruken", std::to_string(width)}));

    w->Memo1->setPlainText(QStringLiteral("muuta"));
    w->FontDialogMemo.font = PrintFont{};
    for (int i = 0; i < 9; ++i) w->SpinButton1DownClick();
    w->LesainClick();
    EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("Rivi yksi\n\nÄäkköset: € ja å"));
    EXPECT_EQ(w->FontDialogMemo.font, f);
    EXPECT_EQ(w->Memo1->font().family(), ToQFont(f).family());
    EXPECT_TRUE(w->Memo1->font().bold());
    EXPECT_EQ(w->Memo1->width(), width);
    EXPECT_TRUE(Centred());
}

TEST_F(NoteWindow, ABadSizeLineGivesTenPointsAndAnEmptyMemo) {
    ASSERT_TRUE(WriteTextLines("inst1.mmo", {"Verdana", "iso", "Fet", "Kursiv", "ejUnderstruken", "ejGenomstruken",
                                             "400"}));
    ASSERT_TRUE(WriteTextLines("inst2.mmo", {"teksti"}));
    PrintFont before = w->FontDialogMemo.font;
    before.italic = true;
    w->FontDialogMemo.font = before;
    const int width = w->Memo1->width();
    w->LesainClick();
    EXPECT_EQ(w->FontDialogMemo.font.name, "Verdana");
    EXPECT_EQ(w->FontDialogMemo.font.size, 10);
    EXPECT_TRUE(w->FontDialogMemo.font.italic);
    EXPECT_FALSE(w->FontDialogMemo.font.bold);
    EXPECT_EQ(w->Memo1->width(), width);
    EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
}

TEST_F(NoteWindow, AMissingTextFileKeepsTheWidthAndGivesTenPoints) {
    ASSERT_TRUE(WriteTextLines("inst1.mmo", {"Verdana", "12", "ejFet", "ejKursiv", "ejUnderstruken",
                                             "ejGenomstruken", "700"}));
    w->LesainClick();
    EXPECT_EQ(w->Memo1->width(), 700);  // beyond what the spin button reaches
    EXPECT_EQ(w->FontDialogMemo.font.size, 10);
    EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
}

TEST_F(NoteWindow, TheColumnWidthStepsWithinItsBounds) {
    w->Memo1->setGeometry(229, 8, 285, 289);
    for (int i = 0; i < 40; ++i) w->SpinButton1DownClick();
    EXPECT_EQ(w->Memo1->width(), 147);
    EXPECT_TRUE(Centred());
    for (int i = 0; i < 200; ++i) w->SpinButton1UpClick();
    EXPECT_GE(w->Memo1->width(), 743 - 50);
    EXPECT_LT(w->Memo1->width(), 743 - 50 + 6);
}

TEST_F(NoteWindow, CommentsAreAppendedOnTheLastLine) {
    w->Memo1->setPlainText(QStringLiteral("Alku"));
    w->Button1Click();
    EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("Alku"));
    Sys().HorseCondComment[3] = "suosikit";
    Sys().ScoringComment[1] = "kertoimet";
    Sys().ScoringComment[20] = "ajajat";
    w->Button1Click();
    EXPECT_EQ(w->Memo1->toPlainText(),
              QStringLiteral("AlkuHevosen numero.  3:suosikit   Pisteytysehdot.  1:kertoimet   20:ajajat   "));
}

TEST_F(NoteWindow, DisplayedLinesFollowTheWrapAtTheMemoWidth) {
    const QString text = QStringLiteral("Tämä on pitkä rivi, jonka muistio katkaisee useammalle näytetylle riville "
                                        "kapeassa palstassa.\nLyhyt");
    w->Memo1->setPlainText(text);
    w->Memo1->setGeometry(296, 8, 150, 289);
    const auto narrow = w->DisplayedLines();
    ASSERT_GT(narrow.size(), 3u);
    EXPECT_EQ(narrow.back(), "Lyhyt");
    std::string joined;
    for (std::size_t i = 0; i + 1 < narrow.size(); ++i) joined += narrow[i];
    EXPECT_EQ(QString::fromStdString(joined), text.section(QLatin1Char('\n'), 0, 0));
    w->Memo1->setGeometry(0, 8, 740, 289);
    EXPECT_LT(w->DisplayedLines().size(), narrow.size());
}

TEST_F(NoteWindow, DisplayedLinesAreTheLinesTheShownMemoLaysOut) {
    w->Memo1->setPlainText(QStringLiteral("Ensimmäinen kappale, jossa on niin paljon sanoja, että se ei mahdu "
                                          "yhdelle riville tässä palstassa.\nToinen kappale on myös melko pitkä "
                                          "ja katkeaa.\n\nLoppu"));
    w->Show();
    w->Memo1->grab();  // lays out and paints what the memo shows
    std::vector<std::string> shown;
    for (QTextBlock block = w->Memo1->document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        ASSERT_GT(layout->lineCount(), 0);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            shown.push_back(block.text().mid(line.textStart(), line.textLength()).toStdString());
        }
    }
    const std::vector<std::string> printed = w->DisplayedLines();
    w->Close();
    EXPECT_GE(shown.size(), 5u);  // both long paragraphs wrap
    EXPECT_EQ(printed, shown);
}

// The two files are saved as one: a disk that fills while the text is
// written leaves the earlier settings too, so the pair stays in step.
TEST_F(NoteWindow, AFailedSaveKeepsBothEarlierFiles) {
    ASSERT_TRUE(WriteTextLines("inst1.mmo", {"Verdana", "12", "ejFet", "ejKursiv", "ejUnderstruken",
                                             "ejGenomstruken", "300"}));
    ASSERT_TRUE(WriteTextLines("inst2.mmo", {"vanha teksti"}));
    std::string settings, text;
    ASSERT_TRUE(ReadFileBytes("inst1.mmo", settings));
    ASSERT_TRUE(ReadFileBytes("inst2.mmo", text));
    w->Memo1->setPlainText(QString(20000, QLatin1Char('x')));
    for (int i = 0; i < 3; ++i) w->SpinButton1UpClick();
    {
        FileSizeLimit fullDisk(4096);
        w->SparaClick();
    }
    EXPECT_EQ(Dialogs().messages, QStringList{"Muistiinpanoja ei voi tallentaa."});
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes("inst1.mmo", bytes));
    EXPECT_EQ(bytes, settings);
    ASSERT_TRUE(ReadFileBytes("inst2.mmo", bytes));
    EXPECT_EQ(bytes, text);
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), (QStringList{"inst1.mmo", "inst2.mmo"}));
}

// A notes file of one very long line opens with its beginning only and says
// so; a file of normal size opens whole without a word.
TEST_F(NoteWindow, AnOversizedNotesFileOpensItsBeginning) {
    ASSERT_TRUE(WriteTextLines("inst1.mmo", {"Verdana", "12", "ejFet", "ejKursiv", "ejUnderstruken",
                                             "ejGenomstruken", "300"}));
    ASSERT_TRUE(WriteTextLines("inst2.mmo", {std::string(1 << 20, 'x')}));
    w->LesainClick();
    // As much as can be saved again within the bound, with its line end.
    EXPECT_EQ(w->Memo1->toPlainText(), QString(64 * 1024 - 2, QLatin1Char('x')));
    EXPECT_EQ(Dialogs().messages, QStringList{"Tiedosto inst2.mmo on liian suuri: vain alku näytetään."});
    EXPECT_EQ(w->FontDialogMemo.font.size, 12);

    Dialogs().clear();
    const std::vector<std::string> normal(2000, std::string(30, 'y'));  // some 64 KB with the line ends
    ASSERT_TRUE(WriteTextLines("inst2.mmo", normal));
    w->LesainClick();
    EXPECT_EQ(w->Memo1->document()->blockCount(), 2000);
    EXPECT_TRUE(Dialogs().messages.isEmpty());
}

// A width from the settings file never puts the memo out of the window's
// reach: it is held to the window and the narrowing button takes it from there.
TEST_F(NoteWindow, AStoredWidthIsHeldToTheWindow) {
    for (auto [stored, width] : {std::pair{"2147483647", 743}, {"744", 743}, {"743", 743}, {"400", 400}}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(WriteTextLines("inst1.mmo", {"Verdana", "12", "ejFet", "ejKursiv", "ejUnderstruken",
                                                 "ejGenomstruken", stored}));
        ASSERT_TRUE(WriteTextLines("inst2.mmo", {"teksti"}));
        w->LesainClick();
        EXPECT_EQ(w->Memo1->width(), width);
        EXPECT_GE(w->Memo1->x(), 0);
        EXPECT_LE(w->Memo1->x() + w->Memo1->width(), 743);
        w->SpinButton1DownClick();
        EXPECT_EQ(w->Memo1->width(), width - 6);
    }
}

namespace {

// Notes whose file takes exactly `bytes` bytes: lines of 98 characters, each
// 100 bytes with its line end, and a shorter last one.
QString NotesOfFileSize(std::size_t bytes) {
    QString text;
    while (bytes > 100) {
        text += QString(98, QLatin1Char('x')) + QLatin1Char('\n');
        bytes -= 100;
    }
    return text + QString(qsizetype(bytes) - 2, QLatin1Char('y'));
}

const QString kDoNotFit = QStringLiteral(
    "Teksti ei mahdu muistiinpanoihin: niiden enimmäiskoko on 64 kt (noin 65\u00A0000 merkkiä).");

}  // namespace

// What the memo takes, "Tallenna" writes and "Avaa" reads back whole: notes
// as large as the bound go round; a paste one byte past it, or far past it,
// is refused with a word before anything is written (the memo, the clipboard
// and the files stay as they were), and so is a key typed at the bound.
TEST_F(NoteWindow, NotesUpToTheirBoundComeBackWhole) {
    const struct {
        const char* what;
        QString pasted;
        bool taken;
    } cases[] = {
        {"at the bound", NotesOfFileSize(kNoteFileLimit), true},
        {"one byte past it", NotesOfFileSize(kNoteFileLimit + 1), false},
        {"one line break past it", NotesOfFileSize(kNoteFileLimit - 1) + QLatin1Char('\n'), false},
        {"far past it", QString(20 << 20, QLatin1Char('z')), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove("inst1.mmo");
        QFile::remove("inst2.mmo");
        Dialogs().clear();
        Press(w->Radera);
        QGuiApplication::clipboard()->setText(c.pasted);
        Press(w->Klistra);
        EXPECT_EQ(Dialogs().messages, c.taken ? QStringList{} : QStringList{kDoNotFit});
        EXPECT_EQ(w->Memo1->toPlainText(), c.taken ? c.pasted : QString());
        EXPECT_EQ(QGuiApplication::clipboard()->text().size(), c.pasted.size());
        if (!c.taken) continue;
        // Not a key more.
        Dialogs().clear();
        QTest::keyClick(w->Memo1, Qt::Key_A);
        QTest::keyClick(w->Memo1, Qt::Key_Return);
        EXPECT_EQ(Dialogs().messages, (QStringList{kDoNotFit, kDoNotFit}));
        EXPECT_EQ(w->Memo1->toPlainText(), c.pasted);
        Dialogs().clear();
        w->SparaClick();
        EXPECT_TRUE(Dialogs().messages.isEmpty());
        EXPECT_EQ(QFileInfo("inst2.mmo").size(), qint64(kNoteFileLimit));
        w->Memo1->setPlainText(QStringLiteral("muuta"));
        w->LesainClick();
        EXPECT_TRUE(Dialogs().messages.isEmpty());
        EXPECT_EQ(w->Memo1->toPlainText(), c.pasted);
    }
}

// Notes past the bound that reach the memo some other way are not saved:
// they could not be read back whole.  Nothing is written.
TEST_F(NoteWindow, NotesPastTheBoundAreNotSaved) {
    w->Memo1->setPlainText(NotesOfFileSize(kNoteFileLimit + 1));
    w->SparaClick();
    EXPECT_EQ(Dialogs().messages,
              QStringList{"Muistiinpanoja ei tallennettu: niiden enimmäiskoko on 64 kt (noin 65\u00A0000 merkkiä)."});
    EXPECT_TRUE(QDir().entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A notes file that "Avaa" could show only in part is not written over by
// "Tallenna" unless the user says yes: No keeps the whole file.
TEST_F(NoteWindow, ANotesFileReadInPartIsWrittenOverOnlyAfterAYes) {
    ASSERT_TRUE(WriteTextLines("inst1.mmo", {"Verdana", "12", "ejFet", "ejKursiv", "ejUnderstruken",
                                             "ejGenomstruken", "300"}));
    const std::vector<std::string> longNotes(3000, std::string(60, 'p'));
    ASSERT_TRUE(WriteTextLines("inst2.mmo", longNotes));
    std::string whole;
    ASSERT_TRUE(ReadFileBytes("inst2.mmo", whole));
    w->LesainClick();
    ASSERT_EQ(Dialogs().messages, QStringList{"Tiedosto inst2.mmo on liian suuri: vain alku näytetään."});
    const QString question = QStringLiteral(
        "Tiedostosta inst2.mmo on avattu vain alku. Tallennetaanko muistiinpanot sen päälle? Tiedoston loppu häviää.");
    Dialogs().clear();
    Dialogs().answers = {false};
    w->SparaClick();
    EXPECT_EQ(Dialogs().messages, QStringList{question});
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes("inst2.mmo", bytes));
    EXPECT_TRUE(bytes == whole);

    Dialogs().clear();
    Dialogs().answers = {true};
    w->SparaClick();
    EXPECT_EQ(Dialogs().messages, QStringList{question});
    ASSERT_TRUE(ReadFileBytes("inst2.mmo", bytes));
    std::vector<std::string> shown;
    for (const QString& l : w->Memo1->toPlainText().split(QLatin1Char('\n'))) shown.push_back(l.toStdString());
    EXPECT_TRUE(bytes == EncodeLines(shown));
    // Saved once, the notes are whole again: no more questions.
    Dialogs().clear();
    w->SparaClick();
    EXPECT_TRUE(Dialogs().messages.isEmpty());
}

namespace {

const std::vector<std::string> kSettings{"Verdana", "12", "ejFet", "ejKursiv", "ejUnderstruken", "ejGenomstruken",
                                         "300"};

std::string Repeated(std::size_t times, const std::string& piece) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// The same text as UTF-16, little end first, behind its mark.
std::string Utf16(const std::string& utf8) {
    std::string bytes = "\xFF\xFE";
    for (QChar c : QString::fromStdString(utf8)) bytes.append({char(c.unicode() & 0xFF), char(c.unicode() >> 8)});
    return bytes;
}

}  // namespace

// "Avaa" counts a file as "Tallenna" would write it (Windows-1252, CR LF
// after every line): a file that fits opens whole without a word, however
// long it is on disk; one that does not is cut to as much as fits, and says
// so.  Either way what is shown saves back within the bound and reads back
// as shown.
// A no-break space read or typed (the notes' own size message holds one)
// is saved as the file's no-break space, not made a blank.
TEST_F(NoteWindow, NoBreakSpacesAreSavedAsRead) {
    ASSERT_TRUE(WriteTextLines("inst1.mmo", kSettings));
    const std::string bytes = "Pisteet 65\xA0" "000\r\n\xA0" "alussa ja lopussa\xA0\r\n";
    ASSERT_TRUE(WriteFileBytes("inst2.mmo", bytes));
    w->LesainClick();
    QTextCursor end = w->Memo1->textCursor();
    end.movePosition(QTextCursor::End);
    w->Memo1->setTextCursor(end);
    QTest::keyClicks(w->Memo1, QString(QChar::Nbsp) + QStringLiteral("x"));
    Dialogs().clear();
    w->SparaClick();
    EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join(QLatin1Char('|')).toStdString();
    std::string saved;
    ASSERT_TRUE(ReadFileBytes("inst2.mmo", saved));
    EXPECT_EQ(saved, "Pisteet 65\xA0" "000\r\n\xA0" "alussa ja lopussa\xA0\xA0x\r\n");
}

TEST_F(NoteWindow, WhatOpensSavesBackAndReadsBackAsShown) {
    const struct {
        const char* what;
        std::string bytes;
        bool whole;
    } cases[] = {
        {"60 000 bytes of short lines ended by LF", Repeated(6000, "xxxxxxxxx\n"), false},
        {"65 536 bytes of lines ended by LF", Repeated(8192, "xxxxxxx\n"), false},
        {"one line of 65 536 bytes without an end", std::string(65536, 'x'), false},
        {"100 000 bytes of line feeds", std::string(100000, '\n'), false},
        // The memo breaks a line at a paragraph separator, and a save writes
        // the break.
        {"UTF-8 with paragraph separators", "\xEF\xBB\xBF" + Repeated(9400, "xx\u2029y\r\n"), false},
        {"100 000 bytes of UTF-16", Utf16(Repeated(1000, std::string(46, 'a') + "ää\r\n")), true},
        {"UTF-8 of 4-byte characters", "\xEF\xBB\xBF" + Repeated(15000, "😀😀\r\n"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteTextLines("inst1.mmo", kSettings));
        ASSERT_TRUE(WriteFileBytes("inst2.mmo", c.bytes));
        Dialogs().clear();
        w->LesainClick();
        const QString shown = w->Memo1->toPlainText();
        EXPECT_EQ(Dialogs().messages, c.whole ? QStringList{} : QStringList{QString::fromStdString(
                                                                     FileTooLargeMessage("inst2.mmo"))});
        if (c.whole) {
            std::vector<std::string> lines;
            for (const QString& l : shown.split(QLatin1Char('\n'))) lines.push_back(l.toStdString());
            EXPECT_TRUE(lines == DecodeLines(c.bytes));
        }
        Dialogs().clear();
        Dialogs().answers = {true, true};  // the file's end, the characters saved as "?"
        w->SparaClick();
        for (const QString& m : Dialogs().messages) EXPECT_FALSE(m.startsWith("Muistiinpanoja ei tallennettu")) << m.toStdString();
        // Cut, nothing more is lost than the bound asks.
        if (!c.whole) {
            EXPECT_EQ(QFileInfo("inst2.mmo").size(), qint64(kNoteFileLimit));
        }
        EXPECT_LE(QFileInfo("inst2.mmo").size(), qint64(kNoteFileLimit));
        Dialogs().clear();
        w->Memo1->setPlainText(QStringLiteral("muuta"));
        w->LesainClick();
        EXPECT_TRUE(Dialogs().messages.isEmpty());
        EXPECT_EQ(w->Memo1->toPlainText(),
                  c.whole ? QString(shown).replace(QStringLiteral("😀"), QStringLiteral("?")) : shown);
    }
}

namespace {

// The program's own copy of many lines, counting how often its text is made.
class CountedLines : public LinesMimeData {
public:
    CountedLines(std::shared_ptr<const LineStore> lines, LineStore::Span span, int* made)
        : LinesMimeData(lines, span), lines_(std::move(lines)), span_(span), made_(made) {}
    // A paste's copy counts too.
    std::unique_ptr<QMimeData> Copy() const override { return std::make_unique<CountedLines>(lines_, span_, made_); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        ++*made_;
        return LinesMimeData::retrieveData(mimeType, type);
    }

private:
    std::shared_ptr<const LineStore> lines_;
    LineStore::Span span_;
    int* made_;
};

}  // namespace

// The program's own copy tells its size: one far past the bound is refused
// before its text is made; one near it is counted as any text.
TEST_F(NoteWindow, ThePastedCopyOfManyLinesIsRefusedBeforeItIsJoined) {
    const struct {
        const char* what;
        std::size_t lines;
        bool taken, made;
    } cases[] = {
        {"a few lines", 100, true, true},
        {"just past the bound", 2000, false, true},
        {"far past it", 200000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineStore store;
        for (std::size_t i = 0; i < c.lines; ++i) store.Add("rivi " + std::string(30, 'r'));
        int made = 0;
        QGuiApplication::clipboard()->setMimeData(new CountedLines(store.Snapshot(), store.Whole(), &made));
        Dialogs().clear();
        w->Memo1->clear();
        Press(w->Klistra);
        EXPECT_EQ(Dialogs().messages, c.taken ? QStringList{} : QStringList{kDoNotFit});
        EXPECT_EQ(w->Memo1->document()->blockCount(), c.taken ? int(c.lines) : 1);
        EXPECT_EQ(made > 0, c.made);
    }
}

namespace {

// Another program's text, as the clipboard hands it over: bytes, which Qt
// decodes when a text is asked for; each time it is asked for is counted.
class ForeignText : public QMimeData {
public:
    ForeignText(QByteArray bytes, int* reads, bool* decoded) : bytes_(std::move(bytes)), reads_(reads), decoded_(decoded) {}
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& mimeType) const override { return mimeType == QStringLiteral("text/plain"); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        if (mimeType != QStringLiteral("text/plain")) return {};
        ++*reads_;
        if (type.id() == QMetaType::QString) *decoded_ = true;
        return bytes_;
    }

private:
    QByteArray bytes_;
    int* reads_;
    bool* decoded_;
};

}  // namespace

// Another program's text is read once, as bytes (each read of a program
// that hangs is a wait); one far past the bound is refused without being
// decoded, one that fits is pasted.
TEST_F(NoteWindow, AnotherProgramsTextFarPastTheBoundIsRefusedUndecoded) {
    for (const auto size : {qsizetype(1000), qsizetype(4 << 20)}) {
        SCOPED_TRACE(size);
        int reads = 0;
        bool decoded = false;
        QGuiApplication::clipboard()->setMimeData(new ForeignText(QByteArray(size, 'o'), &reads, &decoded));
        Dialogs().clear();
        w->Memo1->clear();
        Press(w->Klistra);
        const bool taken = size == 1000;
        EXPECT_EQ(Dialogs().messages, taken ? QStringList{} : QStringList{kDoNotFit});
        EXPECT_EQ(w->Memo1->toPlainText().size(), taken ? size : 0);
        EXPECT_EQ(reads, 1);
        EXPECT_FALSE(decoded);
    }
}

// An input method's commit is held to the bound as a key is: it takes the
// selection's place, and that of the characters it names beside the cursor.
TEST_F(NoteWindow, AnInputMethodsCommitIsHeldToTheBound) {
    const QString almost = NotesOfFileSize(kNoteFileLimit - 1);
    const struct {
        const char* what;
        QString text;
        int selected;  // characters selected before the cursor at the end
        QString commit;
        int replaceFrom, replaced;
        QString result;  // empty: refused
    } cases[] = {
        {"one character into the last byte", almost, 0, QStringLiteral("ö"), 0, 0, almost + QStringLiteral("ö")},
        {"two characters into it", almost, 0, QStringLiteral("ab"), 0, 0, QString()},
        {"two characters over one", almost, 0, QStringLiteral("ab"), -1, 1, almost.chopped(1) + QStringLiteral("ab")},
        {"two characters over a selection", almost, 1, QStringLiteral("ab"), 0, 0, almost.chopped(1) + QStringLiteral("ab")},
        {"a megabyte", QString(), 0, QString(1 << 20, QLatin1Char('m')), 0, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->Memo1->setPlainText(c.text);
        QTextCursor end = w->Memo1->textCursor();
        end.movePosition(QTextCursor::End);
        end.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, c.selected);
        w->Memo1->setTextCursor(end);
        Dialogs().clear();
        QInputMethodEvent commit;
        commit.setCommitString(c.commit, c.replaceFrom, c.replaced);
        QApplication::sendEvent(w->Memo1, &commit);
        EXPECT_EQ(Dialogs().messages, c.result.isEmpty() ? QStringList{kDoNotFit} : QStringList{});
        EXPECT_EQ(w->Memo1->toPlainText(), c.result.isEmpty() ? c.text : c.result);
    }
}

// A drop past the bound is refused to its source as well, so that a text
// dragged from another program to be moved stays there: while it is dragged
// over the memo (its pointer shows it; Qt then lets no drop through), and at
// the drop, with a word, when what is let go no longer fits.
TEST_F(NoteWindow, ADropPastTheBoundIsRefused) {
    const QString almost = NotesOfFileSize(kNoteFileLimit - 1);
    const struct {
        const char* what;
        QString dragged, dropped;
    } cases[] = {
        {"one character", QStringLiteral("a"), QStringLiteral("a")},
        {"two characters", QStringLiteral("ab"), QStringLiteral("ab")},
        {"two characters let go where one was dragged", QStringLiteral("a"), QStringLiteral("ab")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool dragFits = c.dragged.size() == 1, dropFits = c.dropped.size() == 1;
        w->Memo1->setPlainText(almost);
        Dialogs().clear();
        QMimeData dragged, dropped;
        dragged.setText(c.dragged);
        dropped.setText(c.dropped);
        // The drop goes where the drag entered.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->Memo1->viewport(), &enter);
        EXPECT_EQ(enter.isAccepted(), dragFits);
        EXPECT_EQ(enter.dropAction(), dragFits ? Qt::MoveAction : Qt::IgnoreAction);
        QDragMoveEvent move(QPoint(5, 5), Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->Memo1->viewport(), &move);
        EXPECT_EQ(move.isAccepted(), dragFits);
        // Let go even where it was refused, as some programs do.
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->Memo1->viewport(), &drop);
        EXPECT_EQ(drop.isAccepted(), dragFits && dropFits);
        if (dragFits) {
            EXPECT_EQ(drop.dropAction(), dropFits ? Qt::MoveAction : Qt::IgnoreAction);
        }
        EXPECT_EQ(Dialogs().messages, dragFits && !dropFits ? QStringList{kDoNotFit} : QStringList{});
        EXPECT_EQ(w->Memo1->toPlainText().size(), almost.size() + (dragFits && dropFits ? 1 : 0));
    }
}

// The file keeps Windows-1252: before characters it cannot hold are saved
// as "?", the user is asked, with the first few named; no saves nothing.
TEST_F(NoteWindow, CharactersTheFileCannotHoldAreNamedBeforeTheSave) {
    const QString tail = QStringLiteral(" Tallennetaanko silti?");
    const QString lost = QStringLiteral("Muistiinpanoissa on merkkejä, joita tiedosto ei voi tallentaa: ");
    const struct {
        QString text;
        QString question;  // empty: none
        QString saved;
    } cases[] = {
        {QStringLiteral("Tämä → ő 😀 ok"), lost + QStringLiteral("→ ő 😀. Ne tallentuvat merkkinä ?.") + tail,
         QStringLiteral("Tämä ? ? ? ok")},
        {QStringLiteral("Åsa, Äänekoski, Öja: 5 € – “hyvä”"), QString(),
         QStringLiteral("Åsa, Äänekoski, Öja: 5 € – “hyvä”")},
        // Each once; a mark on a dotted circle, what cannot be seen by its code.
        {QStringLiteral("q\u0301e\u0301\u200B→→"), lost + QStringLiteral("◌\u0301 U+200B →. Ne tallentuvat merkkinä ?.") + tail,
         QStringLiteral("q?é???")},
        {QStringLiteral("αβγδεζη"), lost + QStringLiteral("α β γ δ ε ja muita. Ne tallentuvat merkkinä ?.") + tail,
         QStringLiteral("???????")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QFile::remove("inst1.mmo");
        QFile::remove("inst2.mmo");
        w->Memo1->setPlainText(c.text);
        if (!c.question.isEmpty()) {
            Dialogs().clear();
            Dialogs().answers = {false};
            w->SparaClick();
            EXPECT_EQ(Dialogs().messages, QStringList{c.question});
            EXPECT_TRUE(QDir().entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
        Dialogs().clear();
        Dialogs().answers = {true};
        w->SparaClick();
        EXPECT_EQ(Dialogs().messages, c.question.isEmpty() ? QStringList{} : QStringList{c.question});
        w->LesainClick();
        EXPECT_EQ(w->Memo1->toPlainText(), c.saved);
    }
}

// Text pasted from a program that writes letters decomposed reaches the file
// composed, as its NFC form; the question names only what even that form
// cannot hold.
TEST_F(NoteWindow, LettersWrittenWithTheirMarksAreSavedComposed) {
    const QString lost = QStringLiteral("Muistiinpanoissa on merkkejä, joita tiedosto ei voi tallentaa: ");
    const struct {
        QString text;
        QString question;  // empty: none
        QString readBack;
    } cases[] = {
        {QStringLiteral("Ha\u0308st"), QString(), QStringLiteral("Häst")},
        {QStringLiteral("A\u030Angstro\u0308m, e\u0301pe\u0301e, S\u030Ckoda\nO\u0308ja \u212B"), QString(),
         QStringLiteral("Ångström, épée, Škoda\nÖja Å")},
        {QStringLiteral("Ha\u0308st q\u0301"),
         lost + QStringLiteral("◌\u0301. Ne tallentuvat merkkinä ?. Tallennetaanko silti?"), QStringLiteral("Häst q?")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Press(w->Radera);
        QGuiApplication::clipboard()->setText(c.text);
        Press(w->Klistra);
        Dialogs().clear();
        Dialogs().answers = {true};
        w->SparaClick();
        EXPECT_EQ(Dialogs().messages.join(u'|').toStdString(), c.question.toStdString());
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes("inst2.mmo", bytes));
        const QString composed = c.text.normalized(QString::NormalizationForm_C);
        std::vector<std::string> lines;
        for (const QString& l : composed.split(QLatin1Char('\n'))) lines.push_back(l.toStdString());
        EXPECT_EQ(bytes, EncodeLines(lines));
        w->LesainClick();
        EXPECT_EQ(w->Memo1->toPlainText().toStdString(), c.readBack.toStdString());
        if (c.question.isEmpty()) {
            EXPECT_EQ(c.readBack.toStdString(), composed.toStdString());
        }
    }
}

// A key types its whole text, counted as the save writes it: a character
// outside the basic plane, a format or private character, a mark that
// composes with the letter before it.  Keys that edit or move are no text.
TEST_F(NoteWindow, EveryTypedCharacterIsHeldToTheBound) {
    const QString full = NotesOfFileSize(kNoteFileLimit);  // ends in "y"
    const QString almost = NotesOfFileSize(kNoteFileLimit - 1);
    const struct {
        const char* what;
        QString text;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString typed;
        QString result;  // empty: refused
    } cases[] = {
        {"a character outside the basic plane at the bound", full, Qt::Key_unknown, {}, QStringLiteral("😀"), QString()},
        {"a format character at the bound", full, Qt::Key_unknown, {}, QStringLiteral("\u200B"), QString()},
        {"a private character at the bound", full, Qt::Key_unknown, {}, QStringLiteral("\uE000"), QString()},
        {"a mark no letter takes at the bound", full, Qt::Key_unknown, {}, QStringLiteral("\u0304"), QString()},
        {"a mark making the last letter \"ÿ\" at the bound", full, Qt::Key_unknown, {}, QStringLiteral("\u0308"),
         full + QStringLiteral("\u0308")},
        {"one outside the basic plane into the last byte", almost, Qt::Key_unknown, {}, QStringLiteral("😀"),
         almost + QStringLiteral("😀")},
        {"a format character into the last byte", almost, Qt::Key_unknown, {}, QStringLiteral("\u200B"),
         almost + QStringLiteral("\u200B")},
        {"two characters of one key into the last byte", almost, Qt::Key_unknown, {}, QStringLiteral("😀😀"), QString()},
        {"Backspace at the bound", full, Qt::Key_Backspace, {}, QStringLiteral("\b"), full.chopped(1)},
        {"Ctrl+A at the bound", full, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), full},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->Memo1->setPlainText(c.text);
        w->Memo1->moveCursor(QTextCursor::End);
        Dialogs().clear();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.typed);
        QApplication::sendEvent(w->Memo1, &press);
        const QString expected = c.result.isEmpty() ? c.text : c.result;
        EXPECT_EQ(Dialogs().messages.join(u'|').toStdString(), c.result.isEmpty() ? kDoNotFit.toStdString() : "");
        EXPECT_EQ(w->Memo1->toPlainText().size(), expected.size());
        EXPECT_TRUE(w->Memo1->toPlainText() == expected);
        // Whatever was taken is saved.
        QFile::remove("inst2.mmo");
        Dialogs().clear();
        Dialogs().answers = {true};  // characters saved as "?"
        w->SparaClick();
        EXPECT_TRUE(QFileInfo::exists("inst2.mmo"));
        EXPECT_LE(QFileInfo("inst2.mmo").size(), qint64(kNoteFileLimit));
    }
}

// Every key a plain text memo types is refused at the bound with the
// message, and no other key: Ctrl with the keypad, with Meta or with AltGr
// types, Ctrl alone does not; Enter with Ctrl or Alt, a character not yet
// assigned and half a surrogate pair type nothing.  Below the bound the
// memo takes each key as a plain text memo does.
TEST_F(NoteWindow, EveryKeyAPlainMemoTypesIsCountedAndNoOther) {
    const QString full = NotesOfFileSize(kNoteFileLimit);
    const struct {
        int key;
        QString text;
    } keys[] = {
        {Qt::Key_A, "a"},
        {Qt::Key_C, "c"},
        {Qt::Key_V, "v"},
        {Qt::Key_E, "e"},
        {Qt::Key_1, "1"},
        {Qt::Key_Plus, "+"},
        {Qt::Key_Space, " "},
        {Qt::Key_Return, "\r"},
        {Qt::Key_Enter, "\r"},
        {Qt::Key_Tab, "\t"},
        {Qt::Key_Backspace, "\b"},
        {Qt::Key_Delete, "\x7f"},
        {Qt::Key_Left, ""},
        {Qt::Key_unknown, "\x01"},
        {Qt::Key_unknown, QStringLiteral("\u0378")},  // not assigned
        {Qt::Key_unknown, QStringLiteral("\u200B")},
        {Qt::Key_unknown, QStringLiteral("\uE000")},
        {Qt::Key_unknown, QStringLiteral("😀")},
        {Qt::Key_unknown, QString(QChar(0xD800))},  // half a pair
    };
    using M = Qt::KeyboardModifier;
    const Qt::KeyboardModifiers modifiers[] = {
        M::NoModifier,
        M::ShiftModifier,
        M::ControlModifier,
        M::ControlModifier | M::ShiftModifier,
        M::AltModifier,
        M::ControlModifier | M::AltModifier,
        M::MetaModifier,
        M::ControlModifier | M::MetaModifier,
        M::KeypadModifier,
        M::ShiftModifier | M::KeypadModifier,
        M::ControlModifier | M::KeypadModifier,
        M::ControlModifier | M::ShiftModifier | M::KeypadModifier,
        M::ControlModifier | M::GroupSwitchModifier,
    };
    QGuiApplication::clipboard()->clear();
    QPlainTextEdit plain;
    const auto press = [](QWidget* to, int key, Qt::KeyboardModifiers m, const QString& text) {
        QKeyEvent e(QEvent::KeyPress, key, m, text);
        QApplication::sendEvent(to, &e);
    };
    // Whether a plain text memo types the key.
    const auto plainTypes = [&](int key, Qt::KeyboardModifiers m, const QString& text) {
        plain.setPlainText(QStringLiteral("x"));
        plain.moveCursor(QTextCursor::End);
        press(&plain, key, m, text);
        return plain.document()->characterCount() > 2;
    };
    for (const auto& k : keys)
        for (const Qt::KeyboardModifiers m : modifiers) {
            SCOPED_TRACE(QStringLiteral("key %1, modifiers %2, text U+%3")
                             .arg(k.key, 0, 16)
                             .arg(int(m), 0, 16)
                             .arg(k.text.isEmpty() ? 0 : k.text.at(0).unicode(), 4, 16, QLatin1Char('0'))
                             .toStdString());
            const bool types = plainTypes(k.key, m, k.text);

            // At the bound.
            w->Memo1->setPlainText(full);
            w->Memo1->moveCursor(QTextCursor::End);
            Dialogs().clear();
            press(w->Memo1, k.key, m, k.text);
            EXPECT_EQ(Dialogs().messages.join(u'|').toStdString(), types ? kDoNotFit.toStdString() : "");
            if (types) {
                EXPECT_TRUE(w->Memo1->toPlainText() == full);
            }

            // Below it.
            w->Memo1->setPlainText(QStringLiteral("x"));
            w->Memo1->moveCursor(QTextCursor::End);
            Dialogs().clear();
            press(w->Memo1, k.key, m, k.text);
            EXPECT_EQ(Dialogs().messages.join(u'|').toStdString(), "");
            EXPECT_EQ(w->Memo1->document()->toRawText(), plain.document()->toRawText());
        }
    // The yardstick: what a plain text memo types and does not.
    EXPECT_TRUE(plainTypes(Qt::Key_1, M::ControlModifier | M::KeypadModifier, "1"));
    EXPECT_TRUE(plainTypes(Qt::Key_Plus, M::ControlModifier | M::KeypadModifier, "+"));
    EXPECT_TRUE(plainTypes(Qt::Key_A, M::ControlModifier | M::MetaModifier, "a"));
    EXPECT_TRUE(plainTypes(Qt::Key_Enter, M::KeypadModifier, "\r"));
    EXPECT_FALSE(plainTypes(Qt::Key_1, M::ControlModifier, "1"));
    EXPECT_FALSE(plainTypes(Qt::Key_Return, M::ControlModifier, "\r"));
    EXPECT_FALSE(plainTypes(Qt::Key_unknown, {}, QStringLiteral("\u0378")));
}

// The marks of a frame, inserted, are line ends in the memo and in the file:
// each counts the two bytes of one.
TEST_F(NoteWindow, AnInsertedFrameMarkCountsAsALineEnd) {
    for (const QChar mark : {QChar(0xFDD0), QChar(0xFDD1)}) {
        for (const bool fits : {false, true}) {
            SCOPED_TRACE(QStringLiteral("U+%1").arg(mark.unicode(), 0, 16).toUpper().toStdString() + (fits ? " with two bytes left" : " with one byte left"));
            const QString text = NotesOfFileSize(kNoteFileLimit - (fits ? 2 : 1));
            w->Memo1->setPlainText(text);
            w->Memo1->moveCursor(QTextCursor::End);
            QGuiApplication::clipboard()->setText(QString(mark));
            Dialogs().clear();
            Press(w->Klistra);
            const QString expected = fits ? text + QLatin1Char('\n') : text;
            EXPECT_EQ(Dialogs().messages.join(u'|').toStdString(), fits ? "" : kDoNotFit.toStdString());
            EXPECT_EQ(w->Memo1->toPlainText().size(), expected.size());
            EXPECT_TRUE(w->Memo1->toPlainText() == expected);
            if (!fits) continue;
            w->SparaClick();
            EXPECT_TRUE(Dialogs().messages.isEmpty());
            EXPECT_EQ(QFileInfo("inst2.mmo").size(), qint64(kNoteFileLimit));
        }
    }
}

namespace {

// The renames of this program, counted while a test watches; the ones named
// fail.
int g_renames = 0;
std::set<int> g_renamesFailing;

}  // namespace

extern "C" int rename(const char* from, const char* to) {
    if (g_renamesFailing.count(++g_renames)) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

// The pair cannot be replaced and the first file cannot be put back either:
// the message tells which file is new, where its earlier content is, and
// which stayed as it was; no hidden file is left that nothing names.
TEST_F(NoteWindow, ASaveThatCannotBeUndoneSaysWhatIsOnDisk) {
    const std::vector<std::string> settings{"Verdana", "12", "ejFet", "ejKursiv", "ejUnderstruken", "ejGenomstruken",
                                            "300"};
    ASSERT_TRUE(WriteTextLines("inst1.mmo", settings));
    ASSERT_TRUE(WriteTextLines("inst2.mmo", {"vanha teksti"}));
    w->Memo1->setPlainText(QStringLiteral("uusi teksti"));
    g_renames = 0;
    g_renamesFailing = {2, 3};  // the second file's, then putting the first back
    w->SparaClick();
    g_renamesFailing.clear();
    EXPECT_EQ(Dialogs().messages,
              QStringList{"Muistiinpanoja ei voitu tallentaa kokonaan. Tiedosto inst1.mmo on tallennettu uutena; sen "
                          "aiempi sisältö on tiedostossa inst1.mmo.bak. Tiedosto inst2.mmo on ennallaan."});
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden),
              (QStringList{"inst1.mmo", "inst1.mmo.bak", "inst2.mmo"}));
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines("inst1.mmo.bak", lines, SIZE_MAX));
    EXPECT_EQ(lines, settings);
    ASSERT_TRUE(ReadTextLines("inst2.mmo", lines, SIZE_MAX));
    EXPECT_EQ(lines, std::vector<std::string>{"vanha teksti"});
}
