// The text of many lines on the clipboard without making it at the copy: a
// snapshot of the lines is offered, and the text (the lines joined by '\n',
// as a text area copies them) is made only when a program asks for it, as
// UTF-8 of the text's own size when it asks for bytes.  Copying a text of
// hundreds of megabytes costs nothing, and a paste makes it once.
#pragma once

#include <QMimeData>
#include <memory>

#include "core/LineStore.h"

namespace trabol {

class LinesMimeData : public QMimeData {
public:
    explicit LinesMimeData(std::shared_ptr<const LineStore> lines) : lines_(std::move(lines)) {}
    bool hasFormat(const QString& mimeType) const override;
    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    std::shared_ptr<const LineStore> lines_;
};

// Puts the lines on the clipboard; nothing when they hold no text (as a text
// area copies nothing then).
void CopyLines(const LineStore& lines);

}  // namespace trabol
