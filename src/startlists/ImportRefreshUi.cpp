#include "startlists/ImportRefreshUi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>

#include "core/FormsUi.h"
#include "core/SystemData.h"
#include "core/TV75x.h"
#include "platform/Dialogs.h"
#include "platform/PasteGuard.h"
#include "startlists/TData.h"
#include "views/TGrafik.h"

namespace trabol {

std::string PastedText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return {};
    // Read once, as a paste into a text area reads it: QClipboard::text()
    // asks another program for the text in one form and then another, and
    // an owner that never answers makes each ask wait Qt's five seconds.
    const std::unique_ptr<QMimeData> copy = TextCopy(clipboard->mimeData());
    if (!copy) return {};
    return copy->text().left(qsizetype(kPageTextLimit) + 1).toStdString();
}

void ShowImportMessages(const ImportReport& report) {
    for (const std::string& m : report.messages) ShowMessage(m);
    if (report.refused && !report.refusal.empty()) ShowMessage(report.refusal);
}

void SetGraphLegHeadings(const std::string& game) {
    for (int leg = 1; leg <= kLegs; ++leg)
        Forms().Grafik->LAvd[leg]->setText(game.empty() ? QString()
                                                        : QString::fromStdString(game) + QStringLiteral("-%1").arg(leg));
}

void SetBoardOrderedByPercentage() {
    Forms().Data->SortByStreck();
    Forms().Data->Lordning->setText(QStringLiteral("prosentti"));
    Sys().OwnOrderMode = 0;
}

void ApplyImportCaptions(const ImportCaptions& captions) {
    Forms().V75x->setCaption(QString::fromStdString(captions.main));
    Forms().Data->setCaption(QString::fromStdString(captions.board));
    Forms().Grafik->setCaption(QString::fromStdString(captions.graph));
}

}  // namespace trabol
