// Text files as this program exchanges them with its Windows users:
// Windows-1252, CR LF after every line (the last one too), no BOM written.
// Reading honours a BOM and accepts CR LF, LF or CR line ends.
// In memory every text is UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trabol {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold are written as '?'.
std::string Utf8ToCp1252(std::string_view text);

// Splits the raw bytes of a file into UTF-8 lines.
std::vector<std::string> DecodeLines(std::string_view bytes);
// Joins lines into the bytes of a file.
std::string EncodeLines(const std::vector<std::string>& lines);

// Whole-file reads and writes.  False when the file cannot be opened, read
// or written; a failed read leaves `lines` untouched.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);
bool ReadFileBytes(const std::string& path, std::string& bytes);
bool FileExists(const std::string& path);
// The path with its extension (the last "." of the file name on) replaced by
// `extension` (".eko"), or `extension` added when the name has none.
std::string ForceExtension(const std::string& path, const std::string& extension);

// Numbers in text.  Integers: optional blanks around, optional sign, digits.
bool ParseInt(std::string_view text, std::int64_t& value);
bool ParseInt32(std::string_view text, std::int32_t& value);
// Reals are written with the user's decimal separator and read with either
// "," or ".".
void SetDecimalSeparator(char separator);
char DecimalSeparator();
std::string FormatReal(double value);
bool ParseReal(std::string_view text, double& value);

}  // namespace trabol
