// One running game per record file: a lock file says who holds it, a local socket carries the
// hand-over.
#include "single_game.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <iostream>

namespace app {

namespace {

// What a later start sends: one line.
constexpr char kForward[] = "forward\n";
// A later start gives up on a holder that neither lets go nor answers after this long. The
// holder listens within moments of taking the lock, but a busy machine may keep it from running
// for a good part of a second.
constexpr int kAnswerMs = 3000;
constexpr int kRetryMs = 20;

void warn(const QString& text) {
    std::cerr << "quorvane: " << text.toLocal8Bit().constData() << std::endl;
}

// The names in the runtime directory: the record's key is hashed, so that any path gives a
// short name of safe characters.
QString baseName(const QString& key) {
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("quorvane-") + QString::fromLatin1(hash.toHex().left(32));
}

// Asks the holder listening at `socketPath` to come forward; false when none listens there.
bool askToComeForward(const QString& socketPath) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kAnswerMs)) {
        return false;
    }
    socket.write(kForward);
    const bool sent = socket.waitForBytesWritten(kAnswerMs);
    socket.disconnectFromServer();
    return sent;
}

} // namespace

QString recordKey(const QString& recordPath) {
    QFileInfo record(QDir::current().absoluteFilePath(recordPath));
    // A bound on the hops, as the kernel has, for a loop of links.
    for (int hops = 0; record.isSymLink() && hops < 40; ++hops) {
        record.setFile(record.symLinkTarget());
    }
    const QString folder = QDir(record.absolutePath()).canonicalPath();
    return (folder.isEmpty() ? QDir::cleanPath(record.absolutePath()) : folder) + u'/' +
           record.fileName();
}

QString userRuntimeDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleGame::SingleGame(const QString& recordPath, const QString& runtimeDirectory)
    : key_(recordKey(recordPath)), runtimeDirectory_(runtimeDirectory) {}

SingleGame::~SingleGame() = default;

bool SingleGame::claim() {
    if (runtimeDirectory_.isEmpty()) {
        warn(QStringLiteral("no runtime directory: another start in this folder is not kept "
                            "from playing with the same record"));
        return true;
    }
    const QString base = runtimeDirectory_ + u'/' + baseName(key_);
    lock_ = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // Stale only when its process is gone: a game may run for days.
    lock_->setStaleLockTime(0);
    const QDeadlineTimer deadline(kAnswerMs);
    for (;;) {
        if (lock_->tryLock(0)) {
            listen(base + QStringLiteral(".socket"));
            return true;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            warn(QStringLiteral("cannot make the lock file %1 (%2): another start in this "
                                "folder is not kept from playing with the same record")
                     .arg(lock_->fileName(), lock_->error() == QLockFile::PermissionError
                                                 ? QStringLiteral("permission denied")
                                                 : QStringLiteral("unknown error")));
            lock_.reset();
            return true;
        }
        // Held by a living process: that game is asked, or the lock is tried again in case it
        // has just ended.
        if (askToComeForward(base + QStringLiteral(".socket"))) {
            exitCode_ = 0;
            return false;
        }
        if (deadline.hasExpired()) {
            qint64 pid = 0;
            lock_->getLockInfo(&pid, nullptr, nullptr);
            warn(QStringLiteral("a game with the record %1 is running already (process %2) "
                                "and did not answer; not starting a second one")
                     .arg(key_)
                     .arg(pid));
            exitCode_ = 1;
            return false;
        }
        QThread::msleep(kRetryMs);
    }
}

void SingleGame::listen(const QString& socketPath) {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the holder of the lock gets here: a socket file left by a killed game is its own.
    QLocalServer::removeServer(socketPath);
    if (!server_->listen(socketPath)) {
        warn(QStringLiteral("cannot listen at %1 (%2): another start in this folder will not "
                            "bring this game forward")
                 .arg(socketPath, server_->errorString()));
        server_.reset();
        return;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleGame::takeConnections);
}

void SingleGame::takeConnections() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readRequests(*peer); });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        readRequests(*peer);
    }
}

void SingleGame::readRequests(QLocalSocket& peer) {
    while (peer.canReadLine()) {
        if (peer.readLine() == kForward) {
            emit forwardRequested();
        }
    }
    // Nothing longer than a request is kept waiting for its end.
    if (peer.bytesAvailable() > static_cast<qint64>(sizeof kForward)) {
        peer.abort();
    }
}

} // namespace app
