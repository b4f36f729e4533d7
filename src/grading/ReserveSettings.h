// The reserve-horse settings: the four modes, each leg's order of the
// sixteen start numbers as the reserve window arranges it by dragging its
// numbered labels, and the two fixed reserves per leg.
//
// Label R<leg><n> (n = 1..16) shows ReserveLabelHorse[leg][n] and stands at
// order position ReserveLabelSlot[leg][n]; closing the window writes the
// order from the labels: ReserveOrder[leg][slot of n] = horse of n.
#pragma once

#include <array>
#include <string_view>

#include "core/SystemData.h"

namespace trabol {

// The letter of a mode beside the main window's "Varahevoset" button, as the
// reserve window's close writes it ("-", "V", "K", "L") and as a load writes
// it ("-", "V", "F", "L").  Empty for a value outside 1..4.
const char* ReserveLetterOnClose(int mode);
const char* ReserveLetterAfterLoad(int mode);

// The x of the order positions of one leg's row and the offset that centres a
// dragged label on the pointer, from the leg area's left edge and width and
// the label width.  Position 17 is only the right end of the drop search.
struct ReservePositions {
    std::array<int32, 18> ReserveSlotX{};  // [1..17]
    int32 DragLabelOffset = 0;
};
ReservePositions ComputeReservePositions(int areaLeft, int areaWidth, int labelWidth);

// The state of one drag of a reserve label.
struct ReserveDrag {
    int32 DraggedReserveLabel = 0;  // leg digit then position digits: 27 = R27, 116 = R116
    byte DragStartPosition = 0;
    int32 DropLabelLeft = 0;
    byte DropPosition = 0;
};

// The number of label R<leg><n> as the drag records it, and back.
int32 ReserveLabelNumber(int leg, int n);
bool DecodeReserveLabelNumber(int32 number, int& leg, int& n);

// The leg's default order: the start numbers of group A ascending, then B, C,
// D, then the unmarked ones.
std::array<byte, 17> DefaultReserveOrder(const SystemTables& d, int leg);

// Activation of the reserve window, on the tables: every leg whose marks
// changed gets its default order with every label at its own position; every
// leg's flag is cleared, and so is the loaded-layout flag.  The result tells
// which legs were rebuilt.
std::array<bool, 8> ActivateReserveLegs(SystemTables& d);

// A drag of label R<leg><n> begins.
void StartReserveDrag(const SystemTables& d, ReserveDrag& drag, int leg, int n);
// Where a dragged label's left edge goes while the pointer is at x within the
// leg's area.
int DraggedLabelLeft(const ReservePositions& pos, int pointerXInArea);
// The drop position from DragStartPosition and DropLabelLeft; the other
// labels of the leg between the two positions close up by one place.  The
// dragged label itself is left alone.
void MoveReserveInLeg(SystemTables& d, ReserveDrag& drag, const ReservePositions& pos, int leg);
// The drag of label R<leg><n> ends with its left edge at labelLeft: the
// label takes DropPosition and the others move up or down.
void EndReserveDrag(SystemTables& d, ReserveDrag& drag, const ReservePositions& pos, int leg, int n,
                    int labelLeft);

// A fixed-reserve field's text as stored: a whole number brought into
// 0..16; anything else 0.
byte FixedReserveFromText(std::string_view text);

// Closing the reserve window: the mode of the selected radio button (0 when
// none is), the order from the labels, and the fixed reserves as given
// (fixed[leg][1..2]).
void StoreReserveSettings(SystemTables& d, int selectedMode, const std::array<std::array<byte, 3>, 8>& fixed);

// After a system file was read: a leg whose label positions or order are not
// both permutations of 1..16 gets its default order (stored as its order
// too); then every label shows the horse of its position and the window
// is told to place the labels at their loaded positions.
void SyncReserveLabelsAfterLoad(SystemTables& d);

// Whether a leg's 1..16 entries are a permutation of 1..16.
bool IsPermutation16(const std::array<byte, 17>& row);

}  // namespace trabol
