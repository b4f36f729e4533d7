// The main window's two fetch buttons, created hidden: the teletext chain
// ("Hae listat") and the GS75 export.
#include <QPushButton>

#include "core/FormsUi.h"
#include "core/ListGame.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Controls.h"
#include "startlists/StartListFetchUi.h"
#include "startlists/TATG.h"

namespace trabol {

void TV75x::BuildFetchButtons() {
    auto* lists = MakeButton(this, "Button35", "Hae listat", 820, 232, 130, 23);
    auto* gs75 = MakeButton(this, "Button47", "GS75", 820, 258, 130, 23);
    lists->hide();
    gs75->hide();
    connect(lists, &QPushButton::clicked, this, [this] { FetchStartLists(); });
    connect(gs75, &QPushButton::clicked, this, [this] {
        Sys().GameCode = kGs75GameCode;
        FetchStartListExport();
        AfterStartListFetch();
    });
}

void TV75x::FetchStartLists() {
    TATG* work = Forms().ATGForm;
    Sys().FirstPageLoadCount = 0;
    for (int page = 1; page <= 5; ++page) work->WebBrowser[std::size_t(page)]->setOffline(true);
    // The game becomes the Finnish one when the last page has brought the
    // lists: a fetch that brings none changes nothing.
    work->StartTeletextFetch();
}

}  // namespace trabol
