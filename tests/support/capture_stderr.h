// Collects what the game writes to stderr while a test looks. The game writes its lines through
// stdio's stderr, which this points at a buffer of its own for the while; Qt's own messages keep
// going to the real stderr, as they did before the capture.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace testing_support {

class CaptureStderr {
  public:
    CaptureStderr()
        : file_(open_memstream(&buffer_, &size_)), old_(stderr),
          oldHandler_(qInstallMessageHandler(&toRealStderr)) {
        realStderr() = old_;
        if (file_ != nullptr) {
            stderr = file_;
        }
    }
    ~CaptureStderr() {
        stderr = old_;
        qInstallMessageHandler(oldHandler_);
        if (file_ != nullptr) {
            std::fclose(file_);
        }
        std::free(buffer_);
    }
    CaptureStderr(const CaptureStderr&) = delete;
    CaptureStderr& operator=(const CaptureStderr&) = delete;
    std::string text() const {
        if (file_ == nullptr) {
            return "(stderr could not be captured)";
        }
        std::fflush(file_);
        return {buffer_, size_};
    }

  private:
    static FILE*& realStderr() {
        static FILE* file = nullptr;
        return file;
    }
    static void toRealStderr(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
        std::fprintf(realStderr(), "%s\n",
                     qFormatLogMessage(type, context, message).toLocal8Bit().constData());
    }

    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    FILE* file_;
    FILE* old_;
    QtMessageHandler oldHandler_;
};

} // namespace testing_support
