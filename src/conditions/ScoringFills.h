// Fills of all 112 points of one scoring condition at once, and the undo
// buffer of the scaling to 100.
#pragma once

#include <string>

#include "core/SystemData.h"

namespace trabol {

// State of a condition before the last "100" scaling.
struct ScoringUndo {
    Table2<int32, 8, 17> points{};
    std::string comment;
};

// "Prosenttijakauma": the public percentages (brought into 0..100); comment
// empty.
void FillPointsFromPercentages(SystemTables& d, int c);
// "Järjestys": the horse's slot on the start-list board (HorseDisplaySlot,
// recorded just before), 0 where no horse starts; comment "Rankkaus".
void FillPointsFromBoardOrder(SystemTables& d, int c);
// "Lähtönumero": the start number itself; comment "Lähtönumero".
void FillPointsWithStartNumbers(SystemTables& d, int c);
// "100": keeps the state in `undo`, then scales the points of the marked
// horses of each leg to a sum of 100 (rounded, halves to even); unmarked
// horses get 0; comment "Summa 100".
void ScalePointsTo100(SystemTables& d, int c, ScoringUndo& undo);
// "Kumoa": puts back the points and comment kept by ScalePointsTo100.
void RestoreScaledPoints(SystemTables& d, int c, const ScoringUndo& undo);

}  // namespace trabol
