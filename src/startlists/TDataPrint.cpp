#include "startlists/TData.h"

namespace trabol {

void TData::Button13Click() {}
void TData::Button14Click() {}
void TData::Button15Click() {}

}  // namespace trabol
