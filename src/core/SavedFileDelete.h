// Deleting saved "*.V75" files from one folder, one file at a time.
#pragma once

#include <string>

namespace trabol {

// The file that the delete command acts on for the name typed by the user:
// the name with its extension made ".V75" (an extension ".V75" in any case
// is kept as typed), taken relative to `folder` unless absolute.  Empty when
// that file does not exist as a regular file (links are followed) or does
// not lie directly in `folder`.  The result is the exact path whose
// existence was checked: the one to name and to delete.
std::string SavedFileToDelete(const std::string& folder, const std::string& typed);

// Opens the file for reading, closes it and deletes it (a link is deleted,
// not its target).  False when any of that fails.
bool DeleteSavedFile(const std::string& path);

}  // namespace trabol
