// The seed window of the reduced-system builder: "Normaali" continues the
// generator from build to build, "Tarkistuskoodi" restarts it from a code.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Form.h"

class QPlainTextEdit;

namespace trabol {

class TSlump : public Form {
    Q_OBJECT
public:
    TSlump();
    void FormShow() override;

    QRadioButton* KnappNormal = nullptr;   // "Normaali"
    QRadioButton* RadioButton2 = nullptr;  // "Tarkistuskoodi"
    QLineEdit* slumpedit = nullptr;
    QPushButton* Button1 = nullptr;        // "Paluu"
    QPlainTextEdit* Memo1 = nullptr;

    void slumpeditChange();
};

}  // namespace trabol
