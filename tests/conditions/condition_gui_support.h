// Shared set-up and checks of the condition window tests.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <string>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"

namespace trabol::test {

// The main window's `button` ticks its unticked "Aktiiv." `box` and shows
// `window`; the box is left unticked again.
inline void ExpectMainButtonTicksAndShows(const char* button, QCheckBox* box, Form* window) {
    {
        QSignalBlocker block(box);
        box->setChecked(false);
    }
    Find<QPushButton>(Forms().V75x, button)->click();
    EXPECT_TRUE(box->isChecked()) << button;
    EXPECT_TRUE(window->isVisible()) << button;
    QSignalBlocker block(box);
    box->setChecked(false);
}

}  // namespace trabol::test
