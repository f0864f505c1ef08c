// Collects what the game writes to stderr while a test looks.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace testing_support {

class CaptureStderr {
  public:
    CaptureStderr() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CaptureStderr() { std::cerr.rdbuf(old_); }
    CaptureStderr(const CaptureStderr&) = delete;
    CaptureStderr& operator=(const CaptureStderr&) = delete;
    std::string text() const { return text_.str(); }

  private:
    std::ostringstream text_;
    std::streambuf* old_;
};

} // namespace testing_support
