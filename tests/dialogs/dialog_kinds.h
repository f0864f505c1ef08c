// The tables the dialog tests share: the four dialogs as the game asks for them, and the ways a
// player may try to close one.
#pragma once

#include "game/dialog_presenter.h"

#include <QString>
#include <functional>
#include <ostream>
#include <vector>

class QDialog;

namespace dialogs_test {

struct DialogKind {
    const char* name; // the design's name
    // Asks the presenter for the dialog, with what a game might show in it.
    std::function<void(game::DialogPresenter&)> show;
    QString picture; // the sign or the bulb it shows; empty for none
    // An OK button, which Enter, Space and a click press; such a dialog stands at the fixed
    // offset from the main window. One without is centred over it.
    bool hasOk;
};

void PrintTo(const DialogKind& kind, std::ostream* out);

// GameOver, cle, score and rokver.
const std::vector<DialogKind>& dialogKinds();
// Those of them with an OK button, or those without.
std::vector<DialogKind> dialogKinds(bool hasOk);

// Which dialogs a way of closing closes.
enum class Closes { Every, WithOk, None };

struct CloseWay {
    const char* name;
    std::function<void(QDialog&)> act;
    Closes closes;
};

void PrintTo(const CloseWay& way, std::ostream* out);

const std::vector<CloseWay>& closeWays();

// Whether this way closes this dialog.
bool closes(const CloseWay& way, const DialogKind& kind);

} // namespace dialogs_test
