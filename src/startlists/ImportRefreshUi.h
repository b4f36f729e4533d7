// What every import does on the windows once the tables are filled: its
// messages, the graph window's leg headings, the board's order label and
// the captions.
#pragma once

#include <QString>
#include <string>

#include "startlists/OperatorPage.h"

namespace trabol {

// The clipboard's plain text in UTF-8 (empty when it holds none or it did
// not come), read once as the notes read a paste (TextCopy), cut one
// character past the bound of a paste: a paste far too large is refused
// all the same, unconverted.
std::string PastedText();
// The messages of an import in order, its refusal last.
void ShowImportMessages(const ImportReport& report);
// "V75" gives the headings "V75-1" .. "V75-7" on the graph window; an empty
// game empties them.
void SetGraphLegHeadings(const std::string& game);
// The board ordered by percentage, as every road that brings a list leaves
// it: every leg sorted, its label saying "prosentti", and drops no longer
// moving horses in the own order.
void SetBoardOrderedByPercentage();
// Writes all three captions: every road that brings a list names it on the
// main window, the board and the graph window, so that none of them goes on
// naming the list brought before.
void ApplyImportCaptions(const ImportCaptions& captions);

}  // namespace trabol
