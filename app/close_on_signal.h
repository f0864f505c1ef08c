// Turns SIGTERM, SIGINT and SIGHUP into an orderly close of the main window.
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace app {

class CloseOnSignal : public QObject {
    Q_OBJECT

  public:
    // Installs the handlers; a signal then closes any open dialog and the window.
    explicit CloseOnSignal(QWidget& window);
    ~CloseOnSignal() override;

  private:
    void onSignal();

    QWidget& window_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace app
