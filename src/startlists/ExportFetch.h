// The start-list export: one text file of the operator's V75 and GS75 start
// lists, a line per horse with 14 fields separated by ";".
#pragma once

#include <string>
#include <string_view>

#include "core/SystemData.h"
#include "startlists/OperatorPage.h"

namespace trabol {

inline constexpr const char* kExportPath = "/tsexport.txt";
// What the user is told when the export could not be had, or held no horse.
inline constexpr const char* kExportMissing = "Filen med startlistor saknas.";

// "V75" when GameCode is "v75", else "GS75".
std::string ExportGameName(const SystemData& d);

// Reads the lines of the game named by GameCode from a downloaded export.
// Refused, with nothing changed, when the game does not occur in it or no
// horse line of it can be stored.
ImportReport ImportStartListExport(SystemData& d, std::string_view body, const std::string& makerAddress);

ImportCaptions ExportCaptions(const SystemData& d, const std::string& makerAddress);

}  // namespace trabol
