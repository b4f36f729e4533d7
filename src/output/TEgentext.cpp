#include "output/TEgentext.h"

#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>

#include "core/Cp1252Text.h"
#include "core/FileEncoding.h"
#include "core/LineFile.h"
#include "core/SaveFile.h"
#include "core/SystemData.h"
#include "output/PaperSettings.h"
#include "platform/Dialogs.h"
#include "platform/LinesClipboard.h"
#include "platform/PasteGuard.h"

namespace trabol {
namespace {

constexpr int kClientWidth = 743;
constexpr int kMemoTop = 8;

PrintFont StartingMemoFont() {
    PrintFont f;
    f.name = "MS Sans Serif";
    f.size = 8;
    return f;
}

// The messages name the bound; a no-break space keeps the number whole
// where the message wraps.
static_assert(kNoteFileLimit == 64 * 1024);
const char* const kNotesDoNotFit =
    "Teksti ei mahdu muistiinpanoihin: niiden enimmäiskoko on 64 kt (noin 65\u00A0000 merkkiä).";
const char* const kNotesTooLargeToSave =
    "Muistiinpanoja ei tallennettu: niiden enimmäiskoko on 64 kt (noin 65\u00A0000 merkkiä).";

// No character takes more than four bytes of a file for each byte a save
// writes for it (four bytes of UTF-8 or UTF-16 are saved as "?"): a file of
// notes that fit the bound is never longer than this.
constexpr std::size_t kNoteReadLimit = 4 * kNoteFileLimit + 4;

// What the memo gives back as a line break: its paragraph and line
// separators, and the marks of a frame.
constexpr char16_t kMemoLineBreaks[] = {0x2029, 0x2028, 0xFDD0, 0xFDD1};

bool IsMemoLineBreak(QChar c) {
    return std::find(std::begin(kMemoLineBreaks), std::end(kMemoLineBreaks), c.unicode()) != std::end(kMemoLineBreaks);
}

// The memo's text as typed or read.  A memo's plain text has every
// no-break space made a space; the file holds them, so they stay.
QString MemoText(const QPlainTextEdit* memo) {
    QString text = memo->document()->toRawText();
    for (QChar& c : text)
        if (IsMemoLineBreak(c)) c = QLatin1Char('\n');
    return text;
}

// The lines "Tallenna" writes for the memo's text.
std::vector<std::string> NoteTextLines(const QString& text) {
    std::vector<std::string> lines;
    for (const QString& l : text.split(QLatin1Char('\n'))) lines.push_back(l.toStdString());
    return lines;
}

// Whether notes of this text fit the bound, as the file would hold them.
bool NotesFit(const QString& text) {
    // No character takes less than half a byte of the file: a text far too
    // long is refused without being encoded.
    if (std::size_t(text.size()) > 2 * kNoteFileLimit) return false;
    return EncodeLines(NoteTextLines(text)).size() <= kNoteFileLimit;
}

// Whether notes of `text` with `inserted` in place of its characters
// from..to-1 fit the bound.
bool NotesFitWith(const QString& text, qsizetype from, qsizetype to, const QString& inserted) {
    if (std::size_t(inserted.size()) > 2 * kNoteFileLimit) return false;
    // A file holds at most three bytes for a character and two for a
    // line break, a mark and a last line end: most texts need no count.
    if (3 * (std::size_t(text.size()) + std::size_t(inserted.size())) + 5 <= kNoteFileLimit) return true;
    // Every line break the memo takes in becomes one.
    QString added = inserted;
    added.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : added)
        if (c == u'\r' || IsMemoLineBreak(c)) c = QLatin1Char('\n');
    return NotesFit(text.left(from) + added + text.mid(to));
}

// The memo gives a paragraph or line separator (and the marks of a frame)
// back as a line break: the lines of a file as a save of the memo showing
// them writes them.
void SplitWhereTheMemoBreaks(std::vector<std::string>& lines) {
    // Each of them is three bytes of UTF-8.
    static const std::vector<std::string> breaks = [] {
        std::vector<std::string> utf8;
        for (char16_t c : kMemoLineBreaks) utf8.push_back(QString(QChar(c)).toStdString());
        return utf8;
    }();
    auto breakAt = [](const std::string& line, std::size_t i) {
        const std::string_view three = std::string_view(line).substr(i, 3);
        return std::find(breaks.begin(), breaks.end(), three) != breaks.end();
    };
    std::vector<std::string> split;
    split.reserve(lines.size());
    for (std::string& line : lines) {
        std::size_t start = 0;
        for (std::size_t i = 0; i + 3 <= line.size(); ++i) {
            if (!breakAt(line, i)) continue;
            split.push_back(line.substr(start, i - start));
            start = i + 3;
            i += 2;
        }
        split.push_back(start == 0 ? std::move(line) : line.substr(start));
    }
    lines = std::move(split);
}

// The memo takes no text that would make the notes too large to save and
// read back whole, however it comes (keys, a paste, a drop, an input
// method), and says so; the text stays where it came from.
class NoteMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Whether the notes still fit with `inserted` in place of the selection.
    bool FitsInNotes(const QString& inserted) const {
        const QTextCursor c = textCursor();
        return FitsInNotes(inserted, c.selectionStart(), c.selectionEnd());
    }
    bool FitsInNotes(const QString& inserted, int from, int to) const {
        // The memo's count of characters is at hand; its text is not.
        if (3 * (std::size_t(document()->characterCount()) + std::size_t(inserted.size())) + 5 <= kNoteFileLimit)
            return true;
        return NotesFitWith(toPlainText(), from, to, inserted);
    }

protected:
    void insertFromMimeData(const QMimeData* source) override {
        const QTextCursor c = textCursor();
        if (source->hasText() && !TextFits(source, c.selectionStart(), c.selectionEnd())) {
            ShowMessage(kNotesDoNotFit);
            return;
        }
        QPlainTextEdit::insertFromMimeData(source);
    }
    void keyPressEvent(QKeyEvent* e) override {
        const QString typed = TypedText(*e);
        if (!typed.isEmpty() && !FitsInNotes(typed)) {
            ShowMessage(kNotesDoNotFit);
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
    // What the memo takes: text only, told by what is offered, never read
    // for it (the context menu asks this of the clipboard when it opens).
    bool canInsertFromMimeData(const QMimeData* source) const override { return OffersText(source); }
    // A drag the notes will not take is refused while it is over the memo
    // and at the drop, so that its source is told and keeps what it dragged
    // (a text dragged out of another program to be moved stays there).
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (TakesDrop(*e))
            QPlainTextEdit::dragEnterEvent(e);
        else
            RefuseDrop(e);
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (TakesDrop(*e))
            QPlainTextEdit::dragMoveEvent(e);
        else
            RefuseDrop(e);
    }
    void dropEvent(QDropEvent* e) override {
        if (TakesDrop(*e)) {
            QPlainTextEdit::dropEvent(e);
            return;
        }
        RefuseDrop(e);
        ShowMessage(kNotesDoNotFit);
    }
    // An input method's commit takes the selection's place, then that of
    // the characters it names beside the cursor.  One refused ends the
    // composition without its text.
    void inputMethodEvent(QInputMethodEvent* e) override {
        if (!isReadOnly() && !e->commitString().isEmpty() && !CommitFits(*e)) {
            QInputMethodEvent nothing;
            QPlainTextEdit::inputMethodEvent(&nothing);
            e->accept();
            ShowMessage(kNotesDoNotFit);
            return;
        }
        QPlainTextEdit::inputMethodEvent(e);
    }

private:
    // What a key puts into the memo, by the rule the memo types by: a line
    // break for a key bound to one; nothing for a key bound to a move, a
    // copy or an edit; else the key's whole text (a character outside the
    // basic plane is two units), when the memo takes it as typed.
    static QString TypedText(const QKeyEvent& e) {
        const bool lineBreak =
            e.matches(QKeySequence::InsertParagraphSeparator) || e.matches(QKeySequence::InsertLineSeparator);
        if (!lineBreak && !TakenAsTyped(e)) return {};
        if (IsCommandKey(e)) return {};
        return lineBreak ? QStringLiteral("\n") : e.text();
    }
    // A key the memo types: a format character whatever the modifiers;
    // else nothing of Ctrl or Ctrl+Shift alone (with AltGr, the keypad or
    // Meta held too it types); a character that shows, a private one, a
    // pair of surrogates, or a tab.
    static bool TakenAsTyped(const QKeyEvent& e) {
        const QString text = e.text();
        if (text.isEmpty()) return false;
        const QChar first = text.at(0);
        if (first.category() == QChar::Other_Format) return true;
        if (e.modifiers() == Qt::ControlModifier || e.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
            return false;
        return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
               (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) || first == u'\t';
    }
    // A key the memo acts on before it types: pages, moves, a copy, an
    // edit, Backspace.
    static bool IsCommandKey(const QKeyEvent& e) {
        static constexpr QKeySequence::StandardKey kCommands[] = {
            QKeySequence::SelectPreviousPage,  QKeySequence::SelectNextPage,      QKeySequence::MoveToPreviousPage,
            QKeySequence::MoveToNextPage,      QKeySequence::SelectAll,           QKeySequence::Copy,
            QKeySequence::MoveToNextChar,      QKeySequence::MoveToPreviousChar,  QKeySequence::SelectNextChar,
            QKeySequence::SelectPreviousChar,  QKeySequence::SelectNextWord,      QKeySequence::SelectPreviousWord,
            QKeySequence::SelectStartOfLine,   QKeySequence::SelectEndOfLine,     QKeySequence::SelectStartOfBlock,
            QKeySequence::SelectEndOfBlock,    QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
            QKeySequence::SelectPreviousLine,  QKeySequence::SelectNextLine,      QKeySequence::MoveToNextWord,
            QKeySequence::MoveToPreviousWord,  QKeySequence::MoveToEndOfBlock,    QKeySequence::MoveToStartOfBlock,
            QKeySequence::MoveToNextLine,      QKeySequence::MoveToPreviousLine,  QKeySequence::MoveToStartOfLine,
            QKeySequence::MoveToEndOfLine,     QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
            QKeySequence::Undo,                QKeySequence::Redo,                QKeySequence::Cut,
            QKeySequence::Paste,               QKeySequence::Delete,              QKeySequence::Backspace,
            QKeySequence::DeleteEndOfWord,     QKeySequence::DeleteStartOfWord,   QKeySequence::DeleteEndOfLine,
        };
        if (e.key() == Qt::Key_Backspace && !(e.modifiers() & ~Qt::ShiftModifier)) return true;
        return std::any_of(std::begin(kCommands), std::end(kCommands),
                           [&](QKeySequence::StandardKey k) { return e.matches(k); });
    }

    // Whether the text of `source` fits in place of characters from..to-1.
    // No character takes less than a quarter of its bytes in the file: the
    // program's own copy of many lines tells their size without joining
    // them, and another program's text far too long is refused before it
    // is decoded.
    bool TextFits(const QMimeData* source, int from, int to) const {
        constexpr std::size_t tooLong = 4 * kNoteFileLimit;
        if (const auto* lines = dynamic_cast<const LinesMimeData*>(source)) {
            if (lines->TextBytes() > tooLong) return false;
        } else if (std::size_t(source->data(QStringLiteral("text/plain")).size()) > tooLong) {
            return false;
        }
        return FitsInNotes(source->text(), from, to);
    }
    // Whether the notes take the text a drag offers where it is over the
    // memo; a move within the memo takes the selection out first.
    bool TakesDrop(const QDropEvent& e) const {
        const QMimeData* source = e.mimeData();
        if (isReadOnly() || !source || !source->hasText()) return true;
        int from = cursorForPosition(e.position().toPoint()).position(), to = from;
        if (e.source() == this && e.dropAction() == Qt::MoveAction) {
            const QTextCursor c = textCursor();
            from = c.selectionStart();
            to = c.selectionEnd();
        }
        return TextFits(source, from, to);
    }
    void RefuseDrop(QDropEvent* e) {
        QDragLeaveEvent leave;  // takes the drop mark away
        QPlainTextEdit::dragLeaveEvent(&leave);
        e->setDropAction(Qt::IgnoreAction);
        e->ignore();
    }
    bool CommitFits(const QInputMethodEvent& e) const {
        const QString commit = e.commitString();
        if (e.replacementLength() == 0) return FitsInNotes(commit);
        const QTextCursor c = textCursor();
        QString text = toPlainText();
        text.remove(c.selectionStart(), c.selectionEnd() - c.selectionStart());
        const qsizetype from = std::clamp<qsizetype>(c.selectionStart() + e.replacementStart(), 0, text.size());
        const qsizetype to = std::clamp<qsizetype>(from + e.replacementLength(), from, text.size());
        return NotesFitWith(text, from, to, commit);
    }
};

// The question before characters are saved as "?", naming the first few.
QString LostCharactersQuestion(const std::vector<std::string>& lacking, bool more) {
    QStringList named;
    for (const std::string& c : lacking) {
        const QString s = QString::fromStdString(c);
        const char32_t code = s.toUcs4().value(0);
        switch (QChar::category(code)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            named << QChar(0x25CC) + s;  // on a dotted circle, as character tables show a mark
            break;
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            // Nothing to see: its code.
            named << QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            break;
        default: named << s;
        }
    }
    return QStringLiteral("Muistiinpanoissa on merkkejä, joita tiedosto ei voi tallentaa: ") +
           named.join(QLatin1Char(' ')) + (more ? QStringLiteral(" ja muita") : QString()) +
           QStringLiteral(". Ne tallentuvat merkkinä ?. Tallennetaanko silti?");
}

// What is on disk after a save of the pair that failed half-way and could
// not be undone: which file is new, where its earlier content is, and which
// stayed as it was.
std::string PartlySavedText(const std::vector<TextFileContent>& files, const std::vector<FileLeftReplaced>& left) {
    std::string text = "Muistiinpanoja ei voitu tallentaa kokonaan.";
    for (const FileLeftReplaced& l : left) {
        text += " Tiedosto " + l.path + " on tallennettu uutena; ";
        text += l.earlier.empty() ? "aiempaa tiedostoa ei ollut." : "sen aiempi sisältö on tiedostossa " + l.earlier + ".";
    }
    for (const TextFileContent& f : files)
        if (std::none_of(left.begin(), left.end(), [&](const FileLeftReplaced& l) { return l.path == f.path; }))
            text += " Tiedosto " + f.path + " on ennallaan.";
    return text;
}

std::string CommentRun(const std::string& lead, const std::array<std::string, 101>& comments) {
    std::string text;
    for (int i = 1; i <= kConditions; ++i) {
        const std::string& c = comments[std::size_t(i)];
        if (c.empty()) continue;
        if (text.empty()) text = lead;
        text += std::to_string(i) + ":" + c + "   ";
    }
    return text;
}

}  // namespace

TEgentext::TEgentext()
    : Form(QStringLiteral("Egentext"), QStringLiteral("Omat kommentit"), kClientWidth, 420),
      FontDialogMemo(StartingMemoFont()) {
    Memo1 = new NoteMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, kMemoTop, 285, 289);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setPlainText(QStringLiteral("Tila omille muistiinpanoille."));
    SetBackground(Memo1, clWhite);

