// The board's tutorial, reward locks, coin label and interstitial cap.
#include <string>

#include "game/core/game_controller.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/core/service_hooks.h"
#include "game/core/ui_bridge.h"

namespace game {

namespace {

// Names the button list a change applies to. None marks an unused slot, which RunHint passes over.
enum class Group { None, Chose, Character, Stab, Ranger, Battle };
struct ButtonStep {
    Group group = Group::None;
    int index = 0;
    bool on = false;
};
// A gated step runs while the spawn value of its side is still 0; at any other value RunHint
// returns before it changes a hint or a button.
enum class Gate { None, LeftSpawnPending, RightSpawnPending };
// RunHint finds a rule by Index(step), so the rows must stand in the order of HintStep.
struct HintRule {
    Gate gate;
    ButtonStep first, second;
};

// Each step hides its own hint, shows the next and enables exactly the control that triggers
// the step after it.
constexpr HintRule kHintRules[] = {
    /* Hint1  */ {Gate::None, {Group::Character, 0, false}, {Group::Chose, 0, false}},
    /* Hint2  */ {Gate::LeftSpawnPending, {}, {}},
    /* Hint3  */ {Gate::RightSpawnPending, {Group::Chose, 0, false}, {Group::Chose, 1, true}},
    /* Hint4a */ {Gate::None, {Group::Stab, 2, true}, {}},
    /* Hint4b */ {Gate::None, {Group::Stab, 2, false}, {}},
    /* Hint4c */ {Gate::None, {Group::Chose, 1, false}, {Group::Chose, 2, true}},
    /* Hint5a */ {Gate::None, {Group::Ranger, 5, true}, {Group::Chose, 2, false}},
    /* Hint5b */ {Gate::None, {Group::Ranger, 5, false}, {}},
    /* Hint5c */ {Gate::None, {Group::Battle, 0, true}, {}},
    /* Hint6  */ {Gate::None, {}, {}},
};
// Compares the counts, not the order: two swapped rows would still compile and give each step the
// other's buttons.
static_assert(std::size(kHintRules) == kHintStepNames.size());

// A scene without a root manager counts as free play, so the tutorial runs there too until it is
// marked done.
bool TutorialRunning() {
    RootManager* root = RootManager::Instance.get();
    bool freePlay = !root || (!root->isCampaigns && !root->isEndless);
    return freePlay && PlayerData::TutorialDone() == 0;
}

void SetButton(const std::vector<engine::Ref<engine::GameObject>>& list, int index, bool on) {
    // A scene with fewer buttons than the tutorial expects simply skips that step's button.
    if (index >= 0 && static_cast<size_t>(index) < list.size()) SetInteractable(list[index].get(), on);
}

}  // namespace

// The pointers follow the enum's order because Index(step) picks one: Hint4a is 3 and gives
// hint4a. The reference is to the member itself, which may be empty, so RunHint tests it before
// use.
engine::Ref<engine::GameObject>& GameController::HintObject(HintStep step) {
    engine::Ref<engine::GameObject>* hints[] = {&hint1,  &hint2,  &hint3,  &hint4a, &hint4b,
                                                &hint4c, &hint5a, &hint5b, &hint5c, &hint6};
    return *hints[Index(step)];
}

void GameController::ForButton(const std::vector<engine::Ref<engine::GameObject>>& buttons, bool on) {
    for (const auto& b : buttons) SetInteractable(b.get(), on);
}

// Locks the whole drawer first and then opens the first button of two lists. The other way round,
// the sweep would lock those two again and the player could not begin.
void GameController::CheckTutorials() {
    if (!TutorialRunning()) return;
    ForButton(btnChose, false);
    ForButton(btnItemCharacter, false);
    ForButton(btnItemRanged, false);
    ForButton(btnItemMelee, false);
    SetButton(btnChose, 0, true);
    SetButton(btnItemCharacter, 0, true);
    if (hint1) hint1->SetActive(true);
    for (auto* b : {&btnBattle, &btnClearL, &btnClearR, &btnReset}) SetInteractable(b->get(), false);
}

// Gates are tested before anything changes, so a refused step leaves the board as it was. Hint3,
// with spawnRightHint at 0, hides hint3, shows hint4a, turns btnChose[0] off and btnChose[1] on.
void GameController::RunHint(HintStep step) {
    if (!TutorialRunning()) return;
    const HintRule& rule = kHintRules[Index(step)];
    if (rule.gate == Gate::LeftSpawnPending && spawnLeftHint != 0) return;
    if (rule.gate == Gate::RightSpawnPending && spawnRightHint != 0) return;
    if (auto& h = HintObject(step)) h->SetActive(false);
    // Hint6 is the last step; adding one to it would index past the ten pointers in HintObject.
    if (step != HintStep::Hint6)
        if (auto& next = HintObject(static_cast<HintStep>(Index(step) + 1))) next->SetActive(true);
    for (const ButtonStep& b : {rule.first, rule.second}) {
        switch (b.group) {
            case Group::None: break;
            case Group::Chose: SetButton(btnChose, b.index, b.on); break;
            case Group::Character: SetButton(btnItemCharacter, b.index, b.on); break;
            case Group::Stab: SetButton(btnItemMelee, b.index, b.on); break;
            case Group::Ranger: SetButton(btnItemRanged, b.index, b.on); break;
            case Group::Battle: SetInteractable(btnBattle.get(), b.on); break;
        }
    }
}

// Tests the saved mark alone, not the game mode. Once the mark is 1, TutorialRunning is false and
// later hint steps do nothing, so a second call returns at once.
void GameController::CompleteHint() {
    if (PlayerData::TutorialDone() != 0) return;
    ForButton(btnChose, true);
    ForButton(btnItemCharacter, true);
    ForButton(btnItemRanged, true);
    ForButton(btnItemMelee, true);
    for (auto* b : {&btnBattle, &btnClearL, &btnClearR, &btnReset}) SetInteractable(b->get(), true);
    PlayerData::SetTutorialDone(1);
}

void GameController::ResetPress_ItemVideo() { pressMarks.fill(false); }

void GameController::CountWatchedVideo() {
    // The count stops at kMaxWatched, however often this is called.
    if (numWatched < kMaxWatched) ++numWatched;
}

void GameController::UpdateCoin() { SetText(txt_Coin.get(), std::to_string(PlayerData::Coins())); }

void GameController::CappingInter() {
    // A handle of 0 means no timer is running. Stopping the old one first keeps a single
    // countdown, which starts over on each call.
    if (capRoutine_ != 0) StopCoroutine(capRoutine_);
    capRoutine_ = StartCoroutine(CapInterstitialTimer(1));
}

engine::Routine GameController::CapInterstitialTimer(float start) {
    if (RootManager* root = RootManager::Instance.get()) root->isCapInter = false;
    // Counts once a second from `start` up to 90: 88 waits with the start value of 1.
    constexpr float kEnd = 90;
    float count = start;
    while (count < kEnd) {
        count += 1;
        if (count >= kEnd) {
            // The root manager is looked up again because 88 waits lie between this and the first
            // lookup, and it may be gone by now.
            if (RootManager* root = RootManager::Instance.get()) root->isCapInter = true;
            // Cleared as the timer ends, so the next CappingInter does not try to stop a finished
            // routine.
            capRoutine_ = 0;
            ServiceHooks::LoadInter();
            co_return;
        }
        co_await engine::WaitSeconds{1.0f};
    }
    capRoutine_ = 0;
}

}  // namespace game
