/*
 * Counts the units of both sides and decides when a battle is won. AddUnit raises a side's count
 * and notes how much each object added; LoseUnits takes off at most that much. A side that reaches
 * 0 queues one check after the frame's removals, and CheckForWinner then writes the match record
 * and shows a panel if a side won. BattleStarted must replace that record before another battle
 * can be decided. A separate chain of timers pauses and resumes the listed animations.
 */
#include "game/core/game_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/world.h"
#include "game/core/game_manager.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/core/ui_bridge.h"

namespace game {

RB_COMPONENT(GameController) {
    f.Field("anim", &GameController::anim);
    f.Field("txtNumberObj_Left", &GameController::txtNumberObj_Left);
    f.Field("txtNumberObj_Right", &GameController::txtNumberObj_Right);
    f.Field("txt_Coin", &GameController::txt_Coin);
    f.Field("btn_Battle", &GameController::btn_Battle);
    f.Field("hand", &GameController::hand);
    f.Field("panelLeftWins", &GameController::panelLeftWins);
    f.Field("panelRightWins", &GameController::panelRightWins);
    f.Field("panelLimitHumanLeft", &GameController::panelLimitHumanLeft);
    f.Field("panelLimitHumanRight", &GameController::panelLimitHumanRight);
    f.Field("panelLimitCoin", &GameController::panelLimitCoin);
    f.Field("panelReward", &GameController::panelReward);
    f.Field("btnChose", &GameController::btnChose);
    f.Field("btnItemCharacter", &GameController::btnItemCharacter);
    f.Field("btnItemMelee", &GameController::btnItemMelee);
    f.Field("btnItemRanged", &GameController::btnItemRanged);
    f.Field("btnBattle", &GameController::btnBattle);
    f.Field("btnClearL", &GameController::btnClearL);
    f.Field("btnClearR", &GameController::btnClearR);
    f.Field("btnReset", &GameController::btnReset);
    f.Field("hint1", &GameController::hint1);
    f.Field("hint2", &GameController::hint2);
    f.Field("hint3", &GameController::hint3);
    f.Field("hint4a", &GameController::hint4a);
    f.Field("hint4b", &GameController::hint4b);
    f.Field("hint4c", &GameController::hint4c);
    f.Field("hint5a", &GameController::hint5a);
    f.Field("hint5b", &GameController::hint5b);
    f.Field("hint5c", &GameController::hint5c);
    f.Field("hint6", &GameController::hint6);
}

namespace {
// Null gives 0, so units registered without an object share one entry.
uint64_t IdOf(const engine::GameObject* o) { return o ? o->id() : 0; }
void Show(const engine::Ref<engine::GameObject>& o) {
    if (o) o->SetActive(true);
}
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
}  // namespace

void GameController::Start() {
    SetText(txtNumberObj_Left.get(), kEmptyCount);
    SetText(txtNumberObj_Right.get(), kEmptyCount);
    if (RootManager* root = RootManager::Instance.get()) root->isCapInter = true;
    rewardLocks.fill(true);
    pressMarks.fill(false);
    // Hidden before CheckTutorials runs, so a hint shown there is not hidden again.
    for (size_t i = 0; i < kHintStepNames.size(); ++i)
        if (auto& h = HintObject(static_cast<HintStep>(i))) h->SetActive(false);
    RootManager* root = RootManager::Instance.get();
    // Having no root counts as free play.
    if (!root || (!root->isCampaigns && !root->isEndless)) CheckTutorials();
}

void GameController::ShowCount(engine::GameObject* label, int count) {
    SetText(label, count > 0 ? std::to_string(count) : kEmptyCount);
}

// The side variants share one step each; `left` picks the side's fields.
void GameController::AddUnit(bool left, engine::GameObject* obj, int n) {
    // The object joins the side's list whatever `n` is, but only a positive `n` is noted for it.
    // With 0, ClearSide still destroys it and its loss changes no count.
    int& count = left ? value_Left : value_Right;
    count = PlayerData::SaturatingAdd(count, n);
    SetText((left ? txtNumberObj_Left : txtNumberObj_Right).get(), std::to_string(count));
    (left ? listObject_Left : listObject_Right).emplace_back(obj);
    if (n <= 0) return;
    auto& counted = left ? countedLeft_ : countedRight_;
    auto it = std::find_if(counted.begin(), counted.end(), [&](const CountedUnit& u) { return u.id == IdOf(obj); });
    if (it == counted.end()) counted.push_back({IdOf(obj), n});
    else it->count = PlayerData::SaturatingAdd(it->count, n);
}
void GameController::LoseUnits(bool left, const engine::GameObject* obj, int n) {
    // Only what this object added comes off: an unregistered unit's removal changes nothing.
    auto& counted = left ? countedLeft_ : countedRight_;
    auto it = std::find_if(counted.begin(), counted.end(), [&](const CountedUnit& u) { return u.id == IdOf(obj); });
    if (it == counted.end() || n <= 0) return;
    // An object that added 1 and reports a loss of 3 takes off 1. Its entry is then erased, so a
    // second report changes nothing.
    const int taken = std::min(n, it->count);
    it->count -= taken;
    if (it->count == 0) counted.erase(it);
    int& count = left ? value_Left : value_Right;
    count = count > taken ? count - taken : 0;
    ShowCount((left ? txtNumberObj_Left : txtNumberObj_Right).get(), count);
    if (count == 0) CheckWinnerAfterRemovals();
}
// One check for all the frame's losses: two last units lost together leave both counts at 0.
void GameController::CheckWinnerAfterRemovals() {
    // At 1 against 1, the first loss queues the check and the second returns here; the check then
    // sees 0 and 0.
    if (winnerCheckDue_) return;
    winnerCheckDue_ = true;
    world().CallAfterRemovals(*this, [this] {
        // Cleared first, so a side emptied during the check can queue another.
        winnerCheckDue_ = false;
        CheckForWinner();
    });
}
// Leaves the counts alone: they fall only as the destroyed units report their losses. The label
// shows 0 ahead of that.
void GameController::ClearSide(bool left) {
    SetText((left ? txtNumberObj_Left : txtNumberObj_Right).get(), kEmptyCount);
    if (GameManager* gm = GameManager::Instance.get()) gm->ClearSideEvents(left);
    auto& list = left ? listObject_Left : listObject_Right;
    for (auto& o : list)
        if (o) world().Destroy(o.get());
    list.clear();
}

void GameController::AddUnit_Left(engine::GameObject* obj, int n) { AddUnit(true, obj, n); }
void GameController::AddUnit_Right(engine::GameObject* obj, int n) { AddUnit(false, obj, n); }
// Registers the object for ClearSide only; the count is ignored and the winner check never sees
// it.
void GameController::AddObject_Left(engine::GameObject* obj, int) { listObject_Left.emplace_back(obj); }
void GameController::AddObject_Right(engine::GameObject* obj, int) { listObject_Right.emplace_back(obj); }
void GameController::minus_Left(engine::GameObject* obj, int n) { LoseUnits(true, obj, n); }
void GameController::minus_Right(engine::GameObject* obj, int n) { LoseUnits(false, obj, n); }
void GameController::RemoveObject_Left() { ClearSide(true); }
void GameController::RemoveObject_Right() { ClearSide(false); }

void GameController::CheckForWinner() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm || !gm->isBattle) return;
    RootManager* root = RootManager::Instance.get();
    bool campaign = root && root->isCampaigns;
    bool endless = root && root->isEndless;
    // Comes before the endless return, so endless mode shows the hand too, but gets no result.
    if ((value_Left == 0 || value_Right == 0) && !campaign) Show(hand);
    if (endless) return;
    // One result per battle: a later change of counts never shows the other panel too.
    if (matchRecord.winner != MatchWinner::None || Shown(panelLeftWins) || Shown(panelRightWins)) return;
    // 3 against 0 goes to the left and 0 against 2 to the right; while both sides have units,
    // nothing is decided.
    if (value_Left != 0) {
        if (value_Left > 0 && value_Right == 0) {
            Show(panelLeftWins);
            Decide(MatchWinner::Left);
        }
    } else if (value_Right > 0) {
        Show(panelRightWins);
        Decide(MatchWinner::Right);
    } else if (value_Right == 0) {
        Decide(MatchWinner::Draw);  // nobody is left to win: no panel
    }
}

