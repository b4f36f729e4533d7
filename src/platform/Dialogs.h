// Message boxes, questions and file dialogs.  Tests install a DialogScript:
// messages are then recorded instead of shown, and questions and file
// dialogs are answered from its queues.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace trabol {

struct DialogScript {
    QStringList messages;        // every message and question shown, in order
    QList<bool> answers;         // answers to questions; when empty, defaultAnswer
    bool defaultAnswer = true;
    QStringList fileNames;       // answers to file dialogs; empty string = cancelled
    int questions = 0;
    void clear() { messages.clear(); answers.clear(); fileNames.clear(); questions = 0; defaultAnswer = true; }
};

void SetDialogScript(DialogScript* script);
DialogScript* CurrentDialogScript();

void ShowMessage(const QString& text);
inline void ShowMessage(const std::string& text) { ShowMessage(QString::fromStdString(text)); }
inline void ShowMessage(const char* text) { ShowMessage(QString::fromUtf8(text)); }
// A message whose text the user can select and copy (an address, say).
// Scripted like ShowMessage.
void ShowCopyableMessage(const QString& text);
bool AskYesNo(const QString& text);
inline bool AskYesNo(const std::string& text) { return AskYesNo(QString::fromStdString(text)); }
inline bool AskYesNo(const char* text) { return AskYesNo(QString::fromUtf8(text)); }
// A confirmation with the buttons OK and Cancel; true for OK.  Scripted like
// AskYesNo.
bool AskOkCancel(const QString& text);
// The questions before a save replaces the file at `path`, naming the file.
// "Kirjoitetaanko järjestelmän X päälle?" (write over the system X) is asked
// for a system, a csv, an own order and a text report alike.
bool AskWriteOverSystem(const std::string& path);
// "Tallennetaanko tiedoston X päälle?" (save over the file X): a scoring
// condition, a grading report and a PDF print.
bool AskSaveOverFile(const std::string& path);
// Before a save over the file `name` that a window read only the beginning
// of: its end would be lost.  `what` names what is saved ("teksti").
bool AskWriteOverFileReadInPart(const std::string& name, const std::string& what);
// Before a save over the file `name` that changed while a window read it:
// what the window shows is not what the file holds now, which would be
// replaced.
bool AskWriteOverFileChangedWhileRead(const std::string& name, const std::string& what);

// Empty when cancelled.
QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

}  // namespace trabol
