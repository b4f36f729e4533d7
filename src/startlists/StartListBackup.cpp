/*
 * Copies every start-list value that an import writes into a separate store, and RestoreTo copies
 * them back so the tables return to the saved state. One list, TRABOL_IMPORTED_VALUES, drives the
 * field declarations, the save and the restore. A name added to it is therefore declared, saved
 * and restored in step.
 */
#include "startlists/StartListBackup.h"

namespace trabol {

#define TRABOL_IMPORTED_VALUES(X)                                                                        \
    X(HorseLabels) X(DriverNames) X(OddsTexts) X(HorseOdds) X(PercentTexts) X(LegPercentages)            \
    X(HorseScratched) X(HorsePresent) X(HorseExtraTexts) X(OddsTextCopies) X(RaceInfoLines) X(LegHeadings) \
    X(SystemPercent) X(StartListTrack) X(TrackName) X(StartListDate) X(RaceDateDayMonth)                   \
    X(StartListFetchedAt) X(StartListGame) X(TeletextPageTitle) X(TeletextStatus) X(TurnoverText)          \
    X(GameCode) X(GameKind) X(BetFileDate) X(StartListsExist) X(PercentagesExist)                          \
    X(AllLegsHavePercentages) X(StartListEverImported) X(BoardReloadPending) X(BrowserBoardReloadPending)   \
    X(OwnOrderMode) X(ListSource) X(ListNumber)

// Each member takes the type of its SystemTables field through decltype, so plain assignment
// copies it either way.
struct StartListBackup::Values {
#define TRABOL_DECLARE(name) decltype(SystemTables::name) name;
    TRABOL_IMPORTED_VALUES(TRABOL_DECLARE)
#undef TRABOL_DECLARE
};

StartListBackup::StartListBackup(const SystemData& d) : v_(std::make_unique<Values>()) {
#define TRABOL_SAVE(name) v_->name = d.name;
    TRABOL_IMPORTED_VALUES(TRABOL_SAVE)
#undef TRABOL_SAVE
}

// Defaulted here, where Values is complete, because the unique_ptr that owns it needs the full
// type to destroy it.
StartListBackup::StartListBackup(StartListBackup&&) noexcept = default;
StartListBackup::~StartListBackup() = default;

void StartListBackup::RestoreTo(SystemData& d) const {
#define TRABOL_RESTORE(name) d.name = v_->name;
    TRABOL_IMPORTED_VALUES(TRABOL_RESTORE)
#undef TRABOL_RESTORE
}

}  // namespace trabol