    const int row1 = 312, row2 = 346, row3 = 380;
    MakeText(this, QStringLiteral("Palstan leveys"), 300, row1 + 5);
    SpinButton1 = new QWidget(this);
    SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
    SpinButton1->setGeometry(390, row1, 40, 25);
    SpinButton1Down = new QToolButton(SpinButton1);
    SpinButton1Down->setObjectName(QStringLiteral("SpinButton1Down"));
    SpinButton1Down->setArrowType(Qt::LeftArrow);
    SpinButton1Down->setGeometry(0, 0, 20, 25);
    SpinButton1Up = new QToolButton(SpinButton1);
    SpinButton1Up->setObjectName(QStringLiteral("SpinButton1Up"));
    SpinButton1Up->setArrowType(Qt::RightArrow);
    SpinButton1Up->setGeometry(20, 0, 20, 25);
    connect(SpinButton1Down, &QToolButton::clicked, this, [this] { SpinButton1DownClick(); });
    connect(SpinButton1Up, &QToolButton::clicked, this, [this] { SpinButton1UpClick(); });

    Tecken = MakeButton(this, "Tecken", "Muuta kirjasinta", 140, row2, 110, 25);
    Kopiera = MakeButton(this, "Kopiera", "Kopioi", 258, row2, 110, 25);
    Klistra = MakeButton(this, "Klistra", "Liitä leikepöydältä", 376, row2, 110, 25);
    Radera = MakeButton(this, "Radera", "Poista kaikki", 494, row2, 110, 25);
    Button1 = MakeButton(this, "Button1", "Liitä kommentteihin", 140, row3, 110, 25);
    Spara = MakeButton(this, "Spara", "Tallenna", 258, row3, 110, 25);
    Lesain = MakeButton(this, "Lesain", "Avaa", 376, row3, 110, 25);
    Tillbaka = MakeButton(this, "Tillbaka", "Paluu", 494, row3, 110, 25);
    connect(Tecken, &QPushButton::clicked, this, [this] { TeckenClick(); });
    connect(Kopiera, &QPushButton::clicked, Memo1, &QPlainTextEdit::copy);
    connect(Klistra, &QPushButton::clicked, Memo1, [this] { PasteInto(Memo1); });
    connect(Radera, &QPushButton::clicked, Memo1, &QPlainTextEdit::clear);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Spara, &QPushButton::clicked, this, [this] { SparaClick(); });
    connect(Lesain, &QPushButton::clicked, this, [this] { LesainClick(); });
    connect(Tillbaka, &QPushButton::clicked, this, [this] { Close(); });
}

