/*
 * Watches payout entries for focus loss. Leaving one parses its text and stores the payout in the
 * shared system data. The formatted value then goes back into the matching entry of both windows,
 * so they show the same text.
 */
#include "reduction/PayoutEntryUi.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "grading/TRetta2.h"
#include "reduction/PayoutText.h"
#include "reduction/TChans.h"

namespace trabol {
namespace {

// It is parented to the edit, so it is deleted together with it.
class ExitWatch : public QObject {
public:
    ExitWatch(QLineEdit* edit, std::function<void()> exit) : QObject(edit), exit_(std::move(exit)) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) exit_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> exit_;
};

}  // namespace

void OnEntryExit(QLineEdit* edit, std::function<void()> exit) { new ExitWatch(edit, std::move(exit)); }

void LeavePayoutEntry(int k, const QString& text) {
    // Only 5, 6 and 7 right have entries; any other k changes nothing.
    if (k < 5 || k > 7) return;
    double& payout = Sys().RowPayout[std::size_t(k)];
    payout = AcceptPayoutText(text.toStdString(), payout);
    const QString shown = QString::fromStdString(FormatPayoutText(payout));
    Forms().Chans->PayoutEdit(k)->setText(shown);
    Forms().Retta2->PayoutEdit(k)->setText(shown);
}

}  // namespace trabol
