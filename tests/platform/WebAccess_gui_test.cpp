#include <gtest/gtest.h>

#include <QPushButton>

#include "core/FormsUi.h"
#include "gui_support.h"
#include "platform/WebAccess.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"

using namespace trabol;
using trabol::test::Dialogs;
using trabol::test::Find;

namespace {

using WebPageTest = test::FreshProgramTest;

// The two buttons that open a page of the web in the desktop's browser.
struct PageButton {
    const char* caption;
    Form* (*window)();
    const char* button;
};
const PageButton kPageButtons[] = {
    {"www.atg.se", [] { return (Form*)Forms().ATGBrowser; }, "Button1"},
    {"Toto 75", [] { return (Form*)Forms().Data; }, "Button21"},
};

TEST_F(WebPageTest, WithoutABrowserThePageAddressIsShownForCopying) {
    for (const PageButton& b : kPageButtons) {
        SCOPED_TRACE(b.caption);
        Dialogs().clear();
        QStringList asked;
        SetOpenUrlHook([&](const QString& url) {
            asked << url;
            return false;
        });
        QPushButton* button = Find<QPushButton>(b.window(), b.button);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        button->click();
        ASSERT_EQ(asked.size(), 1);
        ASSERT_EQ(Dialogs().messages.size(), 1);
        EXPECT_TRUE(Dialogs().messages[0].endsWith(QStringLiteral("\n") + asked[0]))
            << Dialogs().messages[0].toStdString();
    }
}

TEST_F(WebPageTest, AnOpenedBrowserNeedsNoMessage) {
    for (const PageButton& b : kPageButtons) {
        SCOPED_TRACE(b.caption);
        Dialogs().clear();
        int opened = 0;
        SetOpenUrlHook([&](const QString&) {
            ++opened;
            return true;
        });
        Find<QPushButton>(b.window(), b.button)->click();
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
    }
}

}  // namespace
