// The judgement and the waits search written step by step, the reference that
// the fast versions must match field for field.
#pragma once

#include "logic/hand.h"
#include "logic/judgement.h"

#include <string>

namespace reference {

using JudgeFn = void (*)(const logic::Hand&, logic::Judgement&);

// The judgement on a scratch copy of the fourteen slots.
void slotJudgement(const logic::Hand& hand, logic::Judgement& result);
// The waits search, trying each value through `judge`.
std::string stepwiseFindWaits(logic::Hand& hand, logic::Judgement& result, JudgeFn judge);

} // namespace reference
