/*
 * Drives the coupon viewer window, opened through the main window's Button4. A modal hook takes
 * the place of the dialog's event loop, so each test's checks run while the viewer is open.
 * Coupons are first added to the program's SystemData. The tests then read the coupon number,
 * horse, reserve and row count captions and click the arrow pairs. Arrow pairs 1 to 4 step by one,
 * ten, a hundred and a thousand coupons, clamped to the coupons there are.
 */
#include <gtest/gtest.h>

#include "BetFileFixture.h"
#include "core/FormsUi.h"
#include "gui_support.h"
#include "core/TV75x.h"
#include "output/TKupongerE.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;

class CouponViewerTest : public test::FreshProgramTest {
protected:
    // Opens the viewer from the main window and runs `inside` while it is open.
    void Open(const std::function<void()>& inside) {
        bool opened = false;
        // The hook runs in place of a modal loop, and opened records that the form shown modally
        // is the viewer and not some other dialog.
        Form::SetModalHook([&](Form* f) {
            opened = f == v;
            inside();
        });
        Find<QPushButton>(Forms().V75x, "Button4")->click();
        EXPECT_TRUE(opened);
    }
    // Coupons 1..n, coupon c playing horse (c - 1) % 16 + 1 in every leg.
    void Coupons(int n) {
        for (int c = 1; c <= n; ++c) test::AddCoupon(Sys(), test::SingleRowCoupon((c - 1) % 16 + 1));
    }
    QString Shown() const { return v->Kupongnummer->caption(); }

    TKupongerE* v = Forms().KupongerE;
};

TEST_F(CouponViewerTest, OpensAtTheFirstCoupon) {
    test::AddCoupon(Sys(), {test::LegMask({1, 4, 9}), test::LegMask({2, 3}), test::LegMask({5}), test::LegMask({6}),
                            test::LegMask({7, 8}), test::LegMask({10}), test::LegMask({11})});
    Coupons(1);
    // ReserveMode 2 fills the reserve captions. ViewedCouponIndex 2 is set only to show that
    // opening still starts at coupon 1.
    Sys().ReserveMode = 2;
    Sys().ViewedCouponIndex = 2;
    Open([&] {
        EXPECT_EQ(v->windowTitle(), "Katso kupongit");
        EXPECT_EQ(Shown(), "Kuponki 1 tot 2");
        EXPECT_EQ(v->Startnr[1]->caption(), "1, 4, 9");
        EXPECT_EQ(v->Startnr[6]->caption(), "10");
        EXPECT_EQ(v->Reservnr[1]->caption(), "2, 3");
        // The caption multiplies the horses per leg, 3 x 2 x 2 = 12 rows; a total of one takes the
        // singular word.
        EXPECT_EQ(v->antalraderikup->caption(), "3 x 2 x 1 x 1 x 2 x 1 x 1 = 12 riviä");
        v->SpinUp[1]->click();
        EXPECT_EQ(Shown(), "Kuponki 2 tot 2");
        EXPECT_EQ(v->antalraderikup->caption(), "1 x 1 x 1 x 1 x 1 x 1 x 1 = 1 rivi");
        v->Button1->click();
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_EQ(Sys().ViewedCouponIndex, 2);  // closing keeps the coupon shown
}

TEST_F(CouponViewerTest, PagingByOneTenHundredAndThousand) {
    Coupons(40);
    Open([&] {
        // Button 2 up from 32 clamps to 40, button 3 down from 29 reaches 1, and button 1 down at
        // coupon 1 leaves it there.
        const struct {
            int button;
            bool up;
            const char* shown;
        } steps[] = {
            {1, false, "Kuponki 1 tot 40"},  {2, true, "Kuponki 11 tot 40"}, {2, true, "Kuponki 21 tot 40"},
            {1, true, "Kuponki 22 tot 40"},  {2, true, "Kuponki 32 tot 40"}, {2, true, "Kuponki 40 tot 40"},
            {1, true, "Kuponki 40 tot 40"},  {2, false, "Kuponki 30 tot 40"}, {1, false, "Kuponki 29 tot 40"},
            {3, false, "Kuponki 1 tot 40"},  {4, true, "Kuponki 40 tot 40"}, {4, false, "Kuponki 1 tot 40"},
            {3, true, "Kuponki 40 tot 40"},
        };
        for (const auto& s : steps) {
            (s.up ? v->SpinUp : v->SpinDown)[std::size_t(s.button)]->click();
            EXPECT_EQ(Shown(), s.shown) << s.button << (s.up ? " up" : " down");
        }
        // The labels follow the coupon: coupon 40 plays horse 8 everywhere.
        EXPECT_EQ(v->Startnr[7]->caption(), "8");
    });
}

TEST_F(CouponViewerTest, OneCouponStaysShownWhateverArrow) {
    Coupons(1);
    Open([&] {
        for (int b = 1; b <= 4; ++b) {
            v->SpinUp[std::size_t(b)]->click();
            v->SpinDown[std::size_t(b)]->click();
            EXPECT_EQ(Shown(), "Kuponki 1 tot 1") << b;
        }
        EXPECT_EQ(v->Reservnr[3]->caption(), "");  // no reserves
    });
}

TEST_F(CouponViewerTest, NoCouponsNoViewer) {
    bool opened = false;
    // The hook counts any modal form, so the check proves that no form at all opens without
    // coupons; a message is shown instead.
    Form::SetModalHook([&](Form*) { opened = true; });
    Find<QPushButton>(Forms().V75x, "Button4")->click();
    EXPECT_FALSE(opened);
    EXPECT_EQ(Dialogs().messages, QStringList{" Ei kuponkeja."});
}

}  // namespace
}  // namespace trabol
