#include "platform/LinesClipboard.h"

#include <sys/mman.h>

#include <QClipboard>
#include <QGuiApplication>
#include <cstdint>

namespace trabol {
namespace {

const QString kPlainText = QStringLiteral("text/plain");

// Room for `size` bytes that the system may give in huge pages: a paste of
// hundreds of megabytes otherwise waits on a page fault for every 4 KB
// written (a second for 242 MB, where the join itself takes 40 ms).
QByteArray LargeBuffer(std::size_t size) {
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t from = (start + kHugePage - 1) & ~(kHugePage - 1), to = (start + size) & ~(kHugePage - 1);
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
    return bytes;
}

}  // namespace

bool LinesMimeData::hasFormat(const QString& mimeType) const { return mimeType == kPlainText; }

QStringList LinesMimeData::formats() const { return {kPlainText}; }

QVariant LinesMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType != kPlainText) return {};
    // Another program's paste asks for bytes: the UTF-8 as held, joined
    // once and handed over as it is.
    QByteArray bytes = LargeBuffer(TextBytes());
    lines_->Join(span_, bytes.data());
    if (type.id() == QMetaType::QString) return QString::fromUtf8(bytes);
    return bytes;
}

void CopyLines(const LineStore& lines, LineStore::Span span, QClipboard::Mode mode) {
    if (lines.JoinedSize(span) == 0) return;
    QGuiApplication::clipboard()->setMimeData(new LinesMimeData(lines.Snapshot(), span), mode);
}

}  // namespace trabol
