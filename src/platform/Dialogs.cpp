/*
 * Sends each message, question and file-name prompt to a Qt dialog or, while a DialogScript is
 * installed through SetDialogScript, to that script, which records the text and supplies the
 * answer. g_script is checked on every call, so installing or removing a script takes effect at
 * the next prompt. The save-over questions build their Finnish text and go through AskYesNo, so
 * they are scripted too.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "core/LineFile.h"

namespace trabol {
namespace {
// Not owned: the caller keeps the script alive while it is installed, and null means real dialogs.
DialogScript* g_script = nullptr;

QString NextFileName() {
    // An exhausted queue answers as a cancelled dialog would, with an empty name.
    if (g_script->fileNames.isEmpty()) return {};
    return g_script->fileNames.takeFirst();
}
// Questions are recorded in messages as well as counted, so messages keeps one order for both;
// with answers {false} and defaultAnswer true, two questions answer false and then true.
bool ScriptedAnswer(const QString& question) {
    g_script->messages << question;
    ++g_script->questions;
    return g_script->answers.isEmpty() ? g_script->defaultAnswer : g_script->answers.takeFirst();
}
}  // namespace

void SetDialogScript(DialogScript* script) { g_script = script; }
DialogScript* CurrentDialogScript() { return g_script; }

namespace {
void Message(const QString& text, bool copyable) {
    if (g_script) {
        g_script->messages << text;
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    // Selectable by mouse and keyboard so the user can copy the text; the box is otherwise the
    // same as ShowMessage's.
    if (copyable) box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}
}  // namespace

void ShowMessage(const QString& text) { Message(text, false); }
void ShowCopyableMessage(const QString& text) { Message(text, true); }

bool AskYesNo(const QString& text) {
    if (g_script) return ScriptedAnswer(text);
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Kyllä"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Ei"));
    // Any result other than Yes, such as closing the box, gives false.
    return box.exec() == QMessageBox::Yes;
}

bool AskOkCancel(const QString& text) {
    if (g_script) return ScriptedAnswer(text);
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Peruuta"));
    return box.exec() == QMessageBox::Ok;
}

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    if (g_script) return NextFileName();
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    if (g_script) return NextFileName();
    // The overwrite question is the program's own, asked after this dialog.
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

bool AskWriteOverSystem(const std::string& path) {
    return AskYesNo("Kirjoitetaanko järjestelmän " + FileNameOf(path) + " päälle?");
}

bool AskWriteOverFileReadInPart(const std::string& name, const std::string& what) {
    return AskYesNo("Tiedostosta " + name + " on avattu vain alku. Tallennetaanko " + what +
                    " sen päälle? Tiedoston loppu häviää.");
}

bool AskWriteOverFileChangedWhileRead(const std::string& name, const std::string& what) {
    return AskYesNo("Tiedosto " + name + " muuttui kesken lukemisen. Tallennetaanko " + what +
                    " sen päälle? Tiedoston nykyinen sisältö korvautuu.");
}

bool AskSaveOverFile(const std::string& path) {
    return AskYesNo("Tallennetaanko tiedoston " + FileNameOf(path) + " päälle?");
}

}  // namespace trabol
