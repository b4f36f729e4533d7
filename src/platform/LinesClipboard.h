// The text of many lines on the clipboard without making it at the copy: a
// snapshot of the lines is offered, and the text (a span of the lines joined
// by '\n', as a text area copies them) is made only when a program asks for
// it, as UTF-8 of the text's own size when it asks for bytes.  Copying a
// text of hundreds of megabytes costs nothing, and a paste makes it once;
// what was copied stays on offer when the window opens another text.
#pragma once

#include <QClipboard>
#include <QMimeData>
#include <memory>

#include "core/LineStore.h"

namespace trabol {

class LinesMimeData : public QMimeData {
public:
    LinesMimeData(std::shared_ptr<const LineStore> lines, LineStore::Span span)
        : lines_(std::move(lines)), span_(span) {}
    bool hasFormat(const QString& mimeType) const override;
    QStringList formats() const override;
    // The bytes of the text on offer (UTF-8).
    std::size_t TextBytes() const { return lines_->JoinedSize(span_); }
    // A copy of its own for a paste, which shares the snapshot: the text is
    // still made only when asked for.
    virtual std::unique_ptr<QMimeData> Copy() const { return std::make_unique<LinesMimeData>(lines_, span_); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    std::shared_ptr<const LineStore> lines_;
    LineStore::Span span_;
};

// Puts a span of the lines on the clipboard or the primary selection;
// nothing when it holds no text (as a text area copies nothing then).
void CopyLines(const LineStore& lines, LineStore::Span span, QClipboard::Mode mode = QClipboard::Clipboard);

}  // namespace trabol
