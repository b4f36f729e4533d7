#pragma once

#include <QPushButton>
#include <array>
#include <memory>

#include "platform/Form.h"
#include "platform/PageLoader.h"
#include "startlists/StartListBackup.h"

namespace trabol {

// The work window of the teletext fetch: never shown; it holds the five
// page loaders of the chain, one per page.
class TATG : public Form {
    Q_OBJECT
public:
    TATG();
    void FormCreate() override;

    // Loads page 1; each finished page reads itself and loads the next.
    void StartTeletextFetch();
    // The finished load of page 1..5.
    void WebBrowserDownloadComplete(int page);

    std::array<PageLoader*, 6> WebBrowser{};  // [1..5]
    QPushButton* Button8 = nullptr;           // "Tillbaka"

private:
    void EndBusyCursor();
    std::array<QString, 6> addresses_;
    // The lists as they stood when the chain began, put back when its pages
    // held no horse at all.
    std::unique_ptr<StartListBackup> before_;
    bool busy_ = false;
};

}  // namespace trabol