// The whole record is replaced, because a winner left in it would stop CheckForWinner from
// deciding this battle.
void GameController::BattleStarted() { matchRecord = {true, world().clock().time}; }

void GameController::Decide(MatchWinner w) {
    matchRecord.winner = w;
    matchRecord.decidedAt = world().clock().time;
    matchRecord.leftAtEnd = value_Left;
    matchRecord.rightAtEnd = value_Right;
}

// --- animation pause: the listed animations rest while the player picks items and come back
// about 11 s after the last pick.

void GameController::SetAnimsEnabled(bool on) {
    for (auto& a : anim)
        if (a) a->SetEnabled(on);
}

// Restarts the wait: 1 s to ReleaseTouch, 10 s to StartAnimCheck and 0.1 s to the first CheckAnim,
// 11.1 s in all.
void GameController::PressTouch() {
    SetAnimsEnabled(false);
    // Must precede the new Invoke. Without it, an earlier press's timers would switch the
    // animations on too soon.
    CancelInvoke();
    isTouch = true;
    Invoke([this] { ReleaseTouch(); }, 1.0f);
}
void GameController::ReleaseTouch() {
    isTouch = false;
    Invoke([this] { StartAnimCheck(); }, 10.0f);
}
// Repeats every 5 s until the next press cancels it.
void GameController::StartAnimCheck() {
    InvokeRepeating([this] { CheckAnim(); }, 0.1f, 5.0f);
}
void GameController::CheckAnim() { SetAnimsEnabled(!isTouch); }

}  // namespace game
