// The imports' buttons on the start-list board.
#include "startlists/TData.h"

namespace trabol {

void TData::Button1Click() {}
void TData::Button21Click() {}
void TData::Button23Click() {}
void TData::Button28Click() {}
void TData::Button24Click() {}
void TData::Button25Click() {}
void TData::Button26Click() {}
void TData::Button27Click() {}

}  // namespace trabol
