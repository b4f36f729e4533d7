// What the fixed-text windows (about, instructions, system help, the
// administrator note) share: cream, fixed size, centred on the main window
// when shown; and the memo window with its print font, printout and close
// button.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/QtPrintSurface.h"

class QPlainTextEdit;
class QPushButton;

namespace trabol {

// Cream background, a fixed border with only the system menu, centred on the
// main window at every showing.
class InfoForm : public Form {
    Q_OBJECT
public:
    InfoForm(const QString& name, const QString& caption, int clientWidth, int clientHeight);
    void FormShow() override;
};

// A read-only memo with "Kirjasin" (print font), "Tulosta" (print the memo's
// lines) and a close button.
class MemoInfoForm : public InfoForm {
    Q_OBJECT
public:
    MemoInfoForm(const QString& name, const QString& caption, int clientWidth, int clientHeight,
                 const QString& closeCaption, const QString& tooSmallMessage, const QStringList& lines);

    QPlainTextEdit* Info = nullptr;
    QPushButton* Button1 = nullptr;  // close
    QPushButton* Button2 = nullptr;  // "Tulosta"
    QPushButton* Button3 = nullptr;  // "Kirjasin"
    FontDialog FontDialogInfo;

    // The memo's lines as printed.
    std::vector<std::string> MemoLines() const;
    void Button2Click();
    void Button3Click();

private:
    QString tooSmallMessage_;
};

// Where a window of `size` stands centred on the main window (or the screen
// while there is none).
QPoint CentredOnMainWindow(const QSize& size);

}  // namespace trabol
