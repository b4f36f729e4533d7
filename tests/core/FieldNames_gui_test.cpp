// What a screen reader names the text fields that stand under a caption: the
// caption, as a field with a buddy label gets it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>

#include "core/FormsUi.h"
#include "core/TV75x.h"
#include "gui_support.h"
#include "output/TTextfil.h"

using namespace trabol;
using trabol::test::Find;

using FieldNames = test::FreshProgramTest;

TEST_F(FieldNames, EveryFieldUnderACaptionIsNamedByIt) {
    const struct {
        Form* form;
        const char* field;
        const char* name;
    } cases[] = {
        {Forms().V75x, "Namn", "Systeemin nimi"},
        {Forms().V75x, "Datum", "Pvm"},
        {Forms().Textfil, "EditKnr", "Kupongin n:o"},
        {Forms().Textfil, "EditKnr2", "Kupongin n:o, viimeinen"},
    };
    for (const auto& c : cases) {
        QLineEdit* field = Find<QLineEdit>(c.form, QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(reader, nullptr) << c.field;
        EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), c.name) << c.field;
    }
}
