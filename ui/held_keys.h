// One action for each press of a key, however long it is held: the keyboard's auto-repeat never
// reaches a window of the game, its shortcuts or its dialogs.
#pragma once

#include <QObject>
#include <QtGlobal>
#include <map>
#include <optional>
#include <set>

class QKeyEvent;

namespace ui {

class HeldKeys : public QObject {
    Q_OBJECT

  public:
    // Watches every key event of the application from now on, for as long as `parent` lives.
    explicit HeldKeys(QObject* parent);
    ~HeldKeys() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A key of the keyboard, as the window system names it.
    using ScanCode = quint32;

    // Whether a press is a repeat of a key already held; from here on the key is held.
    bool isRepeat(const QKeyEvent& key);
    void released(const QKeyEvent& key);
    // For keys whose release may never be seen: a key down now is taken as up.
    void forgetKeysDown();

    std::set<ScanCode> down_;
    // When each key was last let go, in the window system's milliseconds.
    std::map<ScanCode, quint64> releasedAt_;
    // A press is offered to the shortcuts first and then, if none takes it, sent as a key
    // press: the one judgement serves both.
    struct Judged {
        int key;
        ScanCode code;
        quint64 time;
        bool repeat;
    };
    std::optional<Judged> offered_;
};

} // namespace ui
