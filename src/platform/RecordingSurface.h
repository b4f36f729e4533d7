// A printer for tests: fixed metrics, and every document call and drawing
// primitive recorded in order.  Header only and free of Qt, so that engine
// tests can lay out printouts on it.
//
// Metrics: the page is widthMm x heightMm at pxPerMm pixels per millimetre in
// both directions (resolution = pxPerMm * 25.4 dpi); every character (UTF-8
// code point) of a text is Round(font size in points * charWidthPerPoint)
// pixels wide, whatever the font's name or style.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/PrintSurface.h"

namespace trabol {

struct PrintOp {
    enum Kind { BeginDoc, NewPage, EndDoc, Text, Line };
    Kind kind = Text;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    std::string text;  // Text: the text; BeginDoc: the job's title
    PrintFont font;    // Text: the font in effect
    int pen = 0;       // Line: the pen width in effect
    int page = 0;      // page of the document (from 1); 0 outside a document
};

class RecordingSurface : public PrintSurface {
public:
    explicit RecordingSurface(int widthMm = 210, int heightMm = 297, double pxPerMm = 10.0)
        : widthMm_(widthMm), heightMm_(heightMm), pxPerMm_(pxPerMm) {}

    double charWidthPerPoint = 2.0;
    bool failBegin = false;  // BeginDoc refuses, as a printer that cannot start
    std::vector<PrintOp> ops;

    int PageWidth() const override { return RoundHalfEven(widthMm_ * pxPerMm_); }
    int PageHeight() const override { return RoundHalfEven(heightMm_ * pxPerMm_); }
    int PageWidthMm() const override { return widthMm_; }
    int PageHeightMm() const override { return heightMm_; }
    int Resolution() const override { return RoundHalfEven(pxPerMm_ * 25.4); }

    bool Portrait() const override { return portrait_; }
    void SetPortrait(bool portrait) override {
        if (printing_ || portrait == portrait_) return;
        portrait_ = portrait;
        std::swap(widthMm_, heightMm_);
    }

    const PrintFont& Font() const override { return font_; }
    void SetFont(const PrintFont& font) override { font_ = font; }
    int PenWidth() const override { return pen_; }
    void SetPenWidth(int pixels) override { pen_ = pixels; }
    int TextWidth(std::string_view text) const override {
        int chars = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) ++chars;
        return chars * RoundHalfEven(font_.size * charWidthPerPoint);
    }

    void Line(int x1, int y1, int x2, int y2) override {
        if (!printing_) return;
        PrintOp& op = Record(PrintOp::Line);
        op.x = x1, op.y = y1, op.x2 = x2, op.y2 = y2, op.pen = pen_;
    }
    void TextOut(int x, int y, std::string_view text) override {
        if (!printing_) return;
        PrintOp& op = Record(PrintOp::Text);
        op.x = x, op.y = y, op.text = std::string(text), op.font = font_;
    }

    bool BeginDoc(const std::string& title) override {
        if (failBegin || printing_) return false;
        printing_ = true;
        page_ = 1;
        Record(PrintOp::BeginDoc).text = title;
        return true;
    }
    void NewPage() override {
        if (!printing_) return;
        ++page_;
        Record(PrintOp::NewPage);
    }
    void EndDoc() override {
        if (!printing_) return;
        Record(PrintOp::EndDoc);
        printing_ = false;
        page_ = 0;
    }
    bool Printing() const override { return printing_; }

    // Queries for tests.
    int Documents() const { return Count(PrintOp::BeginDoc); }
    // Pages of all documents together.
    int Pages() const { return Count(PrintOp::BeginDoc) + Count(PrintOp::NewPage); }
    std::vector<PrintOp> Texts(int page = 0) const {
        std::vector<PrintOp> out;
        for (const PrintOp& op : ops)
            if (op.kind == PrintOp::Text && (page == 0 || op.page == page)) out.push_back(op);
        return out;
    }
    void Clear() { ops.clear(); }

private:
    PrintOp& Record(PrintOp::Kind kind) {
        PrintOp& op = ops.emplace_back();
        op.kind = kind;
        op.page = page_;
        return op;
    }
    int Count(PrintOp::Kind k) const {
        int n = 0;
        for (const PrintOp& op : ops) n += op.kind == k;
        return n;
    }

    int widthMm_, heightMm_;
    double pxPerMm_;
    bool portrait_ = true;
    PrintFont font_;
    int pen_ = 1;
    bool printing_ = false;
    int page_ = 0;
};

}  // namespace trabol
