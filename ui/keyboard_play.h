// Playing from the keyboard: the board's key table (game/key_commands.h) applied to the window,
// with the focus moving between agari and the row of tiles, framed once a key has moved it.
#pragma once

#include "logic/counts.h"

#include <QObject>
#include <array>

class QKeyEvent;
class QWidget;

namespace ui {

class FocusRing;
class PressButton;
class TilePicture;

class KeyboardPlay : public QObject {
    Q_OBJECT

  public:
    // `tiles` by slot: Te(0) the drawn tile, Te(1..13) the held ones.
    KeyboardPlay(QWidget& window, PressButton& agari,
                 const std::array<TilePicture*, logic::kTileSlots>& tiles);
    ~KeyboardPlay() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A key pressed while `target` (agari or a tile) has the focus; true when it is taken.
    bool keyPress(QWidget* target, const QKeyEvent& key);
    void press(QWidget* target);
    void moveFocus(QWidget* to, Qt::FocusReason reason);
    // Where the object stands in the row, 0 to 13; -1 when it is no tile.
    int rowPosition(const QObject* object) const;
    void showFocus();

    QWidget& window_;
    PressButton& agari_;
    std::array<TilePicture*, logic::kTileSlots> tiles_; // by slot
    std::array<TilePicture*, logic::kTileSlots> row_;   // as they stand: Te(1..13), Te(0)
    TilePicture* lastInRow_ = nullptr;                  // where the focus comes back to in the row
    FocusRing* ring_ = nullptr;
    // The focus was last moved by a key, and no mouse button has been pressed since.
    bool movedByKey_ = false;
};

} // namespace ui
