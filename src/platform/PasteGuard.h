// What a paste, a middle click or a drop puts into a text area: the text the
// clipboard, the selection or the drag offers, or nothing.  Qt's text areas
// (QPlainTextEdit, QTextEdit) fall over on data that offers no format at all,
// as an X clipboard does with no owner or after its owner quit; so one guard,
// installed on the application at start, holds back every such paste into
// any editable text area, present or future, before the area sees it.
#pragma once

#include <QClipboard>

class QMimeData;

namespace trabol {

// Installs the guard on the application (once; StartApplication does it).
void InstallPasteGuard();

// Whether `data` offers text.
bool OffersText(const QMimeData* data);
bool OffersText(QClipboard::Mode mode);

// The paste of a window's own command ("Liitä leikepöydältä"), which no
// event brings: the clipboard's text into `area`, through the same guard.
template <typename TextArea>
void PasteInto(TextArea* area) {
    if (OffersText(QClipboard::Clipboard)) area->paste();
}

}  // namespace trabol
