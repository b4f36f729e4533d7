// The text area the text window's view stands in for, as the view behaves:
// read only with a caret the keys move, no line wrap, both bars always shown.
#pragma once

#include <QPlainTextEdit>

namespace trabol::test {

inline void BehaveAsTheView(QPlainTextEdit& edit) {
    edit.setReadOnly(true);
    edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

}  // namespace trabol::test
