// The main window's A/B/C/D condition list and distribution block.
#include "core/SystemData.h"
#include "core/TV75x.h"

namespace trabol {

void TV75x::AbcdGroupCellPressed(int slot, int leg, int group) {}
void TV75x::AbcdCountCellPressed(int slot, int count) {}
void TV75x::ClearAbcdConditions() {}
void TV75x::ScrollAbcdList() {}
void TV75x::ClearAbcdNejFlags() {}
void TV75x::ExcludeListedDistributions() {}
void TV75x::AbcdListPressed(int row, int column) {}

void TV75x::InitAbcdListHeader() {
    auto set = [this](int col, const char* text) { ABClista->setItem(0, col, new QTableWidgetItem(QString::fromUtf8(text))); };
    set(0, " A  B  C  D");
    set(1, "  Rader");
    set(2, " Kvar");
}

}  // namespace trabol
