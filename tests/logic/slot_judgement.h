// The judgement written step by step on the slots, and the text of a complete hand built in a
// way of its own: the reference that the fast judgement and its texts must match.
#pragma once

#include "logic/hand.h"
#include "logic/judgement.h"

#include <string>

namespace reference {

// The judgement on a scratch copy of the fourteen slots.
logic::Judgement slotJudgement(const logic::Hand& hand);
// "上がっています。", two line breaks, then the groups of a complete hand: the pair and the
// four melds sorted by their lowest value (the pair first among equals), or the seven pairs.
std::string agariText(const logic::Judgement& result);

} // namespace reference
