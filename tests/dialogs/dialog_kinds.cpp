// The tables the dialog tests share: the four dialogs as the game asks for them, and the ways a
// player may try to close one.
#include "dialog_kinds.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace dialogs_test {

// Lets gtest show a failing parameter by the dialog's design name.
void PrintTo(const DialogKind& kind, std::ostream* out) {
    *out << kind.name;
}

const std::vector<DialogKind>& dialogKinds() {
    // Built once on the first call and shared by reference for the rest of the run. Each entry
    // passes a do-nothing callback; GameOver and cle have an OK button, score and rokver do not,
    // and score shows no picture.
    static const std::vector<DialogKind> kinds = {
        {"GameOver",
         [](game::DialogPresenter& p) {
             p.showGameOver("上がっていません。\r\n\r\n待ち： 1 4 7", [] {});
         },
         QStringLiteral("warning"), true},
        {"cle",
         [](game::DialogPresenter& p) {
             p.showClear(250, "あなたは九級です。\r\n次回50点でランクが\r\n上がります。", [] {});
         },
         QStringLiteral("info"), true},
        {"score",
         [](game::DialogPresenter& p) {
             p.showScores({250, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 250, [] {});
         },
         QString(), false},
        {"rokver", [](game::DialogPresenter& p) { p.showVersion([] {}); }, QStringLiteral("bulb"),
         false},
    };
    return kinds;
}

// A copy of the table filtered on the OK button, in the table's order.
std::vector<DialogKind> dialogKinds(bool hasOk) {
    std::vector<DialogKind> some;
    for (const DialogKind& kind : dialogKinds()) {
        if (kind.hasOk == hasOk) {
            some.push_back(kind);
        }
    }
    return some;
}

void PrintTo(const CloseWay& way, std::ostream* out) {
    *out << way.name;
}

namespace {

// A key as the player types it: to the dialog's window, whose focus widget takes it.
void key(QDialog& dialog, Qt::Key key) {
    QTest::keyClick(dialog.windowHandle(), key);
}

} // namespace

const std::vector<CloseWay>& closeWays() {
    // Return, Enter, Space and a click on OK close only dialogs with an OK button; Escape, a
    // letter and a click inside close none; closing the window, QWidget::close and a close event
    // close every dialog.
    static const std::vector<CloseWay> ways = {
        {"ClickOnOk",
         [](QDialog& d) {
             // Without a Command1 button the click does nothing, so on a dialog without OK this
             // way leaves it open, as WithOk expects.
             if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("Command1"))) {
                 QTest::mouseClick(ok, Qt::LeftButton);
             }
         },
         Closes::WithOk},
        {"Return", [](QDialog& d) { key(d, Qt::Key_Return); }, Closes::WithOk},
        {"Enter", [](QDialog& d) { key(d, Qt::Key_Enter); }, Closes::WithOk},
        {"Space", [](QDialog& d) { key(d, Qt::Key_Space); }, Closes::WithOk},
        {"Escape", [](QDialog& d) { key(d, Qt::Key_Escape); }, Closes::None},
        {"LetterKey", [](QDialog& d) { key(d, Qt::Key_A); }, Closes::None},
        // Between the picture and the text, where no control is.
        {"ClickInside",
         [](QDialog& d) { QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(52, 8)); },
         Closes::None},
        {"CloseButton", [](QDialog& d) { d.windowHandle()->close(); }, Closes::Every},
        {"WidgetClose", [](QDialog& d) { d.close(); }, Closes::Every},
        {"CloseEvent",
         [](QDialog& d) {
             // The close event is delivered straight to the dialog, without going through the
             // window.
             QCloseEvent event;
             QApplication::sendEvent(&d, &event);
         },
         Closes::Every},
    };
    return ways;
}

bool closes(const CloseWay& way, const DialogKind& kind) {
    // Every closes all kinds, WithOk only kinds with an OK button, and None no kind.
    return way.closes == Closes::Every || (way.closes == Closes::WithOk && kind.hasOk);
}

} // namespace dialogs_test
