// A GoogleTest environment starts Xvfb before the first test and stops it after the last.
#include "x_server_environment.h"

#include "xvfb_server.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace e2e {

namespace {

// Large enough for the window and its dialogs, small enough to grab quickly.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

std::string display;
std::string error;

class XServerEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        try {
            server_ = std::make_unique<xsession::XvfbServer>(kScreenWidth, kScreenHeight);
            display = server_->display();
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    void TearDown() override {
        server_.reset();
        display.clear();
    }

  private:
    std::unique_ptr<xsession::XvfbServer> server_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new XServerEnvironment);

} // namespace

const std::string& testDisplay() {
    return display;
}

const std::string& testDisplayError() {
    return error;
}

} // namespace e2e
