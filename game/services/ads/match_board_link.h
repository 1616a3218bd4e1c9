#pragma once
// How the advert manager restarts the match board's interstitial cap (GameController's
// CappingInter) when an interstitial closes. The match board installs the hook while it is
// registered; an empty hook means no board, and the cap timer is skipped.
#include <functional>

namespace game {

struct MatchBoardLink {
    static inline std::function<void()> CappingInter;
};

}  // namespace game
