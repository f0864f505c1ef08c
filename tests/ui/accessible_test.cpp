// What a screen reader finds in the window, read through Qt's accessibility interfaces as the
// desktop's accessibility bridge reads them: the hand in order with each tile named after its
// picture, the labels, and agari as a push button that its press action works like the mouse.
#include "game/game_fixture.h"
#include "ui/press_button.h"
#include "ui/tile_picture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::GameFixture;
using ui::Caption;
using window_controls::agari;
using window_controls::label;
using window_controls::tile;

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The board's children as a screen reader reads them: "role name" each, in order.
std::vector<std::string> readBoard(const GameFixture& g) {
    QAccessibleInterface* board = accessible(g.window.centralWidget());
    std::vector<std::string> out;
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* child = board->child(i);
        const char* role = child->role() == QAccessible::Button       ? "button"
                           : child->role() == QAccessible::StaticText ? "text"
                                                                      : "other";
        out.push_back(std::string(role) + " " + child->text(QAccessible::Name).toStdString());
    }
    return out;
}

// The tile names the pictures on show call for, left to right: the held thirteen, then the
// drawn tile.
std::vector<std::string> namesOfShownTiles(const GameFixture& g) {
    static const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    std::istringstream cells(g.shownTiles());
    std::vector<std::string> bySlot;
    for (std::string cell; cells >> cell;) {
        if (cell == "b") {
            bySlot.push_back("button 裏");
            continue;
        }
        const std::string suit = cell[0] == 'm' ? "萬" : cell[0] == 'p' ? "筒" : "索";
        bySlot.push_back("button " + std::string(kNumerals[cell[1] - '1']) + suit);
    }
    std::vector<std::string> row(bySlot.begin() + 1, bySlot.end());
    row.push_back(bySlot.at(0));
    return row;
}

std::vector<std::string> tilesRead(const GameFixture& g) {
    const std::vector<std::string> all = readBoard(g);
    return {all.begin(), all.begin() + 14};
}

// A press through the accessibility action interface; it is done once the request is answered.
void pressAccessibly(QWidget* control) {
    QAccessibleActionInterface* actions = accessible(control)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
}

TEST(Accessible, TheWindowReadsTheHandInOrderThenTheLabelsAndTheButton) {
    GameFixture g;
    const std::vector<std::string> idle = {
        "button 裏", "button 裏",         "button 裏", "button 裏",      "button 裏",
        "button 裏", "button 裏",         "button 裏", "button 裏",      "button 裏",
        "button 裏", "button 裏",         "button 裏", "button 裏",      "text 300",
        "text 得点", "text \u3000\u3000", "text ",     "button スタート"};
    // The focus frame is no control: it is not read, shown or not.
    EXPECT_EQ(readBoard(g), idle);
    EXPECT_EQ(accessible(label(g.window, "Label1"))->text(QAccessible::Description), "残り秒数");
    EXPECT_EQ(accessible(label(g.window, "Label3"))->text(QAccessible::Description), "ランク");
    EXPECT_EQ(accessible(label(g.window, "nokori"))->text(QAccessible::Description), "ツモ番号");
    for (int slot = 0; slot < 14; ++slot) {
        QAccessibleInterface* t = accessible(tile(g.window, slot));
        EXPECT_TRUE(t->state().disabled) << slot;
        const QString key = accessible(tile(g.window, slot))
                                ->actionInterface()
                                ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                                .value(0);
        EXPECT_EQ(key, QString(QChar(slot == 0 ? 'N' : 'A' + slot - 1))) << slot;
    }
}

TEST(Accessible, TileNamesFollowThePicturesThroughDealsDiscardsAndSets) {
    GameFixture g;
    g.startWith("1223344556789", 6);
    EXPECT_EQ(tilesRead(g), namesOfShownTiles(g));
    EXPECT_EQ(tilesRead(g).front(), "button 一筒");
    g.pressTile(0);
    g.pressTile(13);
    EXPECT_EQ(tilesRead(g), namesOfShownTiles(g));
    // A won hand deals again in the next set: bamboo, then characters.
    GameFixture h;
    h.startWith("1112345678999", 1);
    EXPECT_EQ(tilesRead(h).back(), "button 一筒");
    h.pressAgari();
    EXPECT_EQ(tilesRead(h).back(), "button 一索");
    EXPECT_EQ(tilesRead(h), namesOfShownTiles(h));
    h.pressAgari();
    EXPECT_EQ(tilesRead(h).back(), "button 一萬");
    EXPECT_EQ(tilesRead(h), namesOfShownTiles(h));
    for (int slot = 0; slot < 14; ++slot) {
        EXPECT_FALSE(accessible(tile(g.window, slot))->state().disabled) << slot;
        EXPECT_TRUE(accessible(tile(g.window, slot))->state().focusable) << slot;
    }
}

TEST(Accessible, AgariIsAPushButtonThatItsPressActionPressesLikeTheMouse) {
    GameFixture g;
    QAccessibleInterface* button = accessible(agari(g.window));
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "スタート");
    g.dealNext("1112345678999", 1);
    pressAccessibly(agari(g.window));
    EXPECT_EQ(g.form->gameState(), game::GameState::InPlay)
        << "started, as by a press of a mouse button";
    EXPECT_EQ(button->text(QAccessible::Name), "上がり");
    EXPECT_EQ(tilesRead(g), namesOfShownTiles(g));
    pressAccessibly(agari(g.window)); // declares the complete deal
    EXPECT_EQ(g.window.captionOf(Caption::Agari), "１");
    // The caption counts the won hands; the name stays what the button does.
    EXPECT_EQ(button->text(QAccessible::Name), "上がり");
    EXPECT_EQ(button->text(QAccessible::Description), "１");

    // A tile's press action discards it; a wrong declaration ends the game as the mouse's does.
    g.dealNext("1123556778999", 4);
    pressAccessibly(agari(g.window));
    ASSERT_EQ(g.window.captionOf(Caption::Agari), "２");
    pressAccessibly(tile(g.window, 0));
    EXPECT_EQ(g.window.captionOf(Caption::Nokori), "2");
    pressAccessibly(agari(g.window));
    ASSERT_EQ(g.presenter.shown.size(), 1u);
    EXPECT_EQ(g.presenter.shown[0].kind, "GameOver");
    EXPECT_EQ(button->text(QAccessible::Name), "スタート");
    EXPECT_EQ(tilesRead(g), namesOfShownTiles(g)) << "every tile named 裏 again";
    // On the idle board a tile's press does nothing, as the mouse's.
    pressAccessibly(tile(g.window, 3));
    EXPECT_EQ(g.shownTiles(), "b b b b b b b b b b b b b b");
}

} // namespace
