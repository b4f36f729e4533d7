// The board's leg pop-ups: a bar chart of one leg's public percentages in
// the board's current order, standing over the board at a fixed place per
// leg.  One class set up per leg; TF11 .. TF77 are thin subclasses of it.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

struct LegPopupMember {
    int leg;
    int offset;                 // Left from the board's Left
    const char* titleName;      // the leg title label
    const char* closeBoxName;   // the close box shape
};

class LegPopup : public Form {
    Q_OBJECT
public:
    explicit LegPopup(const LegPopupMember& member);
    void FormCreate() override;
    void FormActivate() override;

    int Leg() const { return member_.leg; }
    // Clears the leg's open flag and closes the pop-up; the board is left alone.
    void CloseLegPopup();
    // Left and top beside the board.
    void PlaceBesideBoard();

    Label* Title = nullptr;          // "75-n"
    Label* Prop1 = nullptr;
    Label* Prop2 = nullptr;
    Shape* CloseBox = nullptr;
    Label* Label21 = nullptr;        // "X" over the close box
    Label* NameLabel[17] = {};       // Label1 .. Label16
    Shape* Bar[17] = {};             // Shape1 .. Shape16
    Label* PointsLabel[17] = {};     // LP1 .. LP16 (shown in leg 1 only)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    LegPopupMember member_;
};

// The pop-up of leg 1..7.
LegPopup* LegPopupOf(int leg);

}  // namespace trabol
