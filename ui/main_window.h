// The main window: tile pictures, labels, the agari button, the menu and the timer,
// with the view operations that the game flow performs on them.
#pragma once

#include "colour_word.h"
#include "game/design.h"
#include "game/view.h"
#include "logic/counts.h"
#include "screen_centring.h"

#include <QMainWindow>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTimer>
#include <array>

class QAction;
class QLabel;

namespace ui {

class PressButton;
class TilePicture;

// The labels whose caption or colour the game flow sets.
using Caption = game::Caption;

// The desktop's view of the game: the game's view operations done on widgets.
class MainWindow : public QMainWindow, public game::View {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = game::kClientWidth;
    static constexpr int kClientHeight = game::kClientHeight;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- view operations -------------------------------------------------------------
    void showFace(int slot, int value, int tileSet) override;
    void showBack(int slot) override;
    void setTileEnabled(int slot, bool enabled) override;
    void setTileVisible(int slot, bool visible) override;
    void setCaption(Caption control, const std::string& text) override;
    void setCaption(Caption control, const QString& text);
    void setTextColour(Caption control, ColourWord colour) override;
    void setNokoriVisible(bool visible) override;
    void setTimerOn(bool on) override;
    void setRestartEnabled(bool enabled) override;
    void setAgariAction(game::AgariAction action) override;
    // The two layout steps of the startup. The centring is done again, once, when the window
    // manager's frame turns out to make the window larger than it was centred for.
    void centreOnScreen() override;
    void placeTiles() override;

    // --- what the controls show; each control carries its design name as its objectName ---
    // The picture templates every tile on show is copied from.
    const QPixmap& facePicture(int tileSet, int value) const;
    const QPixmap& backPicture() const { return paiura_; }
    QString captionOf(Caption control) const;
    ColourWord textColourOf(Caption control) const;
    // What a press on agari does next, as the game last said.
    game::AgariAction agariAction() const;

  signals:
    void agariMouseDown();
    void tileMouseDown(int index);
    void tileDoubleClick(int index);
    void timerTick();
    void restartChosen();
    void scoresChosen();
    void versionChosen();
    // The window is closing, whatever closed it; raised at each close request, the closing is
    // never refused.
    void unloading();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    QLabel* makeLabel(const QString& name, const QRect& geometry, const QFont& font,
                      Qt::Alignment align);
    QLabel* labelOf(Caption control) const;
    void buildMenu();
    // Centres the outer frame as it is now known; the outer size it used.
    QSize placeCentred();

    QWidget* board_ = nullptr;
    std::array<TilePicture*, logic::kTileSlots> te_{};
    PressButton* agari_ = nullptr;
    QLabel* nokori_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QTimer timer1_{this};
    QAction* mnuRet_ = nullptr; // F5, which only a game in play takes
    // mai, Pai, sai: the faces of the three tile sets; paiura: the back. All drawn for the pixel
    // ratio the window had when it was made. The idle board shows backs alone: a set's faces are
    // read when the set is first shown, which keeps them off the start of the game.
    mutable std::array<std::array<QPixmap, 9>, logic::kTileSets> faces_;
    QPixmap paiura_;
    qreal pictureRatio_ = 1.0;
    StartupCentring startupCentring_;
};

} // namespace ui
