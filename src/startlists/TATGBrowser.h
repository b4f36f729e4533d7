#pragma once

#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "startlists/OperatorPage.h"

class QTextBrowser;

namespace trabol {

// The capture window: the user copies the operator's start-list page in a
// web browser and presses the button of its game and copy layout.
class TATGBrowser : public Form {
    Q_OBJECT
public:
    TATGBrowser();

    void FormActivate() override;
    void FormShow() override;

    void Button1Click();          // the operator's site in the web browser
    void LinuxV75Click() { ImportLines(PageGame::V75); }
    void LinuxGS75Click() { ImportLines(PageGame::GS75); }
    void KnV75Click() { ImportTabs(PageGame::V75); }
    void KnGS75Click() { ImportTabs(PageGame::GS75); }
    void Button3Click();          // to the board
    void KnappLinuxHelpClick();
    void Label15Click();

    QPushButton* Button1 = nullptr;
    QPushButton* LinuxV75 = nullptr;
    QPushButton* LinuxGS75 = nullptr;
    QPushButton* KnV75 = nullptr;
    QPushButton* KnGS75 = nullptr;
    QPushButton* KnappLinuxHelp = nullptr;
    QPushButton* Button3 = nullptr;
    Label* LabelKlar = nullptr;
    Label* Label15 = nullptr;
    QTextBrowser* WebBrowser1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ImportLines(PageGame game);
    void ImportTabs(PageGame game);
    void BuildStrip();
};

}  // namespace trabol
