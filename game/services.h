// What the game needs from outside, so that a front end or a test can pin it.
#pragma once

#include "game/dialog_presenter.h"
#include "logic/random_source.h"
#include "record/record_store.h"

#include <functional>

namespace game {

struct Services {
    // Values uniformly in [0, 1), seeded once per run (from the clock in production,
    // logic::seedFromClock()); nothing in the game seeds it again.
    logic::RandomSource* random = nullptr;
    DialogPresenter* presenter = nullptr;
    record::RecordStore* record = nullptr;
    // The end-of-game sound.
    std::function<void()> beep;
};

} // namespace game
