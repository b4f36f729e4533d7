/*
 * Lays out a fixed-size help window: a read-only memo fills the form above a button that closes
 * it. The line-list overload joins its UTF-8 lines with newlines and passes them to the first
 * overload. It then turns wrapping off and gives the memo a white background.
 */
#include "conditions/HelpTextUi.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

HelpWindowControls BuildHelpWindow(Form* form, int width, int height, const QString& text,
                                   const QString& closeCaption) {
    form->setFixedSize(width, height);
    form->setColor(clLightYellow);
    auto* memo = new QPlainTextEdit(form);
    memo->setObjectName("Memo1");
    memo->setGeometry(8, 8, width - 16, height - 50);
    memo->setReadOnly(true);
    memo->setPlainText(text);
    // The 75-wide button is centred, so a width of 400 puts it at x = 162, 34 pixels above the
    // bottom edge.
    auto* close = MakeButton(form, "Button1", closeCaption, (width - 75) / 2, height - 34, 75, 25);
    QObject::connect(close, &QPushButton::clicked, form, [form] { form->Close(); });
    return {memo, close};
}

HelpWindowControls BuildHelpWindow(Form* form, int width, int height, std::initializer_list<const char*> lines) {
    QStringList text;
    for (const char* line : lines) text << QString::fromUtf8(line);
    const HelpWindowControls help = BuildHelpWindow(form, width, height, text.join(QLatin1Char('\n')));
    help.memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetBackground(help.memo, clWhite);
    return help;
}

}  // namespace trabol
