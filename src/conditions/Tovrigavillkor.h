// "Muut ehdot": conditions on the start numbers of a row (number counts,
// 20 number groups, equal and odd numbers, repeated numbers).
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class Tovrigavillkor : public Form {
    Q_OBJECT
public:
    Tovrigavillkor();
    void FormCreate() override;
    void FormActivate() override;

    // ovrn{n}{k}: CountLabel[number 1..16][count 0..7].
    Label* CountLabel[17][8] = {};
    // ovrvlk{n}{c}: GroupLabel[number 1..16][column 1..3].
    Label* GroupLabel[17][4] = {};
    QScrollBar* Rullist = nullptr;
    Label* Label160 = nullptr;
    QSpinBox* ovrh[4] = {};
    QSpinBox* ovrl[4] = {};
    QCheckBox* ovrk[4] = {};
    QCheckBox* ovrtb[4] = {};
    Label* LL[8] = {};   // 1..7
    Label* LU[8] = {};   // 0..7
    Label* LabelPar = nullptr;
    QCheckBox* park[4] = {};
    QCheckBox* partb[4] = {};
    QPushButton* Button23 = nullptr;
    QPushButton* Button1 = nullptr;

    // The group shown in column c (1..3) at the scroll bar's position.
    int GroupOfColumn(int column) const { return Rullist->value() + column; }
    // Puts groups p + 1 .. p + 3 into the three columns.
    void ShowGroupColumns();

private:
    void BuildCounts();
    void BuildGroups();
    void BuildEqualAndOdd();
    void BuildPairs();
    void CountLabelClicked(int number, int count);
    void GroupLabelClicked(int number, int column);
    void GroupBoxClicked(int column, bool required);
    void SameNumberClicked(int k);
    void OddCountClicked(int k);
    void PairBoxClicked(int column, bool required);
};

}  // namespace trabol
