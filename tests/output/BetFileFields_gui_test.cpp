// The bet-file window's fields as the tote reads them, met as the user meets
// them: in a program started afresh and in one that worked on another race
// before.  A field the tote can't read is refused before anything is
// written, naming the field; a page or a saved system whose day is no day of
// the calendar gives no day, and the window asks for one.
#include <QApplication>
#include <QClipboard>
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BetFileFixture.h"
#include "another_race.h"
#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "race_view.h"
#include "output/TATGFilform.h"
#include "platform/Controls.h"
#include "startlists/StartlistImportFixtures.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

namespace trabol {
namespace {

using test::Dialogs;
using test::Find;

void Copy(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }

// A field emptied and typed into, key by key, as the user does; a text
// with characters no key gives (an invisible space, a Greek letter) is
// pasted, as it comes from a web page.
void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    bool keys = true;
    for (QChar c : text) keys = keys && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (keys) {
        QTest::keyClicks(edit, text);
        return;
    }
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(edit->text(), text);
}

class BetFileFields : public test::FreshProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char* name) const { return QDir(here).filePath(QString::fromUtf8(name)); }

    // The program as the user meets it; each start writes its files into a
    // folder of its own.
    void Start(bool afresh) {
        test::FreshProgram();
        Dialogs().clear();
        const QString folder = QStringLiteral("ajo%1").arg(++starts);
        ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        here = dir.filePath(folder);
        if (!afresh) test::ShowAnotherRace(here);
    }
    // A V75 system: the line layout's V75 list of 14 December 2024 and one
    // coupon of a single row.
    static void V75System() {
        Copy(test::LinePageV75());
        test::Press(Forms().ATGBrowser->LinuxV75);
        ASSERT_EQ(Sys().StartListDate, "2024-12-14");
        test::AddCoupon(Sys(), test::SingleRowCoupon(3));
    }
    // "Tallenna " of the bet-file window, the file chosen in the dialog.
    static void PressSave(const QString& path) {
        Dialogs().fileNames = {path};
        window()->Button1->click();
    }
    // "Tallenna " without a word: the fields of the file's first line, up to
    // the legs.
    QByteArray WrittenLineStart(const char* name) const {
        PressSave(Path(name));
        EXPECT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        const QByteArray line = test::Bytes(Path(name));
        return line.left(line.indexOf("T75;") + 4);
    }
    static TATGFilform* window() { return Forms().ATGFilform; }

    QTemporaryDir dir;
    QString here = dir.path();
    int starts = 0;
};

const char* const kStarts[] = {"afresh", "after another race"};

QString Refused(const char* field, const char* what) {
    return QString::fromStdString(test::FieldRefusal(field, what));
}

// The texts the window shows the user: its labels, the titles of its frames
// and the captions of its buttons, without the blanks around them.
QStringList VisibleTexts(QWidget* window) {
    QStringList texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        if (auto* label = qobject_cast<Label*>(w)) texts << label->text().trimmed();
        else if (auto* box = qobject_cast<QGroupBox*>(w)) texts << box->title().trimmed();
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text().trimmed();
    }
    texts.removeAll(QString());
    return texts;
}

// The field a refusal names: the text in quotes after "Kenttä " or
// "Kentässä "; empty when it names none.
QString NamedField(const QString& message) {
    static const QRegularExpression named(QStringLiteral("^Kent(?:tä|ässä) \"([^\"]*)\""));
    return named.match(message).captured(1);
}

