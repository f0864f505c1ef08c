// One running game per record file: a second start hands over to the game already running.
#pragma once

#include "record/record_lock.h"

#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace app {

// The record as the file system knows it: its real path, symbolic links followed (a link to a
// record that does not exist yet included), so that every way of naming one file gives one key.
QString recordKey(const QString& recordPath);

// The user's runtime directory ($XDG_RUNTIME_DIR as Qt finds or makes it, private to the
// user); empty when there is none.
QString userRuntimeDirectory();

// Holds the record of the running game for the whole run. The lock is on the record file itself
// (record::RecordLock): it keeps out every later start that reaches the file, whatever its user
// or environment, and goes with the process however that ends. The holder also listens on a
// local socket in the user's runtime directory, named after the record's key, where a later
// start of the same record by the same user asks it to come forward.
class SingleGame : public QObject {
    Q_OBJECT

  public:
    // `recordPath` as the game opens it, relative to the working directory or absolute.
    explicit SingleGame(const QString& recordPath,
                        const QString& runtimeDirectory = userRuntimeDirectory());
    ~SingleGame() override;

    // Whether this process is to run the game: it holds the record now, or nothing can hold
    // it (a file system without locks, said on stderr; a record that cannot be opened, which
    // the game then neither reads nor writes). False when another game holds the record: it
    // was asked to come forward (exitCode() 0), or it could not be reached, which one line on
    // stderr says (exitCode() 1); this process then ends at once without touching the record.
    bool claim();
    int exitCode() const { return exitCode_; }

  signals:
    // A later start of the same record asked this game to come to the front.
    void forwardRequested();

  private:
    void listen();
    void readRequests();

    QString key_;
    QString socketPath_; // empty without a runtime directory
    int exitCode_ = 0;
    // Declared before the socket and given up after it: the socket file is removed while the
    // record is still held, so never one that the next holder made.
    record::RecordLock lock_;
    int socket_ = -1;
    std::unique_ptr<QSocketNotifier> requests_;
};

} // namespace app
