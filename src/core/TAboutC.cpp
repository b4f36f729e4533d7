/*
 * Builds a small about window: a sunken silver panel holding a raised inner frame, the
 * application's icon, the product name and a version label, with an OK button below that closes
 * the window. The constructor only lays out the controls; the version label gets its real text
 * later, in FormCreate, from the shared system data.
 */
#include "core/TAboutC.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>

#include "core/SystemData.h"
#include "platform/Controls.h"

namespace trabol {

TAboutC::TAboutC() : InfoForm(QStringLiteral("AboutC"), QStringLiteral("Trabol "), 298, 200) {
    auto* panel = new Panel(this, QStringLiteral("Panel1"), QString(), 8, 8, 282, 145);
    panel->setColor(clSilver);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    auto* inner = new QFrame(panel);
    inner->setGeometry(4, 4, 274, 137);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

    auto* image = new QLabel(panel);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(16, 16, 32, 32);
    QIcon icon = QApplication::windowIcon();
    // Without an application icon a standard desktop icon is shown, so the 32×32 image is never
    // left blank.
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_DesktopIcon);
    image->setPixmap(icon.pixmap(32, 32));

    ProductName = new Label(panel, QStringLiteral("ProductName"), QStringLiteral("Trabol T7"), 88, 16, 180, 24);
    ProductName->setFontSpec(QStringLiteral("Arial"), 19, true);
    Label5 = new Label(panel, QStringLiteral("Label5"), QStringLiteral("Version"), 88, 56, 180, 18);
    Label5->setBold(true);

    auto* ok = MakeButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"), 111, 163, 75, 25);
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // As the default button, OK is pressed by Enter as well as by a click.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Close(); });
}

// Until this runs, Label5 still reads "Version"; it then shows VersionText as Sys() holds it at
// that moment.
void TAboutC::FormCreate() { Label5->setCaption(QString::fromStdString(Sys().VersionText)); }

}  // namespace trabol
