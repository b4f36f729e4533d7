/*
 * Lays the given text into an InfoForm of the given client size with BuildHelpWindow, then colours
 * it cream.
 */
#include "reduction/ReduceHelpUi.h"

#include "conditions/HelpTextUi.h"

namespace trabol {

ReduceHelpForm::ReduceHelpForm(const QString& name, const QString& caption, int clientWidth, int clientHeight,
                               const QString& text)
    : InfoForm(name, caption, clientWidth, clientHeight) {
    BuildHelpWindow(this, clientWidth, clientHeight, text);
    setColor(clCream);
}

}  // namespace trabol
