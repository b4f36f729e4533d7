// Colour values as the program stores them: $00BBGGRR.
#pragma once

#include <cstdint>

namespace trabol {

using Colour = std::uint32_t;

constexpr Colour clBlack = 0x00000000;
constexpr Colour clMaroon = 0x00000080;
constexpr Colour clGreen = 0x00008000;
constexpr Colour clOlive = 0x00008080;
constexpr Colour clNavy = 0x00800000;
constexpr Colour clPurple = 0x00800080;
constexpr Colour clTeal = 0x00808000;
constexpr Colour clGray = 0x00808080;
constexpr Colour clSilver = 0x00C0C0C0;
constexpr Colour clRed = 0x000000FF;
constexpr Colour clLime = 0x0000FF00;
constexpr Colour clYellow = 0x0000FFFF;
constexpr Colour clBlue = 0x00FF0000;
constexpr Colour clFuchsia = 0x00FF00FF;
constexpr Colour clAqua = 0x00FFFF00;
constexpr Colour clWhite = 0x00FFFFFF;
constexpr Colour clCream = 0x00F0FBFF;
constexpr Colour clMoneyGreen = 0x00C0DCC0;
constexpr Colour clSkyBlue = 0x00F0CAA6;
constexpr Colour clBtnFace = 0x00F0F0F0;
constexpr Colour clLightYellow = 0x00C8FFFF;   // unmarked start-list rows, main window
constexpr Colour clPaleYellow = 0x00E8FFFF;    // label areas of the main window

// Colour of a mark group: 1..4 = A..D; anything else is unmarked (white).
constexpr Colour GroupColour(int group) {
    switch (group) {
    case 1: return clFuchsia;
    case 2: return clYellow;
    case 3: return clAqua;
    case 4: return clSilver;
    default: return clWhite;
    }
}

}  // namespace trabol
