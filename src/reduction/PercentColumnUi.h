// The public-percentage cells that the reduce window and the system
// percentage table share, and their twin "Streck" / "Streck -100" choice.
#pragma once

namespace trabol {

// "Streck": the public percentages as imported, in both windows' cells.
void FillPercentColumn();
// "Streck -100": each leg's percentages scaled to 100, in both windows.
void ComputeStreckPercentColumn();
// A "Streck" (0) or "Streck -100" (1) radio button of either window was
// chosen: the mode, the twin buttons of both windows and the cells follow.
void ChooseStreckMode(int mode);

}  // namespace trabol
