// The start-list export fetched over HTTP for the game in GameCode, with the
// refreshes and captions that follow it.
#pragma once

namespace trabol {

void FetchStartListExport();

}  // namespace trabol
