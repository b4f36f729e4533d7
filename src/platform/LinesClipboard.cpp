#include "platform/LinesClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace trabol {
namespace {

const QString kPlainText = QStringLiteral("text/plain");

}  // namespace

bool LinesMimeData::hasFormat(const QString& mimeType) const { return mimeType == kPlainText; }

QStringList LinesMimeData::formats() const { return {kPlainText}; }

QVariant LinesMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType != kPlainText) return {};
    QByteArray bytes(qsizetype(lines_->JoinedSize(span_)), Qt::Uninitialized);
    lines_->Join(span_, bytes.data());
    if (type.id() == QMetaType::QString) return QString::fromUtf8(bytes);
    return bytes;
}

void CopyLines(const LineStore& lines, LineStore::Span span, QClipboard::Mode mode) {
    if (lines.JoinedSize(span) == 0) return;
    QGuiApplication::clipboard()->setMimeData(new LinesMimeData(lines.Snapshot(), span), mode);
}

}  // namespace trabol
