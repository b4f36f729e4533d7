#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/QtPrintSurface.h"

class QToolButton;

namespace trabol {

// The note window: the user's own text about the system, which the paper
// print can carry at its end, with its font and column width.
class TEgentext : public Form {
    Q_OBJECT
public:
    TEgentext();

    void FormCreate() override;

    // The notes as the memo shows them: one entry per displayed line, each
    // cut where the memo wraps it at its width.  An empty memo shows none.
    std::vector<std::string> DisplayedLines() const;

    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void TeckenClick();   // "Muuta kirjasinta"
    void Button1Click();  // "Liitä kommentteihin"
    void SparaClick();    // "Tallenna"
    void LesainClick();   // "Avaa"

    QPlainTextEdit* Memo1 = nullptr;
    QWidget* SpinButton1 = nullptr;
    QToolButton* SpinButton1Up = nullptr;
    QToolButton* SpinButton1Down = nullptr;
    QPushButton* Tecken = nullptr;
    QPushButton* Kopiera = nullptr;
    QPushButton* Klistra = nullptr;
    QPushButton* Radera = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Spara = nullptr;
    QPushButton* Lesain = nullptr;
    QPushButton* Tillbaka = nullptr;
    FontDialog FontDialogMemo;

private:
    void SetMemoWidth(int width);
    void ApplyMemoFont();

    // The notes files that "Avaa" showed only in part: a save over one
    // loses its end, and asks first.
    std::vector<std::string> partlyRead_;
};

}  // namespace trabol