// The fields measured in the window of a V75 system, each typed as the user
// would: every one is refused naming the field, the save dialog never opens,
// and the bet file written before stays as it was.
TEST_F(BetFileFields, AFieldTheToteCannotReadIsRefusedNamingIt) {
    const char* invisible = "on näkymätön merkki, kuten sitova tai leveydetön välilyönti";
    const struct Case {
        const char* field;  // the object name of the field typed into
        QString text;
        QString message;
    } cases[] = {
        {"Edit1", QStringLiteral("14.12\u200B"), Refused("Ravipäivä", invisible)},
        {"Edit1", QStringLiteral("\u200B"), Refused("Ravipäivä", invisible)},
        {"Edit1", QStringLiteral("14.12\u00A0"), Refused("Ravipäivä", invisible)},
        {"Edit1", QStringLiteral("31.2"), Refused("Ravipäivä", "on \"31.2\", joka ei ole päivämäärä")},
        {"Edit1", QStringLiteral("31.2."), Refused("Ravipäivä", "on \"31.2.\", joka ei ole päivämäärä")},
        {"Edit1", QStringLiteral("29.2.2025"), Refused("Ravipäivä", "on \"29.2.2025\", joka ei ole päivämäärä")},
        {"Editforstaavdelning", QStringLiteral("x9"),
         Refused("Lähtö", "on \"x9\", joka ei ole lähdön numero")},
        {"Editforstaavdelning", QString(), Refused("Lähtö", "on tyhjä")},
        {"Editforstaavdelning", QStringLiteral("0"), Refused("Lähtö", "on \"0\", joka ei ole lähdön numero")},
        {"Edit3", QStringLiteral("S\u200B"), Refused("Rata", invisible)},
        {"Edit3", QStringLiteral("S\u03A9"), Refused("Rata", "on merkki \"Ω\", jota tiedostoon ei voi kirjoittaa")},
        {"Edit3", QStringLiteral("s1"), Refused("Rata", "on \"s1\", joka ei ole ratatunnus")},
    };
    for (const char* start : kStarts) {
        SCOPED_TRACE(start);
        Start(start == kStarts[0]);
        V75System();
        window()->Show();
        const QStringList shown = VisibleTexts(window());
        const QString betFile = Path("kupongit.txt");
        PressSave(betFile);
        ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
        const QByteArray written = test::Bytes(betFile);
        // The first leg is the race the list names for it, "Lopp 4".
        ASSERT_TRUE(written.startsWith("SV;14.12;4;T75;")) << written.toStdString();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.field + (" \"" + c.text.toStdString() + "\""));
            Dialogs().clear();
            Retype(window()->Edit1, QStringLiteral("14.12"));
            Retype(window()->Editforstaavdelning, QStringLiteral("5"));
            window()->TrackRadio(QStringLiteral("Solvalla"))->click();
            Retype(Find<QLineEdit>(window(), QString::fromUtf8(c.field)), c.text);
            PressSave(betFile);
            EXPECT_EQ(Dialogs().messages, QStringList{c.message});
            // The field is named as the user sees it in the window, not by
            // a tooltip or a name of the program's own.
            for (const QString& message : Dialogs().messages)
                EXPECT_TRUE(shown.contains(NamedField(message)))
                    << "\"" << NamedField(message).toStdString() << "\" not among: " << shown.join('|').toStdString();
            EXPECT_EQ(Dialogs().fileNames.size(), 1);  // the save dialog never opened
            EXPECT_EQ(test::Bytes(betFile), written);
        }
    }
}

// The forms a player types are taken as the file takes them: blanks around
// a field are no part of it, a date with its closing dot or its year, or
// typed year-month-day, goes as its day and month, and a code typed in small
// letters in capitals.  The window shows what the file gets, and the day
// stays with the system through a save and a load.
TEST_F(BetFileFields, TheFormsAPlayerTypesAreWrittenAndShownAsTheFileGetsThem) {
    const struct Typed {
        QString date, firstLeg, code;
        const char* lineStart;  // the file's, which the fields then show
    } typed[] = {
        {QStringLiteral(" 14.12 "), QStringLiteral(" 6"), QStringLiteral("LP "), "LP;14.12;6;T75;"},
        {QStringLiteral("14.12."), QStringLiteral("6"), QStringLiteral("lp"), "LP;14.12;6;T75;"},
        {QStringLiteral("14.12.2026"), QStringLiteral("6"), QStringLiteral("Lp"), "LP;14.12;6;T75;"},
        {QStringLiteral("14.12.26"), QStringLiteral("6"), QStringLiteral("LP"), "LP;14.12;6;T75;"},
        {QStringLiteral("29.2.2024"), QStringLiteral("6"), QStringLiteral(" lp "), "LP;29.2;6;T75;"},
        {QStringLiteral("2026-12-19"), QStringLiteral("6"), QStringLiteral("LP"), "LP;19.12;6;T75;"},  // saved
    };
    for (const char* start : kStarts) {
        SCOPED_TRACE(start);
        Start(start == kStarts[0]);
        V75System();
        window()->Show();
        int files = 0;
        for (const Typed& t : typed) {
            SCOPED_TRACE(t.lineStart);
            Retype(window()->Edit1, t.date);
            Retype(window()->Editforstaavdelning, t.firstLeg);
            Retype(window()->Edit3, t.code);
            const std::string name = "tiedosto" + std::to_string(++files) + ".txt";
            EXPECT_EQ(WrittenLineStart(name.c_str()), QByteArray(t.lineStart));
            const QStringList fields = QString::fromUtf8(t.lineStart).split(';');
            EXPECT_EQ(window()->Edit1->text(), fields[1]);
            EXPECT_EQ(window()->Editforstaavdelning->text(), fields[2]);
            EXPECT_EQ(window()->Edit3->text(), fields[0]);
        }
        window()->Close();
        const QString system = Path("vuosi.Tr7");
        test::SaveSystemAs(system);

        for (const char* loadInto : kStarts) {
            SCOPED_TRACE(std::string("loaded ") + loadInto);
            Start(loadInto == kStarts[0]);
            test::LoadSystemFrom(system);
            window()->Show();
            EXPECT_EQ(window()->Edit1->text(), "19.12");
            window()->Close();
        }
    }
}

