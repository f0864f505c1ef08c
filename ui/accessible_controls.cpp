// Accessible tiles, agari and the dialogs' signs.
#include "accessible_controls.h"

#include "dialogs/dialog_icon.h"
#include "press_button.h"
#include "tile_picture.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace ui {

namespace {

// A press asked for by a screen reader, done once its request has been answered: a press can
// open a modal dialog, and the reader would wait on its answer until that closed. Like the
// mouse, it reaches nothing while a dialog is open over the window.
template <typename Control> void pressSoon(Control* control) {
    QTimer::singleShot(0, control, [control] {
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == control->window()) {
            control->press();
        }
    });
}

// A tile: named by the main window after the picture it shows (一筒, 裏, ...).
class AccessibleTile : public QAccessibleWidget {
  public:
    explicit AccessibleTile(TilePicture* tile) : QAccessibleWidget(tile, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = widget()->isEnabled(); // the keyboard reaches it through the row
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            pressSoon(tile());
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction()) {
            return {};
        }
        // A to M from the left, N for the drawn tile.
        const int slot = tile()->index();
        return {QString(QChar(slot == 0 ? u'N' : char16_t(u'A' + slot - 1)))};
    }

  private:
    TilePicture* tile() const { return static_cast<TilePicture*>(widget()); }
};

// agari: "スタート" while idle, "上がり" in play, where its caption counts the won hands.
class AccessibleAgari : public QAccessibleWidget {
  public:
    explicit AccessibleAgari(PressButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const QString caption = button()->text();
        const QString start = QStringLiteral("スタート");
        const QString declare = QStringLiteral("上がり");
        switch (t) {
        case QAccessible::Name:
            return caption == start ? start : declare;
        case QAccessible::Description:
            return caption == start || caption == declare ? QString() : caption;
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            pressSoon(button());
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

  private:
    PressButton* button() const { return static_cast<PressButton*>(widget()); }
};

// A dialog's sign, named for what it says: a warning, a notice, or the game's own light bulb.
class AccessibleSign : public QAccessibleWidget {
  public:
    explicit AccessibleSign(DialogIcon* icon) : QAccessibleWidget(icon, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return QAccessibleWidget::text(t);
        }
        const QString& picture = static_cast<DialogIcon*>(widget())->pictureName();
        if (picture == QLatin1String("warning")) {
            return QStringLiteral("警告");
        }
        if (picture == QLatin1String("info")) {
            return QStringLiteral("情報");
        }
        return QStringLiteral("Quorvane");
    }
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::TilePicture")) {
        return new AccessibleTile(static_cast<TilePicture*>(object));
    }
    if (className == QLatin1String("ui::PressButton")) {
        return new AccessibleAgari(static_cast<PressButton*>(object));
    }
    if (className == QLatin1String("ui::DialogIcon")) {
        return new AccessibleSign(static_cast<DialogIcon*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleControls() {
    QAccessible::installFactory(describe);
}

} // namespace ui
