#include "startlists/TData.h"

namespace trabol {

void TData::KavdClick(int) {}
void TData::MovePopupsWithBoard() {}
void TData::ClosePopups() {}

}  // namespace trabol
