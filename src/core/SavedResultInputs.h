// The grading's inputs that the system file keeps beside the correct row and
// the payouts: the horses marked absent on the result window (Scratched) and
// the operator's reserve order copied there (ResultReserveOrder).  A saved
// result must grade the same after a load, so they go with it.
//
// The file has no block of its own for them.  They ride in the spare text of
// horse 1 of leg 1 (HorseSpareTexts[1][1]), which every version writes back
// as it read it, behind a mark and with the correct row they were entered
// for.  A version that keeps the text but changes the result (an earlier
// one, which knows nothing of them) leaves a correct row that disagrees, and
// the inputs are then not the file's.
#pragma once

#include <string>

#include "core/SystemData.h"

namespace trabol {

// Whether `t` holds any input to keep: a horse absent, or a reserve order
// that differs from its start values.
bool HoldsResultInputs(const SystemTables& t);

// No horse absent, every reserve order at its start values (position p
// holds start number p).
void ClearResultInputs(SystemTables& t);

// The spare text line of horse 1 of leg 1 as the file holds it: the inputs
// of `t` with its CorrectRow behind the mark, then `spareText`.  Without
// inputs to keep, `spareText` alone.
std::string ResultInputsSpareTextLine(const SystemTables& t, const std::string& spareText);

// After a file was read into `t` (its spare texts and LoadedCorrectRow): the
// inputs the spare text of horse 1 of leg 1 carries, where they were entered
// for the file's correct row; otherwise none (ClearResultInputs).  The spare
// text keeps what follows the inputs; a text without the mark stays whole.
void TakeResultInputsOfFile(SystemTables& t);

}  // namespace trabol
