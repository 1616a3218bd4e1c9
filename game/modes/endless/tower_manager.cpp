/*
 * Keeps one tower's hit points and ends the match when they drop below zero. Heal fills them and
 * TakeDamage lowers them; the felling hit records the result, stops the run, clears both sides,
 * leaves an effect and hides the tower, in that order. fallen_ belongs to one tower, while
 * matchOver is static and shared, so it outlives the towers and a new match has to clear it.
 */
#include "game/modes/endless/tower_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/root_manager.h"
#include "game/core/ui_bridge.h"
#include "game/modes/endless/endless_manager.h"
#include "game/spawning/spawn_manager.h"
#include "game/ui/panel_steps.h"

namespace game {

RB_COMPONENT(TowerManager) {
    f.Field("health", &TowerManager::health, engine::range::Between(-1e9, 1e9));
    f.Field("effect", &TowerManager::effect);
    f.Field("isLeft", &TowerManager::isLeft);
    f.Field("panelEndLeftWins", &TowerManager::panelEndLeftWins);
    f.Field("panelEndRightWins", &TowerManager::panelEndRightWins);
    f.Field("txtLeftTower", &TowerManager::txtLeftTower);
    f.Field("txtRightTower", &TowerManager::txtRightTower);
    f.Field("effectSeconds", &TowerManager::effectSeconds, engine::range::Duration(60));
}

void TowerManager::ShowHealth(int value) { SetText((isLeft ? txtLeftTower : txtRightTower).get(), std::to_string(value)); }

// The manager's value replaces whatever health the component was loaded with. matchOver and the
// object's active state are not touched, so healing a fallen tower does not by itself bring it
// back into view.
void TowerManager::Heal() {
    health = EndlessManager::Instance().health;
    fallen_ = false;
    ShowHealth(health);
}

void TowerManager::TakeDamage(int amount) {
    // A fallen tower is gone: more hits would run its fall again, with a second effect.
    if (fallen_) return;
    // Worked out in 64 bits because a large or negative amount could overflow int, which is
    // undefined behaviour; the clamp then brings the result back into range.
    const long long left = static_cast<long long>(health) - amount;
    health = static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX));
    // Zero still stands: 100 hit points less 100 shows 0, and it takes a further hit of 1 to bring
    // the tower down.
    if (health >= 0) {
        ShowHealth(health);
        return;
    }
    fallen_ = true;
    // Both towers falling in one step end the match once: the first fall's panel stands.
    const bool first = !matchOver;
    matchOver = true;
    if (first) {
        // The panel belongs to the winner, so the left tower's fall shows the right side's.
        SetShown(isLeft ? panelEndRightWins : panelEndLeftWins, true);
        EndlessManager& manager = EndlessManager::Instance();
        manager.fallen = isLeft ? EndlessManager::Fallen::Left : EndlessManager::Fallen::Right;
        if (GameController* board = GameController::Instance.get()) {
            MatchRecord& r = board->matchRecord;
            r.winner = isLeft ? MatchWinner::Right : MatchWinner::Left;
            r.decidedAt = world().clock().time;
            // The counts have to be read before RemoveObject_Left and RemoveObject_Right run
            // below, while the board still holds both sides.
            r.leftAtEnd = board->value_Left;
            r.rightAtEnd = board->value_Right;
        }
    }
    // health itself is negative by now; the label shows 0 instead. From here on the steps run for
    // a second fall too.
    ShowHealth(0);
    EndlessManager::Instance().StopGame();
    if (GameManager* gm = GameManager::Instance.get()) gm->isBattle = false;
    const RootManager* root = RootManager::Instance.get();
    const bool campaign = root && root->isCampaigns;
    if (GameController* board = GameController::Instance.get()) {
        SetShown(board->btn_Battle, true);
        board->RemoveObject_Left();
        board->RemoveObject_Right();
    }
    if (campaign)
        if (SpawnManager* builder = SpawnManager::Instance.get()) builder->ResetLevel();
    // The effect is a world object of its own, not tied to the tower, so it stays visible when the
    // next line hides the tower.
    if (const engine::Template* fx = effect.get()) SpawnEffect(*fx, transform().position());
    gameObject().SetActive(false);
}

void TowerManager::SpawnEffect(const engine::Template& t, engine::Vec3 at) {
    engine::GameObject& o = world().Instantiate(t, at, engine::Vec3{});
    world().Destroy(&o, effectSeconds);
}

}  // namespace game