void TEgentext::FormCreate() {
    PlaceOnScreen(120, 80);
    ApplyMemoFont();
    SetMemoWidth(Memo1->width());
}

void TEgentext::ApplyMemoFont() { Memo1->setFont(ToQFont(FontDialogMemo.font)); }

// A width from the settings file is held to the window, so that the memo
// stays in sight and the width buttons can reach it.
void TEgentext::SetMemoWidth(int width) {
    width = std::clamp(width, 1, kClientWidth);
    Memo1->setGeometry(RoundHalfEven((kClientWidth - width) / 2.0), kMemoTop, width, Memo1->height());
}

void TEgentext::SpinButton1DownClick() {
    if (Memo1->width() > 150) Memo1->setGeometry(Memo1->x() + 3, kMemoTop, Memo1->width() - 6, Memo1->height());
}

void TEgentext::SpinButton1UpClick() {
    if (Memo1->width() < kClientWidth - 50)
        Memo1->setGeometry(Memo1->x() - 3, kMemoTop, Memo1->width() + 6, Memo1->height());
}

void TEgentext::TeckenClick() {
    if (FontDialogMemo.Execute(this)) ApplyMemoFont();
}

void TEgentext::Button1Click() {
    const SystemData& d = Sys();
    const std::string text =
        CommentRun("Hevosen numero.  ", d.HorseCondComment) + CommentRun("Pisteytysehdot.  ", d.ScoringComment);
    if (text.empty()) return;
    if (!NotesFit(Memo1->toPlainText() + QString::fromStdString(text))) {
        ShowMessage(kNotesDoNotFit);
        return;
    }
    QTextCursor end = Memo1->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromStdString(text));
}

