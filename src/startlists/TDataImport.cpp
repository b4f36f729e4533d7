// The board's import buttons: the capture window, the Toto 75 teletext pages
// in the web browser and their pastes, and the hidden export fetch.
#include "core/FormsUi.h"
#include "core/ListGame.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Dialogs.h"
#include "platform/WebAccess.h"
#include "startlists/ImportRefreshUi.h"
#include "startlists/StartListFetchUi.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "startlists/BoardOrder.h"
#include "startlists/PastedToto.h"
#include "views/TGrafik.h"

namespace trabol {

void TData::Button1Click() { Forms().ATGBrowser->Show(); }

// Only a browser that did not start is told, with the address to open by
// hand; a message after every start would cost a click each time.
void TData::Button21Click() { OpenInDefaultBrowser(TeletextSite() + QString::fromLatin1(kTotoTeletextPath)); }

void TData::Button23Click() {
    Sys().GameCode = kGs75GameCode;
    FetchStartListExport();
    Forms().V75x->AfterStartListFetch();
}

void TData::Button24Click() {
    Sys().PastePageCode = 12;
    PasteTotoStartLists();
}
void TData::Button25Click() {
    Sys().PastePageCode = 34;
    PasteTotoStartLists();
}
void TData::Button26Click() {
    Sys().PastePageCode = 56;
    PasteTotoStartLists();
}
void TData::Button27Click() {
    Sys().PastePageCode = 7;
    PasteTotoStartLists();
}
void TData::Button28Click() { PasteTotoDistribution(); }

namespace {

// Before a page of another day replaces the set held: "Ei" keeps the set.
bool AskBeginAnotherDaysSet(const std::string& heldDay, const std::string& pageDay) {
    return AskYesNo(AnotherDaysSetQuestion(heldDay, pageDay));
}

}  // namespace

// The pasted percentages show on the board at once; under "prosentti" the
// board takes their order, and an own order seeded while the set had none
// (the number order) takes it as its first.  A paste that cleared a list of
// another source, began a set of another day or named the set's day shows
// that list on the windows.
void TData::PasteTotoDistribution() {
    SystemData& d = Sys();
    const bool clearsAnotherList = d.ListSource == StartListSource::Other;
    const std::string dayBefore = d.StartListDate;
    const bool firstPercentages = OwnOrderAwaitsPercentages(d);
    const ImportReport report = PasteTotoDistributionText(d, PastedText(), AskBeginAnotherDaysSet);
    ShowImportMessages(report);
    if (report.refused) return;
    const bool anotherList = clearsAnotherList || d.StartListDate != dayBefore;
    if (!anotherList && d.BoardFilled == 1) ShowPercentTexts();
    if (!anotherList && Lordning->text() != QStringLiteral("prosentti")) return;
    if (firstPercentages) d.OwnOrderSeeded = 0;
    if (anotherList) ShowTotoLists();
    else SortByStreck();
}

void TData::PasteTotoStartLists() {
    SystemData& d = Sys();
    const ImportReport report = PasteTotoStartListText(d, PastedText(), d.PastePageCode, AskBeginAnotherDaysSet);
    ShowImportMessages(report);
    if (!report.refused) ShowTotoLists();
}

void TData::ShowTotoLists() {
    SystemData& d = Sys();
    SetGraphLegHeadings(d.StartListGame);
    Forms().Grafik->RepaintGraph();
    RefreshStartListBoard();
    ShowLegHeaders();
    SetBoardOrderedByPercentage();
    ApplyImportCaptions(TotoCaptions(d, TV75x::MakerAddress().toStdString()));
}

}  // namespace trabol
