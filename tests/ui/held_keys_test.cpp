// The keyboard's auto-repeat is taken out before a window sees it: whatever a held key's repeats
// look like, the widget with the focus gets one press for each time the key went down.
#include "support/keyboard_strokes.h"
#include "ui/held_keys.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using keyboard_strokes::send;
using keyboard_strokes::Stroke;
using keyboard_strokes::x11Hold;

constexpr auto P = QEvent::KeyPress;
constexpr auto R = QEvent::KeyRelease;

// A window whose one widget has the focus and writes down the presses that reach it.
class PressLog : public QWidget {
  public:
    PressLog() {
        setFocusPolicy(Qt::StrongFocus);
        resize(100, 100);
    }
    std::string presses;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        presses += QKeySequence(event->key()).toString().toStdString() + " ";
    }
};

std::vector<Stroke> operator+(std::vector<Stroke> a, const std::vector<Stroke>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* name;
    std::vector<Stroke> strokes;
    std::string reached; // the presses the widget gets
};

TEST(HeldKeys, EachPressOfAKeyReachesTheWindowOnce) {
    const Case cases[] = {
        {"a short press", x11Hold(Qt::Key_N, 100, 0, false), "N "},
        {"repeats Qt marks", x11Hold(Qt::Key_N, 100, 20, true), "N "},
        {"repeats Qt missed: a release and a press at one time", x11Hold(Qt::Key_N, 100, 20, false),
         "N "},
        {"some repeats marked, some not",
         {{P, Qt::Key_Return, 36, 100, false},
          {R, Qt::Key_Return, 36, 760, true},
          {P, Qt::Key_Return, 36, 760, true},
          {R, Qt::Key_Return, 36, 800, false},
          {P, Qt::Key_Return, 36, 800, false},
          {R, Qt::Key_Return, 36, 840, true},
          {P, Qt::Key_Return, 36, 840, true},
          {R, Qt::Key_Return, 36, 900, false}},
         "Return "},
        {"presses alone while the key stays down (detectable auto-repeat)",
         {{P, Qt::Key_Space, 65, 100, false},
          {P, Qt::Key_Space, 65, 760, false},
          {P, Qt::Key_Space, 65, 800, true},
          {P, Qt::Key_Space, 65, 840, false},
          {R, Qt::Key_Space, 65, 900, false}},
         "Space "},
        {"two quick presses of one key",
         x11Hold(Qt::Key_N, 100, 0, false) + x11Hold(Qt::Key_N, 150, 0, false), "N N "},
        {"another key pressed while one is held",
         {{P, Qt::Key_A, 38, 100, false},
          {R, Qt::Key_A, 38, 760, false},
          {P, Qt::Key_A, 38, 760, false},
          {P, Qt::Key_N, 57, 780, false},
          {R, Qt::Key_A, 38, 800, false},
          {P, Qt::Key_A, 38, 800, false},
          {R, Qt::Key_N, 57, 810, false},
          {R, Qt::Key_A, 38, 900, false}},
         "A N "},
        {"a press again after a release at another time",
         {{P, Qt::Key_A, 38, 100, false},
          {R, Qt::Key_A, 38, 200, false},
          {P, Qt::Key_A, 38, 201, false},
          {R, Qt::Key_A, 38, 300, false}},
         "A A "},
        // A program's events name no key: only Qt's mark counts, and a release and a press in
        // one millisecond are two presses.
        {"a program's presses and release at one time",
         {{P, Qt::Key_A, 0, 5, false},
          {R, Qt::Key_A, 0, 5, false},
          {P, Qt::Key_A, 0, 5, false},
          {R, Qt::Key_A, 0, 5, false}},
         "A A "},
        {"a program's repeats, marked",
         {{P, Qt::Key_A, 0, 5, false},
          {R, Qt::Key_A, 0, 6, true},
          {P, Qt::Key_A, 0, 6, true},
          {R, Qt::Key_A, 0, 7, false}},
         "A "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressLog window;
        ui::HeldKeys heldKeys(&window);
        window.show();
        window.activateWindow();
        window.setFocus();
        send(window.windowHandle(), c.strokes);
        EXPECT_EQ(window.presses, c.reached);
    }
}

// Qt offers each press to the shortcuts before the window: a repeat is kept from them too, by
// the window taking the offer for itself, which leaves the shortcuts out.
TEST(HeldKeys, TheShortcutsAreOfferedOnePressOfAHeldKey) {
    for (const bool flagged : {true, false}) {
        SCOPED_TRACE(flagged ? "repeats Qt marks" : "repeats Qt missed");
        PressLog window;
        ui::HeldKeys heldKeys(&window);
        window.show();
        window.activateWindow();
        window.setFocus();
        EXPECT_EQ(send(window.windowHandle(), x11Hold(Qt::Key_F5, 100, 20, flagged)), 1);
        EXPECT_EQ(send(window.windowHandle(), x11Hold(Qt::Key_F5, 2000, 0, false)), 1)
            << "a second press is offered again";
        EXPECT_EQ(window.presses, "F5 F5 ") << "no shortcut took them here";
    }
}

// Where a key may be let go unseen, a key down before counts as up afterwards: a press of it is
// a new press.
TEST(HeldKeys, KeysDownAreForgottenWhereTheirReleaseMayGoUnseen) {
    struct Case {
        const char* name;
        std::function<void(PressLog&)> meanwhile;
    };
    const Case cases[] = {
        // Another application had the keyboard when the key went up.
        {"the game lost the keyboard",
         [](PressLog&) {
             QApplicationStateChangeEvent left(Qt::ApplicationInactive);
             QCoreApplication::sendEvent(qApp, &left);
         }},
        // Qt drops the key events of a window that a dialog blocks; the press that opened the
        // dialog is often let go there.
        {"a dialog blocked the window",
         [](PressLog& window) {
             QDialog dialog(&window);
             dialog.setModal(true);
             dialog.show();
             dialog.hide();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressLog window;
        ui::HeldKeys heldKeys(&window);
        window.show();
        window.activateWindow();
        window.setFocus();
        send(window.windowHandle(), Stroke{P, Qt::Key_N, 57, 100, false});
        c.meanwhile(window);
        window.activateWindow();
        window.setFocus();
        send(window.windowHandle(), x11Hold(Qt::Key_N, 5000, 0, false));
        EXPECT_EQ(window.presses, "N N ");
    }
}

} // namespace
