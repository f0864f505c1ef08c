// Accessible tiles and agari.
#include "accessible_controls.h"

#include "game/key_commands.h"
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
        return {QString::fromStdString(game::slotLetter(tile()->index()))};
    }

  private:
    TilePicture* tile() const { return static_cast<TilePicture*>(widget()); }
};

// agari: named after what it does, "スタート" while idle and "上がり" in play, as the game says;
// where its caption counts the won hands, the count is its description.
class AccessibleAgari : public QAccessibleWidget {
  public:
    explicit AccessibleAgari(PressButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const QString caption = button()->text();
        const QString name = QString::fromUtf8(game::agariCaption(button()->action()));
        switch (t) {
        case QAccessible::Name:
            return name;
        case QAccessible::Description:
            return caption == name ? QString() : caption;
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
        return name == pressAction() ? QStringList{QString::fromLatin1(game::kPressKeyName)}
                                     : QStringList{};
    }

  private:
    PressButton* button() const { return static_cast<PressButton*>(widget()); }
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::TilePicture")) {
        return new AccessibleTile(static_cast<TilePicture*>(object));
    }
    if (className == QLatin1String("ui::PressButton")) {
        return new AccessibleAgari(static_cast<PressButton*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleControls() {
    QAccessible::installFactory(describe);
}

} // namespace ui
