#include "platform/LinesClipboard.h"

#include <sys/mman.h>

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/Utf8String.h"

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

// Joins the span into `out` in parts side by side when it is large: the
// writing waits mostly on the system giving the fresh pages, which several
// cores do several times as fast (242 MB: 1.6-1.9 s alone, 0.5-0.7 s in
// four parts).  Each part reads through a copy of the store of its own, as
// a store remembers where it read last.
void JoinLarge(const LineStore& lines, LineStore::Span span, std::size_t size, char* out) {
    if (!lines.ClampToText(span)) return;
    constexpr std::size_t kPartBytes = std::size_t(16) << 20;
    const std::size_t parts = std::min<std::size_t>({size / kPartBytes, std::max(1u, std::thread::hardware_concurrency()), 4,
                                                     span.to - span.from + 1});
    if (parts < 2) {
        lines.Join(span, out);
        return;
    }
    std::vector<std::thread> workers;
    std::size_t first = span.from;
    for (std::size_t k = 0; k < parts; ++k) {
        const std::size_t last = k + 1 == parts ? span.to : span.from + (span.to - span.from + 1) * (k + 1) / parts - 1;
        const LineStore::Span part{first, first == span.from ? span.fromByte : 0, last, last == span.to ? span.toByte : SIZE_MAX};
        const std::size_t partSize = lines.JoinedSize(part);
        workers.emplace_back([own = lines.Snapshot(), part, out] { own->Join(part, out); });
        // The '\n' between this part's last line and the next part's first.
        out += partSize;
        if (k + 1 < parts) *out++ = '\n';
        first = last + 1;
    }
    for (std::thread& w : workers) w.join();
}

}  // namespace

bool LinesMimeData::hasFormat(const QString& mimeType) const { return mimeType == kPlainText; }

QStringList LinesMimeData::formats() const { return {kPlainText}; }

QVariant LinesMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType != kPlainText) return {};
    // Another program's paste asks for bytes: the UTF-8 as held, joined
    // once and handed over as it is.
    const std::size_t size = TextBytes();
    QByteArray bytes = LargeBuffer(size);
    JoinLarge(*lines_, span_, size, bytes.data());
    if (type.id() == QMetaType::QString) return TextOfUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return bytes;
}

void CopyLines(const LineStore& lines, LineStore::Span span, QClipboard::Mode mode) {
    if (lines.JoinedSize(span) == 0) return;
    QGuiApplication::clipboard()->setMimeData(new LinesMimeData(lines.Snapshot(), span), mode);
}

}  // namespace trabol
