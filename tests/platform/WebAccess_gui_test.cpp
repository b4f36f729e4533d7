#include <gtest/gtest.h>

#include <QPushButton>
#include <QTextBrowser>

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

// The two buttons that open a page of the web in the desktop's browser, and
// the text area that tells where it went (none: a message tells).
struct PageButton {
    const char* caption;
    Form* (*window)();
    const char* button;
    const char* area;
};
const PageButton kPageButtons[] = {
    {"www.atg.se", [] { return (Form*)Forms().ATGBrowser; }, "Button1", "WebBrowser1"},
    {"Toto 75", [] { return (Form*)Forms().Data; }, "Button21", nullptr},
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

// A browser that started may still show nothing: the capture window's text
// area says that the page is handed to the browser and where to open it by
// hand.  No message box asks for a click; the board, which has no such area,
// says nothing.
TEST_F(WebPageTest, AStartedBrowserIsToldWithoutAMessageBox) {
    for (const PageButton& b : kPageButtons) {
        SCOPED_TRACE(b.caption);
        Dialogs().clear();
        QStringList asked;
        SetOpenUrlHook([&](const QString& url) {
            asked << url;
            return true;
        });
        Find<QPushButton>(b.window(), b.button)->click();
        ASSERT_EQ(asked.size(), 1);
        if (b.area) {
            EXPECT_EQ(Find<QTextBrowser>(b.window(), b.area)->toPlainText(), PageToBrowserText(asked[0]));
        }
        EXPECT_EQ(Dialogs().messages, QStringList{}) << Dialogs().messages.join("|").toStdString();
    }
    EXPECT_EQ(PageToBrowserText(QStringLiteral("X")),
              QStringLiteral("Sivu X avataan selaimeen. Jos se ei avaudu, avaa osoite X itse selaimessa."));
}

}  // namespace
