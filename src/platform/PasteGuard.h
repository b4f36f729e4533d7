// What a paste, a middle click or a drop puts into a text area: the text the
// clipboard, the selection or the drag offers, or nothing.  Qt's text areas
// (QPlainTextEdit, QTextEdit) ask the clipboard for its data several times
// in one paste, and fall over on data that offers no format at all, as an X
// clipboard does with no owner or after its owner quit; an owner that hangs
// makes each of those asks wait.  So one guard, installed on the
// application at start, takes every road into any editable text area,
// present or future (the paste keys, a middle click, the context menu's
// paste, a drag and its drop): it reads what is offered once, into a copy of
// its own, and hands the area only that copy, through the area's own insert.
#pragma once

#include <QClipboard>
#include <memory>

class QMimeData;
class QPlainTextEdit;
class QTextEdit;

namespace trabol {

// Installs the guard on the application (once; StartApplication does it).
void InstallPasteGuard();

// Whether `data` offers text (by what it names, without reading it).
bool OffersText(const QMimeData* data);

// The text `offered` holds, read from it once into a copy that holds only
// the text; none when it offers no text (or it did not come).
std::unique_ptr<QMimeData> TextCopy(const QMimeData* offered);

// The paste of a window's own command ("Liitä leikepöydältä") and of the
// other roads: the text of the clipboard (or the selection) into `area` at
// its cursor, read once, through the same guard.
void PasteInto(QPlainTextEdit* area, QClipboard::Mode mode = QClipboard::Clipboard);
void PasteInto(QTextEdit* area, QClipboard::Mode mode = QClipboard::Clipboard);

}  // namespace trabol
