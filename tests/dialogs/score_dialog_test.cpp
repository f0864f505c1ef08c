// The score table, asked for through the game's presenter: its design, its two columns as the
// player sees them, and its colours.
#include "dialog_checks.h"
#include "modal_run.h"
#include "qt_printers.h"
#include "ui/dialogs/exec_presenter.h"
#include "ui/fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using dialogs_test::expectDesignLabel;
using dialogs_test::labelNamed;

const QColor kTeal(0, 128, 128);
const QColor kCyan(0, 255, 255);

using Rows = std::array<int, logic::kHistorySize>;

// The table over an owner of its own, as the game's presenter opens it.
struct ScoreTable {
    // Opens the table with these rows and runs check on it while it is open.
    void open(const Rows& rows, int total, const std::function<void(QDialog&)>& check) {
        const auto run =
            dialogs_test::runModal([&] { presenter.showScores(rows, total, [] {}); }, check);
        EXPECT_TRUE(run.opened);
    }

    QWidget owner;
    ui::ExecPresenter presenter{owner};
};

TEST(ScoreDialog, HasItsDesign) {
    ScoreTable table;
    table.open({}, 0, [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("成績表"));
        // The designed width holds both columns; eleven lines of the monospaced font may need a
        // few more pixels of height than the design gives.
        dialogs_test::expectDialogFrame(dialog, &table.owner, dialog.size());
        EXPECT_EQ(dialog.width(), 105);
        EXPECT_GE(dialog.height(), 242);
        EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());
        EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("Image1")), nullptr);

        const QLabel* title = labelNamed(dialog, QStringLiteral("Label3"));
        expectDesignLabel(title, Qt::AlignLeft);
        EXPECT_EQ(title->geometry(), QRect(13, 18, 87, 25));
        EXPECT_EQ(title->text(), QStringLiteral("最近の成績"));
        EXPECT_EQ(title->font().families().front(), ui::kPGothic);
        EXPECT_EQ(title->font().pointSizeF(), 11.25);
        EXPECT_TRUE(title->font().bold());

        const QLabel* labels = labelNamed(dialog, QStringLiteral("Label1"));
        const QLabel* values = labelNamed(dialog, QStringLiteral("Label2"));
        expectDesignLabel(labels, Qt::AlignLeft);
        expectDesignLabel(values, Qt::AlignRight);
        for (const QLabel* column : {labels, values}) {
            EXPECT_EQ(column->font().families().front(), ui::kGothic);
            EXPECT_EQ(column->font().pointSizeF(), 12);
            EXPECT_FALSE(column->font().bold());
            EXPECT_EQ(column->y(), 48);
            EXPECT_GE(column->height(), 193);
        }
        EXPECT_EQ(labels->x(), 16);
        EXPECT_GE(labels->width(), 41);
        EXPECT_GE(values->x(), 55);
        EXPECT_GE(values->width(), 35);

        for (const QLabel* label : {title, labels, values}) {
            EXPECT_EQ(label->palette().color(QPalette::Window), kTeal);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), kCyan);
        }
        EXPECT_EQ(dialog.palette().color(QPalette::Window), kTeal);
    });
}

