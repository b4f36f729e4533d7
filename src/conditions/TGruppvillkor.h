// "Gruppvillkor": three group conditions over the horse-number conditions.
// Its boxes and bound edits are the data; every change is mirrored into the
// system data, where the row engines read it.
#pragma once

#include <QCheckBox>
#include <QLineEdit>

#include "platform/Form.h"

namespace trabol {

class TGruppvillkor : public Form {
    Q_OBJECT
public:
    TGruppvillkor();
    void FormCreate() override;
    void FormActivate() override;

    // CB{g}{c}: condition c belongs to group condition g (1..3, 1..100).
    QCheckBox* CB[4][101] = {};
    QCheckBox* CBA[4] = {};      // CBA1..CBA3: group condition switched on
    QLineEdit* EL[4] = {};       // E1L..E3L: lower bounds
    QLineEdit* EH[4] = {};       // E1H..E3H: upper bounds

    // Enables the three boxes of each condition while it is active.
    void EnableGroupConditionRows();
    // A bound edit's text changed / the focus left it.
    void BoundChanged(int g, bool high);
    void BoundExit(int g, bool high);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPanel(int g, int left);
    void BoxClicked();
};

}  // namespace trabol
