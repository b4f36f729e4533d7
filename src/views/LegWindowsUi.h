// The three families of per-leg windows (graphs, start lists beside the main
// window, start lists beside the reduced-system window): one class each,
// set up by leg; the seven windows of a family are thin subclasses of it.
// Also the small label helpers the graph windows and the board's pop-ups share.
#pragma once

#include <QPushButton>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

// ---- Label helpers -----------------------------------------------------------------

// A transparent label showing its text as plain text; auto-sized when no size
// is given.
Label* MakeDataLabel(QWidget* parent, const QString& name, int x, int y, int w = -1, int h = -1);
void SetDataText(Label* label, const QString& text);
void SetDataText(Label* label, const std::string& text);
// Red and struck out for a scratched horse, black and not struck out
// otherwise; the other font style bits stay as they are.
void SetScratchedLook(Label* label, bool scratched);
// A thin black line.
QWidget* MakeRule(QWidget* parent, int x, int y, int w, int h);
// Resizes a window to the extent of its visible children.
void FitToVisibleChildren(QWidget* window);

// ---- Per-leg graph windows ("75-1" .. "75-7") ------------------------------------------

struct LegGraphMember {
    int leg;
    const char* fontFamily;       // the window's font: name labels and "Paluu"
    int fontPixels;
    bool keepsReturnButton;       // "Paluu" stays even when start number 16 is taken
};

// A leg's public, system and reduced-system percentage per horse as bars.
class LegGraphWindow : public Form {
    Q_OBJECT
public:
    explicit LegGraphWindow(const LegGraphMember& member);
    void FormShow() override;
    void FormActivate() override;

    // Redraws the window from the tables.
    void DrawLegGraph();
    // After a system was loaded: the caption it was created with, then the
    // drawing of the loaded lists (which names a Swedish game's race).
    void RedrawAfterLoad();
    void Button1Click() { Close(); }

    int Leg() const { return member_.leg; }

    Label* NameLabel[17] = {};          // h1..h16
    Shape* Bar[3][17] = {};             // sp, sf, sr
    Label* BarText[3][17] = {};         // lp, lf, lr
    QPushButton* Button1 = nullptr;     // "Paluu"

private:
    LegGraphMember member_;
};

// ---- Leg start-list windows beside the main window ("Lähtö 1" .. "Lähtö 7") ------------

class LegStartListWindow : public Form {
    Q_OBJECT
public:
    explicit LegStartListWindow(int leg);
    void FormCreate() override;
    void FormActivate() override;

    int Leg() const { return leg_; }

    Label* PercentLabel[16] = {};   // s1..s15
    Label* OddsLabel[16] = {};      // o1..o15
    Label* NumberLabel[16] = {};    // n1..n15
    Label* HorseLabel[16] = {};     // h1..h15

private:
    int leg_;
};

// ---- Leg start-list views beside the reduced-system window ------------------------------

class LegViewWindow : public Form {
    Q_OBJECT
public:
    explicit LegViewWindow(int leg);
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    int Leg() const { return leg_; }

    Label* NumberLabel[16] = {};    // n1..n15
    Label* HorseLabel[16] = {};     // h1..h15

private:
    int leg_;
};

}  // namespace trabol
