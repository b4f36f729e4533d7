#include "core/DecimalText.h"

#include "core/NumberText.h"

namespace trabol {
namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string WithDecimalSeparator(std::string text, char separator) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if ((text[i] == ',' || text[i] == '.') && Digit(text[i - 1]) && Digit(text[i + 1])) text[i] = separator;
    return text;
}

std::string ShownDecimals(std::string text) { return WithDecimalSeparator(std::move(text), DecimalSeparator()); }

}  // namespace trabol