void TEgentext::SparaClick() {
    const QString memo = MemoText(Memo1);
    std::vector<std::string> text = NoteTextLines(memo);
    // Notes that "Avaa" could not read back whole are not written.
    if (EncodeLines(text).size() > kNoteFileLimit) {
        ShowMessage(kNotesTooLargeToSave);
        return;
    }
    // Characters the file cannot hold become "?": the user says first.
    bool more = false;
    const std::vector<std::string> lacking = CharactersCp1252Lacks(memo.toStdString(), 5, &more);
    if (!lacking.empty() && !AskYesNo(LostCharactersQuestion(lacking, more))) return;
    for (const std::string& name : partlyRead_)
        if (!AskWriteOverFileReadInPart(name, "muistiinpanot")) return;
    // Both files or neither: the text never meets another save's settings.
    const std::vector<TextFileContent> files{
        {kNoteSettingsFile, NoteSettingsLines(FontDialogMemo.font, Memo1->width())}, {kNoteTextFile, std::move(text)}};
    std::vector<FileLeftReplaced> left;
    if (WriteTextFilesTogether(files, &left)) {
        partlyRead_.clear();
        return;
    }
    if (!left.empty()) {
        ShowMessage(PartlySavedText(files, left));
        return;
    }
    // The reason, when one of the two is no file to save to.
    const std::string failed = "Muistiinpanoja ei voi tallentaa.";
    for (const TextFileContent& f : files) {
        const std::string why = SaveFailedMessage(f.path, failed);
        if (why == failed) continue;
        ShowMessage(why);
        return;
    }
    ShowMessage(failed);
}

