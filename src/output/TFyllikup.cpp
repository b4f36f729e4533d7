#include "output/TFyllikup.h"

#include <QEvent>
#include <QSignalBlocker>

#include "core/FormsUi.h"
#include "core/MainCommands.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Controls.h"

namespace trabol {

TFyllikup::TFyllikup() : Form(QStringLiteral("Fyllikup"), QStringLiteral("Kuponkien tulostus"), 640, 480) {
    for (int i = 0; i < 12; ++i) {
        const StakeBox& s = kStakeBoxes[std::size_t(i)];
        auto* box = MakeCheckBox(this, s.name, QString::fromUtf8(s.caption), 16 + 50 * (i % 6), 16 + 22 * (i / 6), 48, 20);
        box->setChecked(i == 0);
        box->installEventFilter(this);
        StakeBoxes[std::size_t(i)] = box;
    }
}

void TFyllikup::FormCreate() {
    SystemData& d = Sys();
    d.StakeFieldTop = 120;
    d.StakeFieldLeft = 1580;
    d.CouponNumberTop = 600;
    d.CouponNumberLeft = 1580;
    d.SevenOnlyMarkTop = 710;
    d.SevenOnlyMarkLeft = 1580;
}

void TFyllikup::SetStakeBox(int index, bool checked) {
    QSignalBlocker block(StakeBoxes[std::size_t(index)]);
    StakeBoxes[std::size_t(index)]->setChecked(checked);
}

bool TFyllikup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Leaving a box hands its state to the main window's box of the same
        // name, whose click handler runs when the state changes.
        for (std::size_t i = 0; i < StakeBoxes.size(); ++i) {
            if (watched == StakeBoxes[i]) {
                QCheckBox* main = Forms().V75x->StakeBoxes[i];
                if (main->isChecked() != StakeBoxes[i]->isChecked()) main->setChecked(StakeBoxes[i]->isChecked());
            }
        }
    }
    return Form::eventFilter(watched, event);
}

}  // namespace trabol
