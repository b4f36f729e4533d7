/*
 * Writes one set of percentage texts into the twin cells of the reduce window and of the
 * percentage table. It also keeps both windows' Streck radio buttons and the stored Streck100Mode
 * in step.
 */
#include "reduction/PercentColumnUi.h"

#include <QRadioButton>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "reduction/ReduceRules.h"
#include "reduction/TProcent.h"
#include "reduction/TReduceraF.h"

namespace trabol {
namespace {

void ShowPercentColumn(const PercentColumnTexts& t) {
    TReduceraF& reduce = *Forms().ReduceraF;
    TProcent& percent = *Forms().Procent;
    for (int leg = 1; leg <= kLegs; ++leg) {
        // When cellsChanged is false, only the sums are rewritten and the cells keep their earlier
        // text.
        if (t.cellsChanged) {
            for (int h = 1; h <= kHorses; ++h) {
                const QString text = QString::fromStdString(t.cell[std::size_t(leg)][std::size_t(h)]);
                reduce.SLabel[leg][h]->setText(text);
                percent.SLabel[leg][h]->setText(text);
            }
        }
        const QString sum = QString::fromStdString(t.sum[std::size_t(leg)]);
        reduce.SumLabel[leg]->setText(sum);
        percent.SumLabel[leg]->setText(sum);
    }
}

}  // namespace

void FillPercentColumn() { ShowPercentColumn(PublicPercentColumn(Sys())); }

void ComputeStreckPercentColumn() { ShowPercentColumn(ComputeStreck100Column(Sys())); }

void ChooseStreckMode(int mode) {
    SystemData& d = Sys();
    // Because the mode is stored before any twin button changes, the handlers that those changes
    // fire come back here, find the mode equal and return.
    if (d.Streck100Mode == mode) return;
    d.Streck100Mode = flag(mode);
    // The twins choose each other; their handlers find the mode set and stop.
    TReduceraF& reduce = *Forms().ReduceraF;
    TProcent& percent = *Forms().Procent;
    for (QRadioButton* twin : {mode == 1 ? reduce.RadioButton2 : reduce.RadioButton1,
                               mode == 1 ? percent.RadioButton2 : percent.RadioButton1})
        if (!twin->isChecked()) twin->setChecked(true);
    // Mode 1 recomputes the scaled column; any other value shows the imported percentages.
    if (mode == 1)
        ComputeStreckPercentColumn();
    else
        FillPercentColumn();
}

}  // namespace trabol
