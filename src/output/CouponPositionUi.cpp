/*
 * A small tool window shows and adjusts two integer fields of the shared system tables, which the
 * caller picks as pointers to members, so one class can serve several coupon fields. Both edits
 * are read-only and change only through the arrow buttons: each click adds or subtracts one via
 * Step, which writes Sys() directly and then refreshes both edits through ShowPositions.
 * Activation recentres the window on the main window and shows the current values.
 */
#include "output/CouponPositionUi.h"

#include <QToolButton>

#include "core/FormsUi.h"
#include "core/TV75x.h"
#include "output/CouponSettings.h"
#include "platform/Controls.h"

namespace trabol {

namespace {

// A spin button: an up and a down arrow on top of each other.
QWidget* MakeSpinButton(QWidget* parent, const QString& name, int x, int y) {
    // The box only groups the two arrows under the given object name; the constructor later finds
    // them by their child names "UpButton" and "DownButton".
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    box->setGeometry(x, y, 16, 22);
    // Each arrow is 11 pixels high, and the down arrow starts at 11, so the pair fills the
    // 22-pixel box without overlapping.
    for (auto [arrow, part, top] : {std::tuple{Qt::UpArrow, "UpButton", 0}, {Qt::DownArrow, "DownButton", 11}}) {
        auto* b = new QToolButton(box);
        b->setObjectName(QString::fromLatin1(part));
        b->setArrowType(arrow);
        b->setGeometry(0, top, 16, 11);
    }
    return box;
}

}  // namespace

CouponPositionDialog::CouponPositionDialog(const QString& name, const Texts& texts, int32 SystemTables::*top,
                                           int32 SystemTables::*left)
    : Form(name, QString::fromUtf8(texts.caption), 233, 145), top_(top), left_(left) {
    SetFixedBorder(Qt::Tool | Qt::WindowStaysOnTopHint);
    // The heading names the stake box as the paper coupon prints it,
    // "(0.05)", the same text on every desktop.
    MakeText(this, QString::fromUtf8(texts.heading), 16, 10);
    MakeText(this, QString::fromUtf8(texts.top), 16, 40);
    MakeText(this, QString::fromUtf8(texts.left), 16, 72);
    Edit1 = MakeEdit(this, "Edit1", "", 120, 36, 65, 22);
    Edit2 = MakeEdit(this, "Edit2", "", 120, 68, 65, 22);
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    // The member pointer is copied into each lambda, so each button keeps its own field after the
    // loop ends.
    for (auto [spin, value, y] : {std::tuple{"SpinButton1", top_, 36}, {"SpinButton2", left_, 68}}) {
        QWidget* box = MakeSpinButton(this, spin, 188, y);
        connect(box->findChild<QToolButton*>("UpButton"), &QToolButton::clicked, this,
                [this, value = value] { Step(value, 1); });
        connect(box->findChild<QToolButton*>("DownButton"), &QToolButton::clicked, this,
                [this, value = value] { Step(value, -1); });
    }
    auto* close = MakeButton(this, "Button1", "Sulje", 79, 108, 75, 25);
    connect(close, &QPushButton::clicked, this, [this] { Close(); });
}

void CouponPositionDialog::FormActivate() {
    // Centred on the main window.
    const QRect main = Forms().V75x->frameGeometry();
    move(main.center() - QPoint(width() / 2, height() / 2));
    ShowPositions();
}

void CouponPositionDialog::ShowPositions() {
    Edit1->setText(QString::fromStdString(PositionText(Sys().*top_)));
    Edit2->setText(QString::fromStdString(PositionText(Sys().*left_)));
}

void CouponPositionDialog::Step(int32 SystemTables::*value, int by) {
    // The value is stepped by exactly one per click with no bounds applied here.
    Sys().*value += by;
    ShowPositions();
}

}  // namespace trabol