void TEgentext::LesainClick() {
    Memo1->clear();
    partlyRead_.clear();
    if (!FileExists(kNoteSettingsFile)) return;
    // Of a file too large for the memo (not one this window saved) only the
    // beginning is shown: as much as a save writes back within the bound,
    // counted as the save counts it.
    auto read = [this](const char* name, std::vector<std::string>& lines) {
        bool cut = false;
        if (!ReadTextLinesUpTo(name, kNoteReadLimit, lines, cut)) return false;
        SplitWhereTheMemoBreaks(lines);
        if (CutLinesToFileSize(lines, kNoteFileLimit) || cut) partlyRead_.emplace_back(name);
        return true;
    };
    std::vector<std::string> settings, text;
    int width = Memo1->width();
    bool ok = read(kNoteSettingsFile, settings) && ReadNoteSettings(settings, FontDialogMemo.font, width);
    if (ok) {
        SetMemoWidth(width);
        ok = FileExists(kNoteTextFile) && read(kNoteTextFile, text);
    }
    if (ok) {
        QStringList lines;
        for (const std::string& l : text) lines << QString::fromStdString(l);
        Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    } else {
        FontDialogMemo.font.size = 10;
    }
    ApplyMemoFont();
    for (const std::string& name : partlyRead_) ShowMessage(FileTooLargeMessage(name));
}

std::vector<std::string> TEgentext::DisplayedLines() const {
    std::vector<std::string> out;
    const QTextDocument* doc = Memo1->document();
    if (doc->isEmpty()) return out;
    // The memo wraps at its viewport, less the document's margins; a memo
    // that has not been shown yet has its viewport laid out on showing, so
    // the width is worked out from the frame and the scroll bar.
    int viewport = Memo1->viewport()->width();
    if (!Memo1->isVisible())
        viewport = Memo1->contentsRect().width() - Memo1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Memo1);
    const qreal available = viewport - 2 * doc->documentMargin();
    const QTextOption option = doc->defaultTextOption();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextLayout layout(text, Memo1->font());
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(available);
            out.push_back(text.mid(line.textStart(), line.textLength()).toStdString());
            ++lines;
        }
        layout.endLayout();
        if (lines == 0) out.emplace_back();
    }
    return out;
}

}  // namespace trabol
