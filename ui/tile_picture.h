// A windowless picture holder: shows one tile picture at its own size and reports presses.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui {

class TilePicture : public QWidget {
    Q_OBJECT

  public:
    TilePicture(int index, QWidget* parent);

    // The slot: 0 the drawn tile, 1..13 the held ones.
    int index() const { return index_; }

    // Takes a copy of the picture and the picture's logical size. The picture may be drawn
    // larger than the screen needs: it is then scaled down to the pixels the holder covers.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    // What a press of a mouse button does: discards, if the holder takes input now.
    void press();

  signals:
    // Any mouse button going down.
    void pressed(int index);
    // The second press of a double click, which arrives instead of a second press.
    void doubleClicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    int index_;
    QPixmap picture_;
    QPixmap shown_; // the picture at the device pixels the holder covers, made when painted
};

} // namespace ui
