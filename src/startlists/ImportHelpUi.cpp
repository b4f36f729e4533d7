/*
 * Builds and places the start-list capture's help windows. BuildImportHelp turns a form into a
 * fixed-size white window with only a close box and fills it with one read-only text box.
 * ShowHelpCentredOn then shows that window over the window that opened it.
 */
#include "startlists/ImportHelpUi.h"

#include <QFont>
#include <QPlainTextEdit>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

QPlainTextEdit* BuildImportHelp(Form* form, int width, int height, const QString& text, bool framed) {
    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    form->setFixedSize(width, height);
    form->setColor(clWhite);
    auto* memo = new QPlainTextEdit(form);
    memo->setObjectName(QStringLiteral("Memo1"));
    // The box is inset 8 pixels on each side: a 400 x 300 form gives a 384 x 284 box at (8, 8).
    memo->setGeometry(8, 8, width - 16, height - 16);
    memo->setReadOnly(true);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!framed) memo->setFrameShape(QFrame::NoFrame);
    SetBackground(memo, clWhite);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    memo->setFont(f);
    memo->setPlainText(text);
    return memo;
}

void ShowHelpCentredOn(Form* help, QWidget* opener) {
    // The window is shown before it is moved, so the frame size used to centre it is that of the
    // shown window.
    help->Show();
    const QRect area = opener->frameGeometry();
    help->move(area.center() - QPoint(help->frameGeometry().width() / 2, help->frameGeometry().height() / 2));
}

}  // namespace trabol
