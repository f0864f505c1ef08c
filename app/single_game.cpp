// One running game per record file: the record's own lock says who holds it, a local socket
// carries the hand-over.
#include "single_game.h"

#include "record/stderr_line.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace app {

namespace {

// What a later start sends: one datagram.
constexpr char kForward[] = "forward\n";
constexpr std::size_t kForwardSize = sizeof kForward - 1;
// A later start gives up on a holder that neither lets go nor answers after this long. The
// holder listens within moments of taking the lock, but a busy machine may keep it from running
// for a good part of a second.
constexpr int kAnswerMs = 3000;
constexpr int kRetryMs = 20;

void warn(const QString& text) {
    record::sayOnStderr(text.toLocal8Bit().toStdString());
}

// The socket's name in the runtime directory: the record's key is hashed, so that any path
// gives a short name of safe characters.
QString socketName(const QString& key) {
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("quorvane-") + QString::fromLatin1(hash.toHex().left(32)) +
           QStringLiteral(".socket");
}

// The address of a socket file; false when the path is too long for one.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

// Asks the holder listening at `socketPath` to come forward; false when none listens there
// (no socket file, or one that a killed game left). A holder whose queue is full has requests
// waiting already.
bool askToComeForward(const QString& socketPath) {
    sockaddr_un address{};
    if (!addressOf(socketPath, address)) {
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const ssize_t sent = sendto(fd, kForward, kForwardSize, MSG_DONTWAIT | MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const bool reached = sent == static_cast<ssize_t>(kForwardSize) ||
                         (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    close(fd);
    return reached;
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
    : key_(recordKey(recordPath)),
      socketPath_(runtimeDirectory.isEmpty() ? QString()
                                             : runtimeDirectory + u'/' + socketName(key_)),
      lock_(QFile::encodeName(recordPath).toStdString()) {}

SingleGame::~SingleGame() {
    if (socket_ >= 0) {
        requests_.reset();
        unlink(QFile::encodeName(socketPath_).constData());
        close(socket_);
    }
}

bool SingleGame::claim() {
    const QDeadlineTimer deadline(kAnswerMs);
    for (;;) {
        switch (lock_.tryLock()) {
        case record::RecordLock::Outcome::Held:
            listen();
            return true;
        case record::RecordLock::Outcome::NoLocks:
            warn(QStringLiteral("the file system of the record %1 gives no locks: another start "
                                "is not kept from playing with the same record")
                     .arg(key_));
            return true;
        case record::RecordLock::Outcome::NoFile:
            // Nothing to hold: the game says why when it reads the record, and never writes it.
            return true;
        case record::RecordLock::Outcome::Busy:
            break;
        }
        // Held by a living process: that game is asked, or the lock is tried again in case it
        // has just ended or is still starting.
        if (!socketPath_.isEmpty() && askToComeForward(socketPath_)) {
            exitCode_ = 0;
            return false;
        }
        if (socketPath_.isEmpty() || deadline.hasExpired()) {
            const long holder = lock_.holder();
            warn(QStringLiteral("a game with the record %1 is running already%2 and cannot be "
                                "brought forward from here; not starting a second one")
                     .arg(key_,
                          holder != 0 ? QStringLiteral(" (process %1)").arg(holder) : QString()));
            exitCode_ = 1;
            return false;
        }
        QThread::msleep(kRetryMs);
    }
}

void SingleGame::listen() {
    if (socketPath_.isEmpty()) {
        return;
    }
    // Bound under a name of this process's own, made private, then put in place in one step:
    // only the holder of the record gets here, so a socket file there is one a killed game left.
    const QString fresh = socketPath_ + u'.' + QString::number(getpid());
    const QByteArray freshName = QFile::encodeName(fresh);
    sockaddr_un address{};
    const char* failed = nullptr;
    socket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket_ < 0) {
        failed = "socket";
    } else if (!addressOf(fresh, address)) {
        failed = "path too long";
    } else {
        unlink(freshName.constData());
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            chmod(freshName.constData(), S_IRUSR | S_IWUSR) != 0 ||
            rename(freshName.constData(), QFile::encodeName(socketPath_).constData()) != 0) {
            failed = std::strerror(errno);
            unlink(freshName.constData());
        }
    }
    if (failed != nullptr) {
        warn(QStringLiteral("cannot listen at %1 (%2): another start of this record will not "
                            "bring this game forward")
                 .arg(socketPath_, QString::fromLocal8Bit(failed)));
        if (socket_ >= 0) {
            close(socket_);
            socket_ = -1;
        }
        return;
    }
    requests_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    connect(requests_.get(), &QSocketNotifier::activated, this, &SingleGame::readRequests);
}

void SingleGame::readRequests() {
    // Each request is a datagram of its own; anything else is dropped.
    char datagram[sizeof kForward];
    for (;;) {
        const ssize_t n = recv(socket_, datagram, sizeof datagram, MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (static_cast<std::size_t>(n) == kForwardSize &&
            std::memcmp(datagram, kForward, kForwardSize) == 0) {
            emit forwardRequested();
        }
    }
}

} // namespace app
