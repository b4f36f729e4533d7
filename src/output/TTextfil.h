// "Tekstitiedosto": the system as a plain-text report in a read-only memo,
// which can be saved, copied, or replaced by any opened *.txt file.  A
// report or a file of hundreds of megabytes is shown from its first screen
// on and filled in on the event loop, under the busy cursor, while the
// window answers.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <optional>

#include "core/LineStore.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LineView.h"
#include "output/SystemTextReport.h"
#include "platform/QtPrintSurface.h"

namespace trabol {

class TTextfil : public Form {
    Q_OBJECT
public:
    TTextfil();
    void FormCreate() override;
    void FormActivate() override;

    LineView* MemoTextfil = nullptr;
    QLineEdit* EditKnr = nullptr;
    QLineEdit* EditKnr2 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label4 = nullptr;
    QCheckBox* Endastkuponger = nullptr;
    QPushButton* Button1 = nullptr;  // "Näytä"
    QPushButton* Spara = nullptr;    // "Tallenna"
    QPushButton* Button2 = nullptr;  // "Avaa"
    QPushButton* Button3 = nullptr;  // "Paluu"
    QPushButton* Button4 = nullptr;  // "Kopio kaikki txt"
    QPushButton* Button5 = nullptr;  // "Kopioi merk. txt"
    QPushButton* Button6 = nullptr;  // "Vaihda kirjasin"
    QPushButton* Button7 = nullptr;  // "Info"
    FontDialog FontDialogFil;

    int32_t CouponRangeFirst = 0;
    int32_t CouponRangeLast = 0;

    // The memo's lines (empty memo: none).
    QStringList MemoLines() const;
    void SetMemoLines(const QStringList& lines);
    // Whether a report or a file is still being filled in, and the rest of
    // it at once.
    bool Loading() const { return loading_; }
    void FinishLoading();

    void BuildTextReport();   // "Näytä"
    void EditKnrChange();
    void EditKnr2Change();
    void SparaClick();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

protected:
    bool event(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // The window's own file and font dialogs take the activation away and
    // give it back; that return is not a return to the window.
    void OwnDialogOpening() { ownDialog_ = true; }
    void OwnDialogClosed() { ownDialog_ = false; }
    bool ownDialog_ = false;
    bool backFromOwnDialog_ = false;
    QString savePath_;
    QString openPath_;

    // The memo filled a piece at a time: from a file, or the coupons of a
    // report.
    void StartLoading();
    bool LoadPiece();
    void LoadFor(int milliseconds);
    void LoadingDone();
    void StopLoading();
    bool loading_ = false;
    // "Kopio kaikki txt" asked for while the memo fills in: made when the
    // loading reaches its end, dropped (and said so) when it stops before.
    void CopyAll();
    void ShowCopyNotMade();
    bool copyAllWhenLoaded_ = false;
    // The file the memo holds only the beginning of (or a text that changed
    // or failed while read), or is still reading:
    // a save over it asks first, as its end, or what it holds now, would be
    // lost.
    std::optional<FileId> partlyShown_;
    // Whether that file changed while it was read: the question then says
    // so, not that only its beginning was read.
    bool shownChanged_ = false;
    std::unique_ptr<LineFileLoader> loader_;
    std::string loadPath_;
    bool readFailed_ = false;
    int32_t nextCoupon_ = 1, lastCoupon_ = 0;
    std::unique_ptr<TextReportCouponSource> coupons_;
    QTimer loadTimer_;
};

}  // namespace trabol
