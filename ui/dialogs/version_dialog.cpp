// rokver: the version dialog, with the light bulb of the main window's icon.
#include "version_dialog.h"

#include "dialog_icon.h"
#include "dialog_label.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace ui {

VersionDialog::VersionDialog(QWidget* owner)
    : FixedDialog(owner, QString::fromUtf8(game::kVersionCaption),
                  QSize(twipsToPixels(4110), twipsToPixels(1155))) {
    new DialogIcon(this, QStringLiteral("bulb"), QPoint(twipsToPixels(120), twipsToPixels(120)));

    auto* version = new DialogLabel(this, QStringLiteral("Label1"), twipsRect(840, 240, 2055, 255));
    version->setFont(designFont(kPGothic, 9, true));
    // Two spaces before "Version"; the number is the project's.
    version->setDesignText(QString::fromStdString(game::versionLine()));

    // The design's notice label runs past the right edge; its line is short enough not to.
    auto* notice = new DialogLabel(this, QStringLiteral("Label2"), twipsRect(840, 720, 3495, 255));
    notice->setDesignText(kVersionNotice);
}

} // namespace ui
