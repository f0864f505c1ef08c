// rokver: the version dialog, with the light bulb of the main window's icon.
#pragma once

#include "fixed_dialog.h"
#include "game/design.h"

namespace ui {

class DialogLabel;

// The notice line under the version line.
inline const QString kVersionNotice = QString::fromUtf8(game::kVersionNotice);

class VersionDialog : public FixedDialog {
    Q_OBJECT

  public:
    explicit VersionDialog(QWidget* owner);
};

} // namespace ui
