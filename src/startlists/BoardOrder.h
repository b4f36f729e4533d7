// Which horse stands in which row of the start-list board.
//
// Every leg column has 16 display slots; slot s has its top at 29 x s.  A
// horse's panel stands in the slot whose top equals the panel's top, so the
// board's order is held by the panel tops alone.  The window reads its panel
// tops into a PanelTops table, lets these routines move them, and puts them
// back on the panels.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/SystemData.h"

namespace trabol {

// Top of every panel, [leg 1..7][start number 1..16].
using PanelTops = Table2<int32, 8, 17>;
// A leg's order: [position 1..16] = start number.
using LegOrder = std::array<int, 17>;

constexpr int kSlotPitch = 29;
constexpr int32 SlotTop(int slot) { return kSlotPitch * slot; }
// The fixed slot tops, [slot 1..16]; slot 0 unused.
extern const std::array<int32, 17> kSlotTops;

// Every panel in the slot of its start number.
PanelTops StartNumberTops();
// The slot 1..16 whose top equals `top`, 0 when none does.
int SlotAt(int32 top);

// ---- Sorts ------------------------------------------------------------------------

enum class SortKey { Percent, Points, Odds };

// The exchange pass over one leg's 16 keys ([start number 1..16]): for each
// position i and each later position j the two entries change places when
// the key's test holds.  Not stable: equal keys keep no start-number order.
LegOrder ExchangeOrder(const std::array<int32, 17>& keys, SortKey key);
// The keys of one leg for a sort.
std::array<int32, 17> LegKeys(const SystemTables& d, int leg, SortKey key);
// Places the horse at position s of `order` in slot s.
void PlaceLeg(PanelTops& tops, int leg, const LegOrder& order);

// Every leg by public percentage; while OwnOrderSeeded is 0 the result also
// becomes the own order of every leg, and OwnOrderSeeded is set.
void SortByStreck(SystemTables& d, PanelTops& tops);
// Whether the own order is still what a board of no percentages seeded,
// the start-number order of every leg, while no leg holds a percentage:
// the percentages that come in then give the own order its first seed.
bool OwnOrderAwaitsPercentages(const SystemTables& d);
// Every leg by odds or points; the own order is left alone.
void SortEveryLeg(const SystemTables& d, PanelTops& tops, SortKey key);

// ---- Dragging a horse to another slot of its leg -------------------------------------

// The code of a pressed panel: leg x 10 + start number below 10, leg x 100 +
// start number from 10 on; and back to the leg.
int32 PanelCode(int leg, int horse);
int PanelCodeLeg(int32 code);
// Records the press on horse `horse` of leg `leg` whose panel stands at `top`:
// DraggedPanelCode, DragStartTop and DragSlot.
void PressHorsePanel(SystemTables& d, int leg, int horse, int32 top);
// DragSlot from DragStartTop: the last slot whose top - 8 lies above it.
void BeginHorseDrag(SystemTables& d);

enum class DropOutcome { Moved, OutOfRange, NotOwnOrder };
// The drop at DropY: direction and target slot, then the move of the own
// order when it is on show.
DropOutcome DropHorsePanel(SystemTables& d, PanelTops& tops);
// Applies the pending move (MoveDirection) to the dragged leg's own order,
// then places the dragged leg, or every leg when RelayoutAllLegs is set.
void RebuildOwnOrder(SystemTables& d, PanelTops& tops);
// Every leg placed by the own order as it stands, as "Oma" does.
void ShowOwnOrder(SystemTables& d, PanelTops& tops);

// ---- After a load ------------------------------------------------------------------

// Every leg's shown rows (`shown(leg, start number)`) moved up into the first
// slots in the order they stand, the hidden rows below them in theirs: the
// board shows the horses it holds from the top down, with no empty row
// between them, whatever slots another list's order had left them in.
void CloseUpShownRows(PanelTops& tops, const std::function<bool(int, int)>& shown);
// The start number standing in each slot 1..16 of `leg`; 0 where none does.
LegOrder SlotOrder(const PanelTops& tops, int leg);

// HorseDisplaySlot from the panel tops; a panel in no slot keeps its value.
void SnapshotBoardOrder(SystemTables& d, const PanelTops& tops);

// ---- Own order file (*.odg) --------------------------------------------------------

constexpr int kOwnOrderFileLines = 112;
// 112 lines: leg 1 slots 1..16, then leg 2, ...
std::vector<std::string> OwnOrderFileLines(const SystemTables& d);
// The own order of a file.  False, with `order` untouched, when the file has
// fewer than 112 lines or one of them is no whole number (`error` empty: the
// load stops silently), or a value lies outside 0..16 (`error` says which line).
bool ParseOwnOrderFile(const std::vector<std::string>& lines, Table2<int32, 8, 17>& order, std::string& error);
// The path with its extension replaced by ".odg" (added when it has none).
std::string ForceOdgExtension(const std::string& path);

}  // namespace trabol