// Each opening shows the rows it is given, the newest first, and their total beside the row
// labels.
TEST(ScoreDialog, ShowsTheRowsGiven) {
    const struct {
        Rows rows;
        int total;
        const char* values;
    } cases[] = {
        {{}, 0, "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0"},
        {{123, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 123, "123\n0\n0\n0\n0\n0\n0\n0\n0\n0\n123"},
        {{300, 300, 300, 300, 300, 300, 300, 300, 300, 300},
         3000,
         "300\n300\n300\n300\n300\n300\n300\n300\n300\n300\n3000"},
    };
    ScoreTable table;
    for (const auto& c : cases) {
        QString labels;
        QString values;
        table.open(c.rows, c.total, [&](QDialog& dialog) {
            labels = labelNamed(dialog, QStringLiteral("Label1"))->text();
            values = labelNamed(dialog, QStringLiteral("Label2"))->text();
        });
        EXPECT_EQ(values, QString::fromUtf8(c.values));
        EXPECT_EQ(labels, QStringLiteral("   1:\n    2:\n    3:\n    4:\n    5:\n    6:\n    7:\n"
                                         "    8:\n    9:\n   10:\n合計:"));
    }
}

// Widest of the lines of a label's text under its own font.
qreal widestLine(const QLabel& label) {
    const QFontMetricsF metrics(label.font());
    qreal widest = 0;
    for (const QString& line : label.text().split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

struct FitCase {
    const char* name;
    Rows rows;
    int total;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

class ScoreColumnsTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScoreColumnsTest, EveryRowStaysOnOneLineAndInSight) {
    ScoreTable table;
    table.open(GetParam().rows, GetParam().total, [&](QDialog& dialog) {
        const QLabel* labels = labelNamed(dialog, QStringLiteral("Label1"));
        const QLabel* values = labelNamed(dialog, QStringLiteral("Label2"));
        const QFontMetricsF metrics(labels->font());
        // The font the columns were sized for is the Japanese monospaced one.
        EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("   10:")),
                  6 * metrics.horizontalAdvance(QLatin1Char('0')));

        for (const QLabel* column : {labels, values}) {
            SCOPED_TRACE(column->objectName().toStdString());
            EXPECT_LE(widestLine(*column), column->width());
            // No line wraps: the eleven lines take the same height as with all the room in the
            // world, and that height fits the label.
            EXPECT_EQ(column->heightForWidth(column->width()), column->heightForWidth(10000));
            EXPECT_LE(column->heightForWidth(column->width()), column->height());
            EXPECT_TRUE(dialog.rect().contains(column->geometry()));
        }

        // Each opaque label stays off the text of the other: row labels from the left edge,
        // values from the right edge.
        const int textHeight = labels->heightForWidth(labels->width());
        const QRect labelsInk(labels->x(), labels->y(), int(std::ceil(widestLine(*labels))),
                              textHeight);
        const int valuesWidth = int(std::ceil(widestLine(*values)));
        const QRect valuesInk(values->geometry().right() + 1 - valuesWidth, values->y(),
                              valuesWidth, textHeight);
        EXPECT_FALSE(values->geometry().intersects(labelsInk));
        EXPECT_FALSE(labels->geometry().intersects(valuesInk));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ScoreColumnsTest,
    ::testing::Values(FitCase{"FirstRun", {}, 0},
                      FitCase{"AllBest", {300, 300, 300, 300, 300, 300, 300, 300, 300, 300}, 3000},
                      FitCase{"Mixed", {0, 250, 7, 0, 180, 299, 1, 0, 300, 64}, 1101}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreDialog, PaintsCyanOnTeal) {
    ScoreTable table;
    table.open({300, 300, 300, 300, 300, 300, 300, 300, 300, 300}, 3000, [&](QDialog& dialog) {
        const QImage image = dialog.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        EXPECT_EQ(image.pixelColor(1, 1), kTeal);
        EXPECT_EQ(
            image.pixelColor(int((dialog.width() - 2) * ratio), int((dialog.height() - 2) * ratio)),
            kTeal);
        for (const QString& name :
             {QStringLiteral("Label3"), QStringLiteral("Label1"), QStringLiteral("Label2")}) {
            SCOPED_TRACE(name.toStdString());
            const QRect area = labelNamed(dialog, name)->geometry();
            int cyan = 0;
            int other = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = image.pixelColor(int(x * ratio), int(y * ratio));
                    if (c == kCyan) {
                        ++cyan;
                    } else if (c != kTeal && (c.red() != 0 || c.green() != c.blue())) {
                        ++other; // anything but cyan, teal and the blends between them
                    }
                }
            }
            EXPECT_GT(cyan, 20);
            EXPECT_EQ(other, 0);
        }
    });
}

} // namespace
