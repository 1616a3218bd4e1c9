#pragma once
// The match board of a gameplay scene: per side, the living units and every object spawned for
// the side; the unit counters; the winner check when a side runs out during a battle; clearing
// a side. It also carries the free-play tutorial, the locks of the rewarded items, the coin
// label and the interstitial cap (game_controller_extras.cpp).
//
// Units report their own loss: whatever destroys a fighter, pet or machine, its destroy step
// calls minus_Left or minus_Right with count 1. The board takes off only what it counted for that
// object on that side (a mount bought onto a fighter was never counted), and a count never goes
// below 0. The winner check waits for the end of the frame's removals, so units lost in one
// frame count together: both sides at 0 is a draw, with no panel.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/core/hint_steps.h"
#include "game/core/match_result.h"
#include "game/core/reward_items.h"
#include "game/core/singleton.h"

namespace game {

class GameController : public Singleton<GameController> {
public:
    // --- board ---
    bool isTouch = false;
    std::vector<engine::Ref<engine::ClipPlayer>> anim;  // paused while the player chooses items
    std::vector<engine::Ref<engine::GameObject>> listObject_Left, listObject_Right;
    engine::Ref<engine::GameObject> txtNumberObj_Left, txtNumberObj_Right, txt_Coin;
    int value_Left = 0, value_Right = 0;
    engine::Ref<engine::GameObject> btn_Battle;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> panelLeftWins, panelRightWins;
    engine::Ref<engine::GameObject> panelLimitHumanLeft, panelLimitHumanRight, panelLimitCoin;
    engine::Ref<engine::GameObject> panelReward;
    int numWatched = 0;
    int numCharacter = 0;  // living left-side fighters, kept by the fighters
    MatchRecord matchRecord;  // the latest battle: when it started, how and when it ended

    // Shown by an empty or emptied counter.
    static constexpr const char* kEmptyCount = "0";

    void Start() override;

    void AddUnit_Left(engine::GameObject* obj, int n);
    void AddUnit_Right(engine::GameObject* obj, int n);
    void AddObject_Left(engine::GameObject* obj, int n);
    void AddObject_Right(engine::GameObject* obj, int n);
    void minus_Left(engine::GameObject* obj, int n);
    void minus_Right(engine::GameObject* obj, int n);
    void CheckForWinner();
    // The battle button started a battle: a new record.
    void BattleStarted();
    void RemoveObject_Left();
    void RemoveObject_Right();
    bool HaveObj() const { return value_Left != 0 && value_Right != 0; }
    void PressTouch();

    // --- tutorial, rewards, coins, interstitial cap ---
    std::vector<engine::Ref<engine::GameObject>> btnChose, btnItemCharacter, btnItemMelee, btnItemRanged;
    engine::Ref<engine::GameObject> btnBattle, btnClearL, btnClearR, btnReset;
    engine::Ref<engine::GameObject> hint1, hint2, hint3, hint4a, hint4b, hint4c, hint5a, hint5b, hint5c, hint6;
    int spawnLeftHint = 0, spawnRightHint = 0, spawnLeftWeaponHint = 0, spawnRightWeaponHint = 0;
    // Lock true: the item still waits for a rewarded video. Pressed: the player asked for it.
    std::array<bool, kRewardItemCount> rewardLocks{};
    std::array<bool, kRewardItemCount> pressMarks{};
    bool& lock(RewardItem r) { return rewardLocks[Index(r)]; }
    bool& pressed(RewardItem r) { return pressMarks[Index(r)]; }
    // The locked item whose button opened the unlock popup last, so the popup can name it.
    std::optional<RewardItem> lastAsked;

    static constexpr float kCapSeconds = 88;
    static constexpr int kMaxWatched = 2;

    void CheckTutorials();
    void Ac_Hint1() { RunHint(HintStep::Hint1); }
    void Ac_Hint2() { RunHint(HintStep::Hint2); }
    void Ac_Hint3() { RunHint(HintStep::Hint3); }
    void Ac_Hint4a() { RunHint(HintStep::Hint4a); }
    void Ac_Hint4b() { RunHint(HintStep::Hint4b); }
    void Ac_Hint4c() { RunHint(HintStep::Hint4c); }
    void Ac_Hint5a() { RunHint(HintStep::Hint5a); }
    void Ac_Hint5b() { RunHint(HintStep::Hint5b); }
    void Ac_Hint5c() { RunHint(HintStep::Hint5c); }
    void Ac_Hint6() { RunHint(HintStep::Hint6); }
    // One tutorial step; nothing outside free play or once the tutorial is done.
    void RunHint(HintStep step);
    void CompleteHint();
    void ForButton(const std::vector<engine::Ref<engine::GameObject>>& buttons, bool on);
    // The reward popup closed without a reward: no item stays asked for.
    void ResetPress_ItemVideo();
    // A coin video was granted: the next offer moves one tier up, at most to the last.
    void CountWatchedVideo();
    void UpdateCoin();
    // An interstitial closed: interstitials stay off for 88 s, then the next one is loaded.
    // A second close while the cap runs restarts it.
    void CappingInter();
    bool capRunning() const { return capRoutine_ != 0; }

    engine::Ref<engine::GameObject>& HintObject(HintStep step);

private:
    void ReleaseTouch();
    void StartAnimCheck();
    void CheckAnim();
    void SetAnimsEnabled(bool on);
    void ShowCount(engine::GameObject* label, int count);
    void AddUnit(bool left, engine::GameObject* obj, int n);
    void LoseUnits(bool left, const engine::GameObject* obj, int n);
    void CheckWinnerAfterRemovals();
    void Decide(MatchWinner w);
    void ClearSide(bool left);
    engine::Routine CapInterstitialTimer(float start);
    engine::RoutineHandle capRoutine_ = 0;
    bool winnerCheckDue_ = false;
    // What each registered object added to its side's count, by object id (0: no object).
    struct CountedUnit {
        uint64_t id = 0;
        int count = 0;
    };
    std::vector<CountedUnit> countedLeft_, countedRight_;
};

}  // namespace game
