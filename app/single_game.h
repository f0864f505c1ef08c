// One running game per record file: a second start hands over to the game already running.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace app {

// The record as the file system knows it: its real path, symbolic links followed (a link to a
// record that does not exist yet included), so that every way of naming one file gives one key.
QString recordKey(const QString& recordPath);

// The user's runtime directory ($XDG_RUNTIME_DIR as Qt finds or makes it, private to the
// user); empty when there is none.
QString userRuntimeDirectory();

// Holds the record of the running game for the whole run. A lock file in the runtime directory
// says which process holds it; the kernel's own record of that process makes a lock left by a
// killed game stale at once. The holder alone listens on a local socket next to the lock, where
// a later start of the same record asks it to come forward.
class SingleGame : public QObject {
    Q_OBJECT

  public:
    // `recordPath` as the game opens it, relative to the working directory or absolute.
    explicit SingleGame(const QString& recordPath,
                        const QString& runtimeDirectory = userRuntimeDirectory());
    ~SingleGame() override;

    // Whether this process is to run the game: it holds the record now, or cannot tell (no
    // runtime directory, an unexpected failure: said on stderr, since a second window is
    // better than no game). False when another game holds the record: it was asked to come
    // forward, and this process ends at once with exitCode(), without touching the record.
    bool claim();
    int exitCode() const { return exitCode_; }

  signals:
    // A later start of the same record asked this game to come to the front.
    void forwardRequested();

  private:
    void listen(const QString& socketPath);
    void takeConnections();
    void readRequests(QLocalSocket& peer);

    QString key_;
    QString runtimeDirectory_;
    int exitCode_ = 0;
    // Declared before the server, so destroyed after it: the socket file is removed before
    // the lock is given up, and never one that the next holder made.
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace app
