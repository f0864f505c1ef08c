// What the main window repaints: a change repaints the controls that show it and what lies over
// them, and setting a caption or colour a label already shows repaints nothing. The countdown sets
// Label1 every second of a game, so this is what a running clock costs.
#include "support/window_controls.h"
#include "ui/main_window.h"
#include "ui/press_button.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using ui::Caption;

// Counts the paint events of the widgets it watches, by name.
class PaintLog : public QObject {
  public:
    void watch(QWidget* widget, const std::string& name) {
        names_[widget] = name;
        widget->installEventFilter(this);
    }
    void clear() { painted_.clear(); }
    // The names painted since the last clear, in name order, separated by spaces.
    std::string painted() const {
        std::string text;
        for (const std::string& name : painted_) {
            text += (text.empty() ? "" : " ") + name;
        }
        return text;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_.insert(names_.at(watched));
        }
        return false;
    }

  private:
    std::map<QObject*, std::string> names_;
    std::set<std::string> painted_;
};

class Repaint : public testing::Test {
  protected:
    void SetUp() override {
        window.placeTiles();
        for (int slot = 0; slot < 14; ++slot) {
            window.showBack(slot);
        }
        window.setCaption(Caption::Label1, QStringLiteral("300"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (int slot = 0; slot < 14; ++slot) {
            log.watch(window_controls::tile(window, slot), "Te" + std::to_string(slot));
        }
        for (const char* name : {"Label1", "Label2", "Label3", "nokori"}) {
            log.watch(window_controls::named<QLabel>(window, QString::fromLatin1(name)), name);
        }
        log.watch(window_controls::named<ui::PressButton>(window, QStringLiteral("agari")),
                  "agari");
        log.watch(window.centralWidget(), "board");
        log.watch(window.menuBar(), "menu");
        settle();
    }

    // Lets every pending repaint happen.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    std::string repaintedBy(const std::function<void(ui::MainWindow&)>& change) {
        settle();
        log.clear();
        change(window);
        settle();
        return log.painted();
    }

    ui::MainWindow window;
    PaintLog log;
};

struct RepaintCase {
    const char* what;
    std::function<void(ui::MainWindow&)> change;
    // Label2 lies over the left edge of Label1 and hides that strip of it: opaque, it need not
    // be drawn again when Label1 is.
    const char* repainted;
};

TEST_F(Repaint, OnlyWhatChanged) {
    const RepaintCase cases[] = {
        {"a tick: Label1 counts down",
         [](ui::MainWindow& w) { w.setCaption(Caption::Label1, QStringLiteral("299")); }, "Label1"},
        {"a tick at 0: Label1 shows 0 again",
         [](ui::MainWindow& w) {
             w.setCaption(Caption::Label1, QStringLiteral("0"));
             QCoreApplication::processEvents();
             w.setCaption(Caption::Label1, QStringLiteral("0"));
         },
         "Label1"},
        {"the same caption again",
         [](ui::MainWindow& w) { w.setCaption(Caption::Label1, w.captionOf(Caption::Label1)); },
         ""},
        {"the same text colour again",
         [](ui::MainWindow& w) {
             w.setTextColour(Caption::Label1, w.textColourOf(Caption::Label1));
             w.setTextColour(Caption::Label3, w.textColourOf(Caption::Label3));
         },
         ""},
        {"a new text colour",
         [](ui::MainWindow& w) { w.setTextColour(Caption::Label3, ui::kYellow); }, "Label3"},
        {"a face on one tile", [](ui::MainWindow& w) { w.showFace(4, 5, 1); }, "Te4"},
    };
    for (const RepaintCase& c : cases) {
        EXPECT_EQ(repaintedBy(c.change), c.repainted) << c.what;
    }
}

} // namespace
