// A dialog's picture: one of the game's icons, drawn sharp at the screen's pixel ratio.
#pragma once

#include <QLabel>
#include <QPoint>

namespace ui {

class DialogIcon : public QLabel {
    Q_OBJECT

  public:
    // pictureName: "bulb", "warning" or "info"; the picture is 32 x 32 at topLeft.
    DialogIcon(QWidget* parent, const QString& pictureName, QPoint topLeft);

  protected:
    // The dialog may open on a screen of another pixel ratio than the one it was made on.
    void showEvent(QShowEvent* event) override;

  private:
    void loadPicture();

    QString pictureName_;
    qreal loadedRatio_ = 0;
};

} // namespace ui
