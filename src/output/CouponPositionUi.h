// The three small dialogs that move a field of the paper coupon (stake
// box, coupon number, only-7-right mark) in steps of 0.1 mm.
#pragma once

#include <QLineEdit>

#include "core/SystemData.h"
#include "platform/Form.h"

namespace trabol {

class CouponPositionDialog : public Form {
    Q_OBJECT
public:
    struct Texts {
        const char* caption;
        const char* heading;  // above the two fields
        const char* top;      // beside Edit1
        const char* left;     // beside Edit2
    };
    CouponPositionDialog(const QString& name, const Texts& texts, int32 SystemTables::*top,
                         int32 SystemTables::*left);

    void FormActivate() override;
    // Shows the two values (Edit1 from the top edge, Edit2 from the left).
    void ShowPositions();

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;

private:
    void Step(int32 SystemTables::*value, int by);
    int32 SystemTables::*top_;
    int32 SystemTables::*left_;
};

}  // namespace trabol
