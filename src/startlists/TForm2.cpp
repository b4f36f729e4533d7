#include "startlists/TForm2.h"

#include "conditions/HelpTextUi.h"

namespace trabol {

// A help text about the teletext fetch; nothing in the program opens it.
TForm2::TForm2() : Form(QStringLiteral("Form2"), QStringLiteral("Info om hämtningen"), 400, 300) {
    BuildHelpWindow(this, 400, 300,
                    QStringLiteral("Startlistorna och spelfördelningen för Toto 75 hämtas från Yles text-tv. "
                                   "Listorna finns normalt tillgängliga från torsdag till lördag. Hämtningen "
                                   "läser sidorna för lopp 1-7 och sidan med spelfördelningen en i taget; "
                                   "vänta tills alla sidor är lästa."),
                    QStringLiteral("Stäng"));
}

}  // namespace trabol
