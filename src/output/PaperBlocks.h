// The layout state of one paper print run, shared by its blocks: the page
// metrics, the print cursor and the drawing helpers.
#pragma once

#include <string>
#include <vector>

#include "output/PaperPrint.h"

namespace trabol {

// A number as printed, plain decimal; and the same after a blank.
inline std::string Num(long long v) { return std::to_string(v); }
inline std::string BlankNum(long long v) {
    std::string s(1, ' ');
    s += std::to_string(v);
    return s;
}

struct PaperRun {
    PaperRun(PrintSurface& s, const SystemTables& d, const PaperPrintJob& job) : s(s), d(d), job(job) {}

    PrintSurface& s;
    const SystemTables& d;
    const PaperPrintJob& job;

    // Page metrics.
    double pxPerMmV = 0, pxPerMmH = 0;
    double LH = 0;    // line height of the print font
    int P = 0;        // line pitch
    int T = 0, B = 0, L = 0, R = 0;
    int PW = 0, PH = 0;
    int linesPerPage = 0;
    int dr = 0;       // a rule lies this far above the text line below it

    // Print cursor.
    int x = 0, line = 0, blockEnd = 0, rightEdge = 0;

    int w(const std::string& text) const { return s.TextWidth(text); }
    int b() const { return w(" "); }
    void Text(int px, int py, const std::string& text) { s.TextOut(px, py, text); }
    // A text with bold added to the canvas font, which loses bold right after.
    void Bold(int px, int py, const std::string& text);
    // Text centred between two x positions.
    void Centred(int x1, int x2, int py, const std::string& text);
    void HLine(int x1, int x2, int py) { s.Line(x1, py, x2, py); }
    void VLine(int px, int y1, int y2) { s.Line(px, y1, px, y2); }
    // Lines through the points in turn.
    void Path(std::initializer_list<std::pair<int, int>> points);
    void DoublePen() { s.SetPenWidth(s.PenWidth() * 2); }
    void RestorePen() { s.SetPenWidth(RoundHalfEven(s.PenWidth() / 2.0)); }
    void NewPage() { s.NewPage(); }
    bool Breaks(int y, int h) const { return PH - B < y + h; }
    // A new page when the height h below y does not fit; y moves to its top.
    bool PageBreak(int& y, int h) {
        if (!Breaks(y, h)) return false;
        NewPage();
        y = T;
        return true;
    }
    // The one line of a block that has nothing to show.
    void NothingLine(int y, const std::string& text) {
        Bold(L, y, text);
        blockEnd = RoundHalfEven(y + 1.8 * P);
    }
};

// The condition blocks, in print order.
void PrintAbcdConditions(PaperRun& r);
void PrintHorseConditions(PaperRun& r);
void PrintScoringConditions(PaperRun& r);
void PrintOtherConditions(PaperRun& r);

// The blocks after the conditions.
void PrintAbcdList(PaperRun& r);
void PrintWinShare(PaperRun& r, const SystemData& d);
void PrintCoupons(PaperRun& r, const SystemData& d);
void PrintOwnText(PaperRun& r);

}  // namespace trabol
