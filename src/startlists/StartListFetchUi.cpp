/*
 * Fetches the start-list export over HTTP and imports it into the system data. Unless the import
 * is refused, it then refreshes the graph, the start-list board and the captions.
 */
#include "startlists/StartListFetchUi.h"

#include "core/FormsUi.h"
#include "core/ListGame.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "platform/HttpGet.h"
#include "platform/WebAccess.h"
#include "startlists/ExportFetch.h"
#include "startlists/ImportRefreshUi.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

namespace trabol {

void FetchStartListExport() {
    SystemData& d = Sys();
    d.StartListGame = ExportGameName(d);
    BusyCursor busy;
    const QString site = ExportSite();
    // An empty site address sends no request; the check below then goes by the ok flag of a
    // default-constructed result.
    const HttpGetResult got = site.isEmpty() ? HttpGetResult{} : HttpGet(site + QString::fromLatin1(kExportPath));
    if (!got.ok) {
        ShowMessage(kExportMissing);
        return;
    }
    const std::string maker = TV75x::MakerAddress().toStdString();
    const ImportReport report = ImportStartListExport(d, got.body.toStdString(), maker);
    ShowImportMessages(report);
    if (report.refused) return;
    // Only the two game codes tested here set new leg headings on the graph; any other code keeps
    // the headings it already had.
    if (d.GameCode == kV75GameCode || d.GameCode == kGs75GameCode) SetGraphLegHeadings(d.GameCode == kV75GameCode ? "V75" : "GS75");
    Forms().Grafik->RepaintGraph();
    Forms().Data->RefreshStartListBoard();
    ApplyImportCaptions(ExportCaptions(d, maker));
}

}  // namespace trabol
