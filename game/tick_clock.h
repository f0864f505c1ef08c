// The countdown's ticks by the seconds that really passed: a front end whose timer can be held
// back (a browser throttles, freezes or caches a page in the background) asks this clock how
// many ticks are due instead of counting its own wake-ups. Time comes in from outside, in
// milliseconds of a monotonic clock.
#pragma once

#include <cstdint>

namespace game {

class TickClock {
  public:
    static constexpr std::int64_t kTickMs = 1000;

    // Timer1 on: the first tick is due a whole second after `nowMs`.
    void start(std::int64_t nowMs) {
        running_ = true;
        startMs_ = nowMs;
        delivered_ = 0;
    }
    void stop() { running_ = false; }
    bool running() const { return running_; }

    // One tick, if one is due at `nowMs` and not yet handed out; a late tick is due still,
    // however late, and none ever comes early.
    bool takeTick(std::int64_t nowMs) {
        if (!running_ || nowMs - startMs_ < (delivered_ + 1) * kTickMs) {
            return false;
        }
        ++delivered_;
        return true;
    }

    // Milliseconds from `nowMs` until the next tick is due (at least 1); -1 while stopped.
    std::int64_t untilNextTick(std::int64_t nowMs) const {
        if (!running_) {
            return -1;
        }
        const std::int64_t wait = startMs_ + (delivered_ + 1) * kTickMs - nowMs;
        return wait < 1 ? 1 : wait;
    }

  private:
    bool running_ = false;
    std::int64_t startMs_ = 0;
    std::int64_t delivered_ = 0;
};

} // namespace game
