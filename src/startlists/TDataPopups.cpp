// The board's share of the leg pop-ups: the header buttons open and close
// them, a mouse move over the board brings the open ones back beside it, and
// closing the board closes them all.
#include "core/SystemData.h"
#include "platform/Dialogs.h"
#include "startlists/LegPopupUi.h"
#include "startlists/TData.h"

namespace trabol {

void TData::KavdClick(int leg) {
    SystemData& d = Sys();
    LegPopup* popup = LegPopupOf(leg);
    if (!popup) return;
    if (leg == 1 && d.StartListsExist != 1) {
        ShowMessage("Ei lähtölistaa.");
        return;
    }
    flag& open = d.LegPopupOpen[std::size_t(leg)];
    if (open == 1) {
        popup->Close();
    } else {
        popup->Show();
        for (int k = 1; k <= kLegs; ++k) {
            if (k == leg) continue;
            LegPopupOf(k)->Close();
            d.LegPopupOpen[std::size_t(k)] = 0;
        }
    }
    open = open == 1 ? 0 : 1;
}

void TData::MovePopupsWithBoard() {
    for (int leg = 1; leg <= kLegs; ++leg)
        if (Sys().LegPopupOpen[std::size_t(leg)] == 1) LegPopupOf(leg)->PlaceBesideBoard();
}

void TData::ClosePopups() {
    for (int leg = 1; leg <= kLegs; ++leg) LegPopupOf(leg)->Close();
    for (int leg = 1; leg <= kLegs; ++leg)
        if (Sys().LegPopupOpen[std::size_t(leg)] == 1) LegPopupOf(leg)->CloseLegPopup();
}

}  // namespace trabol
