// The bet-file window: track, race date, first leg, coupon range and
// syndicate game of the bet file for the Finnish tote's online service.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <optional>
#include <string>
#include <vector>

#include "output/BetFile.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace trabol {

class TATGFilform : public Form {
    Q_OBJECT
public:
    TATGFilform();
    void FormShow() override;
    void FormActivate() override;

    QRadioButton* RadioButton1 = nullptr;  // all coupons
    QRadioButton* RadioButton2 = nullptr;  // coupons SpinEdit1 .. SpinEdit2
    Label* labelalla = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QLineEdit* Edit1 = nullptr;            // race date
    Label* Label6 = nullptr;               // the game's first leg
    QLineEdit* Editforstaavdelning = nullptr;
    QLineEdit* Edit3 = nullptr;            // track code
    QRadioButton* cbx = nullptr;           // own track code typed into Edit3
    QRadioButton* RBSpelval1 = nullptr;    // T76
    QRadioButton* RBSpelval2 = nullptr;    // V75
    QRadioButton* RBSpelval3 = nullptr;    // GS75
    QPushButton* Button5 = nullptr;        // "Porukkapeli"
    Label* Labelporukkapeli = nullptr;
    QPushButton* Button1 = nullptr;        // "Tallenna "
    QPushButton* Button2 = nullptr;        // "Paluu"
    Label* Sparadfil = nullptr;

    // The track radio of a caption ("Forssa", "Solvalla", ...), or nullptr.
    QRadioButton* TrackRadio(const QString& caption) const;

    void Button1Click();
    // Builds the bet file from the window, the syndicate settings and the
    // system, and writes it where the user chooses.
    void WriteUploadFile();

private:
    struct Track {
        QRadioButton* radio;
        const BetTrack* track;
    };
    void BuildTracks();
    // Selects a track's radio; nullptr selects none and empties the code.
    void SelectTrack(QRadioButton* radio);
    std::vector<QRadioButton*> TrackRadios() const;
    void SelectGame(QRadioButton* game);
    // What the window keeps between showings (the game it last applied, the
    // range of coupons) is the race's it was shown for: a list brought in
    // afresh or a system loaded starts it as the program's start does.
    void StartAnotherRace();
    // The first leg the window offers: the race number the list names for
    // its first leg, else the game's own, GS75 4, every other 5.
    QString GameFirstLeg() const;
    // Records the first leg and the own track code the window holds as
    // typed for the race of the list held: a first leg other than the
    // game's own, a code with the captionless radio.
    void RememberTypedFields();
    BetFileRequest Request() const;
    std::vector<Track> tracks_;
    // The list (SystemTables::ListNumber) the window was last filled for.
    std::optional<int32> shownList_;
};

}  // namespace trabol