// A page whose date is no day of the calendar gives the list no day: the
// three captions name none, and the bet-file window asks for one.
TEST_F(BetFileFields, APageOfNoDayOfTheCalendarGivesNoDay) {
    const struct Case {
        const char* name;
        std::function<void()> bring;
        const char *main, *board, *graph;
    } cases[] = {
        {"line page of 31 feb 2024",
         [] {
             Copy(test::LinePage("V75", "31 feb 2024 16:20:00 uppdaterad"));
             test::Press(Forms().ATGBrowser->LinuxV75);
         },
         "Trabol T7 v. 10.14          V75 Solvalla           ", "Lähtölistat ja pelijakauma   Solvalla   ",
         "Trabol T7 v. 10.14          V75 Solvalla   "},
        {"tab page of 31 NOV 2024",
         [] {
             Copy(test::ReplacedAll(test::TabPage("V75", ""), "7 DEC 2024", "31 NOV 2024"));
             test::Press(Forms().ATGBrowser->KnV75);
         },
         "Trabol för V75 v. 10.14          V75 SOLVALLA           ", "Startlistor, streck och odds för V75 SOLVALLA  ",
         nullptr},
        {"Toto 75 page L 1-2 of la 31.2.",
         [] {
             Copy(test::ReplacedAll(test::StartListPage(1, 2, 3, 3), "la 14.12.", "la 31.2."));
             Forms().Data->Button24Click();
         },
         "Trabol T7 v. 10.14          Toto 75            ", "Lähtölistat ja pelijakauma      ",
         "Trabol T7 v. 10.14          Toto 75    "},
    };
    for (const Case& c : cases) {
        for (const char* start : kStarts) {
            SCOPED_TRACE(std::string(c.name) + " " + start);
            Start(start == kStarts[0]);
            c.bring();
            ASSERT_TRUE(Dialogs().messages.isEmpty()) << Dialogs().messages.join("|").toStdString();
            EXPECT_TRUE(Forms().V75x->caption().startsWith(QString::fromUtf8(c.main)))
                << Forms().V75x->caption().toStdString();
            EXPECT_TRUE(Forms().Data->caption().startsWith(QString::fromUtf8(c.board)))
                << Forms().Data->caption().toStdString();
            if (c.graph) {
                EXPECT_TRUE(Forms().Grafik->caption().startsWith(QString::fromUtf8(c.graph)))
                    << Forms().Grafik->caption().toStdString();
            }
            test::AddCoupon(Sys(), test::SingleRowCoupon(1));
            window()->Show();
            EXPECT_EQ(window()->Edit1->text(), "");
            PressSave(Path("eipaivaa.txt"));
            EXPECT_EQ(Dialogs().messages, QStringList{"Anna T75/V75/GS75 päivämäärä."});
            EXPECT_FALSE(QFile::exists(Path("eipaivaa.txt")));
            window()->Close();
        }
    }
}

// A system saved with a race date that is no day of the calendar loads with
// none, and its bet file asks for one.
TEST_F(BetFileFields, ASavedDateOfNoDayIsAskedForAfterALoad) {
    Start(true);
    V75System();
    window()->Show();
    Retype(window()->Edit1, QStringLiteral("31.2"));
    window()->Close();
    const QString system = Path("31-2.Tr7");
    test::SaveSystemAs(system);
    for (const char* start : kStarts) {
        SCOPED_TRACE(start);
        Start(start == kStarts[0]);
        test::LoadSystemFrom(system);
        window()->Show();
        EXPECT_EQ(window()->Edit1->text(), "");
        PressSave(Path("ladattu.txt"));
        EXPECT_EQ(Dialogs().messages, QStringList{"Anna T75/V75/GS75 päivämäärä."});
        EXPECT_FALSE(QFile::exists(Path("ladattu.txt")));
        window()->Close();
    }
}

}  // namespace
}  // namespace trabol
