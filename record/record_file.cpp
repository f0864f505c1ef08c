// Creating, reading and safely rewriting the record file, through QtCore.
#include "record_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace record {
namespace {

// One line for the caller's log: the file as named, then what went wrong.
std::string failure(const std::string& path, const std::string& reason) {
    std::string shown = path;
    for (char& c : shown) {
        if (c == '\n' || c == '\r') {
            c = '?';
        }
    }
    return "record file \"" + shown + "\": " + reason;
}

std::string reasonOf(const QFileDevice& file) {
    return file.errorString().toStdString();
}

// A directory, a device or a pipe in the file's place is never opened: reading a pipe
// could block the startup for good.
bool isSomethingElse(const QFileInfo& info, const std::string& path, std::string& error) {
    if (info.isDir()) {
        error = failure(path, "is a directory");
        return true;
    }
    if (info.exists() && !info.isFile()) {
        error = failure(path, "is not a regular file");
        return true;
    }
    return false;
}

// The owner's write bit, not access(): a superuser could write anyway, yet the player
// who made the file read-only wants it kept.
bool isReadOnly(const QFileInfo& info) {
    return !info.permissions().testFlag(QFileDevice::WriteOwner) || !info.isWritable();
}

} // namespace

Record loadRecordFile(const std::string& path, std::string& error) {
    error.clear();
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (isSomethingElse(info, path, error)) {
        return {};
    }
    if (!info.exists()) {
        // O_EXCL: a file that appeared meanwhile is kept as it is.
        QFile created(name);
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !QFileInfo::exists(name)) {
            error = failure(path, "cannot be created: " + reasonOf(created));
            return {};
        }
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        error = failure(path, "cannot be opened for reading: " + reasonOf(file));
        return {};
    }
    const QByteArray head = file.read(static_cast<qint64>(kMaxRecordBytes));
    if (file.error() != QFileDevice::NoError) {
        error = failure(path, "cannot be read: " + reasonOf(file));
    }
    std::vector<int> rejected;
    const Record read = parseRecord(
        std::string_view(head.constData(), static_cast<std::size_t>(head.size())), rejected);
    if (error.empty() && !rejected.empty()) {
        std::string which;
        for (const int item : rejected) {
            which += (which.empty() ? "" : ", ") + std::to_string(item);
        }
        error = failure(path, rejected.size() == 1
                                  ? "is damaged: value " + which +
                                        " is not one the game writes and counts as empty"
                                  : "is damaged: values " + which +
                                        " are not ones the game writes and count as empty");
    }
    return read;
}

bool saveRecordFile(const std::string& path, const std::string& bytes, std::string& error) {
    error.clear();
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (isSomethingElse(info, path, error)) {
        return false;
    }
    if (info.exists() && isReadOnly(info)) {
        error = failure(path, "is read-only and was left unchanged");
        return false;
    }
    QSaveFile file(name);
    // Unbuffered: a short write (full disk, file size limit) then shows in write()'s
    // count; through the buffer it is lost and commit() would rename a cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = failure(path, "cannot be written: " + reasonOf(file));
        return false;
    }
    // A short write is allowed; the next write of the rest then gives the reason.
    const auto size = static_cast<qint64>(bytes.size());
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.write(bytes.data() + done, size - done);
        if (n <= 0) {
            break;
        }
        done += n;
    }
    if (done != size) {
        error = failure(path, "cannot be written: " + reasonOf(file));
        file.cancelWriting(); // the destructor removes the temporary file
        return false;
    }
    if (!file.commit()) {
        error = failure(path, "cannot be written: " + reasonOf(file));
        return false;
    }
    return true;
}

} // namespace record
