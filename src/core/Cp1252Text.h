// What a text becomes in a Windows-1252 file, as EncodeLines
// (core/FileEncoding) writes it: the characters it cannot hold, and how
// much of a text fits a bound on the file's size.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trabol {

// The first `most` distinct characters of the UTF-8 `text` that
// Windows-1252 cannot hold (each as its UTF-8), in the order they first
// come; `more` tells whether further ones follow.
std::vector<std::string> CharactersCp1252Lacks(std::string_view text, std::size_t most, bool* more = nullptr);

// Cuts the UTF-8 `lines` to as much of their beginning as EncodeLines writes
// in at most `limit` bytes: whole lines, then as many whole characters of the
// next one as fit with its line end.  True when anything was cut.  One pass
// over the text, however many lines it has.
bool CutLinesToFileSize(std::vector<std::string>& lines, std::size_t limit);

}  // namespace trabol
