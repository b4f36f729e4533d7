/*
 * Fetches the start list as a chain of teletext pages, with one loader per page.
 * StartTeletextFetch loads page 1, and each finished load reads its page and then starts the next
 * one. The system data are backed up when the chain begins. They are put back if a later page
 * stops the chain or the last page leaves no horse. The busy cursor set at the start is taken down
 * by EndBusyCursor, whichever way the chain ends.
 */
#include "startlists/TATG.h"

#include <QApplication>
#include <QCursor>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/WebAccess.h"
#include "startlists/ImportRefreshUi.h"
#include "startlists/TData.h"
#include "startlists/YlePages.h"
#include "views/TGrafik.h"

namespace trabol {

// Loaders fill WebBrowser slots 1..kTeletextPages and slot 0 is never filled here. Each loader's
// finish signal passes its own page number, which decides how its source is read.
TATG::TATG() : Form(QStringLiteral("ATGForm"), QStringLiteral("Startlistor, streck och odds"), 400, 300) {
    for (int page = 1; page <= kTeletextPages; ++page) {
        auto* loader = new PageLoader(this, QStringLiteral("WebBrowser%1").arg(page));
        WebBrowser[std::size_t(page)] = loader;
        connect(loader, &PageLoader::DownloadComplete, this, [this, page] { WebBrowserDownloadComplete(page); });
    }
    Button8 = MakeButton(this, QStringLiteral("Button8"), QStringLiteral("Tillbaka"), 300, 260, 80, 25);
    connect(Button8, &QPushButton::clicked, this, [this] { Close(); });
}

void TATG::FormCreate() {
    PlaceOnScreen(x(), y());
    Sys().OwnOrderSeeded = 0;
    Sys().OwnOrderMode = 1;
}

// Run by the main window's fetch, which has put every loader offline and
// shown the busy cursor.
void TATG::StartTeletextFetch() {
    for (int page = 1; page <= kTeletextPages; ++page)
        addresses_[std::size_t(page)] = TeletextSite() + QString::fromLatin1(TeletextPagePath(page));
    before_ = std::make_unique<StartListBackup>(Sys());
    // busy_ keeps the override cursor from being pushed twice when a chain starts while a cursor
    // is still up, so one EndBusyCursor call takes it down.
    if (!busy_) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        busy_ = true;
    }
    WebBrowser[1]->setOffline(false);
    WebBrowser[1]->Navigate(addresses_[1]);
}

void TATG::EndBusyCursor() {
    if (!busy_) return;
    busy_ = false;
    QApplication::restoreOverrideCursor();
}

void TATG::WebBrowserDownloadComplete(int page) {
    if (page < 1 || page > kTeletextPages) return;
    SystemData& d = Sys();
    PageLoader* loader = WebBrowser[std::size_t(page)];
    const std::string source = loader->PageSource().toStdString();
    // Every page before the last is read as a start-list page; the last one is read as the status
    // page.
    if (page < kTeletextPages) {
        std::string message;
        const bool goOn = ReadTeletextStartListPage(d, page, source, message);
        loader->setOffline(true);
        if (!goOn) {
            // Only the first page may stop the chain with the lists as they
            // were; a later one puts back what the earlier pages brought.
            if (page > 1 && before_) before_->RestoreTo(d);
            before_.reset();
            EndBusyCursor();
            if (!message.empty()) ShowMessage(message);
            return;
        }
        PageLoader* next = WebBrowser[std::size_t(page + 1)];
        next->setOffline(false);
        next->Navigate(addresses_[std::size_t(page + 1)]);
        return;
    }
    loader->setOffline(true);
    const bool read = ReadTeletextStatusPage(d, source);
    // The lists are put back and the message shown only while before_ still holds a backup.
    if ((!read || !HoldsAnyHorse(d)) && before_) {
        before_->RestoreTo(d);
        before_.reset();
        EndBusyCursor();
        ShowMessage(kTeletextNotAvailable);
        return;
    }
    before_.reset();
    ApplyImportCaptions(TeletextCaptions(d));
    Forms().Data->RefreshStartListBoard();
    Forms().Grafik->RepaintGraph();
    EndBusyCursor();
}

}  // namespace trabol
