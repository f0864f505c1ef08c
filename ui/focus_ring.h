// The focus frame around a tile picture: a ring just outside the picture, which stays as it is.
#pragma once

#include <QFocusFrame>

namespace ui {

// A focus frame, so that screen readers pass over it as over the desktop's own focus frames.
class FocusRing : public QFocusFrame {
    Q_OBJECT

  public:
    static constexpr int kWidth = 2;

    explicit FocusRing(QWidget* parent);

    // Shows the ring around `target`, a sibling, over the neighbours it overlaps.
    void surround(const QWidget& target);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
