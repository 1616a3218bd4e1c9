/*
 * Turns drawer presses into a selection and starts the battle. A press is looked up in the item
 * table by handler, checked against its reward lock, and then either selects the item or clears it
 * if it was already selected. The selection flags, the markers in listLevelObject and coinCurrent
 * are the state shared by these methods, and ResetData clears the flags and markers together.
 * Btn_Battle drops the selection and raises the start events of both sides, left before right. The
 * item and text tables must be set before the first press, which Awake does if they are loaded.
 */
#include "game/core/game_manager.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/core/audio_manager.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/item_label_panel.h"
#include "game/core/item_table.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/core/service_hooks.h"

namespace game {

// The items and dataText pointers are left out of the registered fields because Awake fills them
// from the loaded tables.
RB_COMPONENT(GameManager) {
    f.Field("panelGamePlay", &GameManager::panelGamePlay);
    f.Field("selectOn", &GameManager::selectOn);
    f.Field("spawn", &GameManager::spawn);
    f.Field("posRagdoll", &GameManager::posRagdoll);
    f.Field("pos", &GameManager::pos);
    f.Field("textItem", &GameManager::textItem);
    f.Field("panelGame", &GameManager::panelGame);
}

namespace {
// No root manager means free play here, while Campaign below answers false in that case, so a
// scene run alone behaves as free play in both tests.
bool FreePlay() {
    RootManager* root = RootManager::Instance.get();
    return !root || (!root->isCampaigns && !root->isEndless);
}
bool Campaign() {
    RootManager* root = RootManager::Instance.get();
    return root && root->isCampaigns;
}
}  // namespace

// Returns the first set flag in enum order. PressItem keeps at most one set, so the order matters
// only if other code sets several.
std::optional<Item> GameManager::selected() const {
    for (size_t i = 0; i < kItemCount; ++i)
        if (selection[i]) return static_cast<Item>(i);
    return std::nullopt;
}

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    if (DataTables::Loaded()) {
        // Fills only an empty pointer, so a table set earlier stays in force. If no tables are
        // loaded both stay null, and a press by handler is refused with a warning.
        if (!items) items = &DataTables::Current().items;
        if (!dataText) dataText = &DataTables::Current().dataText.text;
    }
}

void GameManager::Start() {
    engine::Time::SetTimeScale(1);
    // Once the tutorial is done the scene opens with the human fighter selected, through the same
    // path as a real press.
    if (FreePlay() && PlayerData::TutorialDone() == 1) PressItem("Fighter_Human", posRagdoll.get());
}

void GameManager::ResetData() {
    if (GameController* board = GameController::Instance.get()) board->PressTouch();
    selection.fill(false);
    RemoveToppingPrefabs();
}

void GameManager::Spawn_Topping(engine::GameObject* button) {
    if (!button) return;
    engine::Vec3 at = button->transform().position();
    engine::GameObject* marker = nullptr;
    if (selectOn) {
        marker = &world().Instantiate(*selectOn.get(), at, engine::Vec3{}, nullptr);
    } else {
        marker = &world().CreateObject("SelectOn");
        marker->transform().SetPosition(at);
    }
    marker->transform().SetParent(&button->transform(), true);
    // Set after parenting, so 0.9 is relative to the button.
    marker->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    listLevelObject.emplace_back(marker);
}

void GameManager::RemoveToppingPrefabs() {
    for (auto& m : listLevelObject)
        if (m) world().Destroy(m.get());
    listLevelObject.clear();
}

void GameManager::Btn_Battle() {
    GameController* board = GameController::Instance.get();
    // Nothing happens, not even a sound, while either side's value is 0.
    if (!board || board->value_Left == 0 || board->value_Right == 0) return;
    board->Ac_Hint6();
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySoundFX(audio.pressBattle);
    ResetData();
    if (board->btn_Battle) board->btn_Battle->SetActive(false);
    board->BattleStarted();
    // Set before the events are raised, so handlers that read it already see the battle running.
    isBattle = true;
    m_StartAction_L.Raise();
    // Raised after the left side's handlers ran, so what they changed here counts.
    m_StartAction_R.Raise();
}

bool GameManager::PressItem(std::string_view handler, engine::GameObject* button) {
    const ItemRow* row = items ? items->FindHandler(handler) : nullptr;
    if (!row) {
        engine::LogWarning("no item button named ", handler);
        return false;
    }
    PressItem(*row, button);
    return true;
}

void GameManager::PressItem(const ItemRow& row, engine::GameObject* button) {
    GameController* board = GameController::Instance.get();
    // A locked item returns here, before the interstitial, the event log and any change to the
    // selection.
    if (row.reward && board && board->lock(*row.reward)) {
        // Marked before the popup shows, so it opens naming this item.
        board->pressed(*row.reward) = true;
        board->lastAsked = *row.reward;
        if (board->panelReward) board->panelReward->SetActive(true);
        return;
    }
    bool tutorialDone = PlayerData::TutorialDone() != 0;
    if (row.interstitial == InterstitialRule::Always ||
        (row.interstitial == InterstitialRule::AfterTutorial && tutorialDone))
        ServiceHooks::showInterstitial();
    ServiceHooks::LogEventWithString(row.event);
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySoundFX(audio.keyButton);
    if (row.hint && board) {
        // Even when this holds, RunHint makes its own test that the tutorial is running.
        bool applies = row.hintWhen == HintWhen::FreePlay ? FreePlay() : !Campaign();
        if (applies) board->RunHint(*row.hint);
    }

    // Pressing the selected item again clears it. The flag is read before ResetData, which wipes
    // all flags: with isAxe set, pressing isSword leaves isSword alone, and pressing isSword again
    // leaves none.
    if (flag(row.flag)) {
        RemoveToppingPrefabs();
        ResetData();
    } else {
        ResetData();
        flag(row.flag) = true;
        Spawn_Topping(button);
    }

    // Without a text table the label gets an empty name and a price of 0. Label and price are also
    // updated when the press has just cleared the item.
    const std::string name = dataText ? dataText->Text(row.nameField) : std::string();
    const int price = dataText ? dataText->Price(row.priceField) : 0;
    if (ItemLabelPanel* panel = panelGame.get())
        panel->Spawn_Topping(textItem, pos ? &pos->transform() : nullptr, name, price);
    coinCurrent = price;
}

// Leaves the flags and markers untouched and skips the reward lock, interstitial and hint of a
// normal press.
void GameManager::SelectForShop(const ItemRow& row) {
    ServiceHooks::LogEventWithString(row.event);
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySoundFX(audio.keyButton);
    const std::string name = dataText ? dataText->Text(row.nameField) : std::string();
    const int price = dataText ? dataText->Price(row.priceField) : 0;
    if (ItemLabelPanel* panel = panelGame.get())
        panel->Spawn_Topping(textItem, pos ? &pos->transform() : nullptr, name, price);
    coinCurrent = price;
}

// Both lists use the same order, start event first, so equal positions mean the same kind of
// event. The pointers are to members of this manager and must not outlive it.
std::array<engine::Event*, 8> GameManager::SideEvents(bool left) {
    if (left)
        return {&m_StartAction_L, &m_FindStab_L,  &m_FindGun_L,  &m_FindPet_L,
                &m_FindArmor_L,   &m_FindShield_L, &m_FindHeadItem_L, &m_FindBomb_L};
    return {&m_StartAction_R, &m_FindStab_R,  &m_FindGun_R,  &m_FindPet_R,
            &m_FindArmor_R,   &m_FindShield_R, &m_FindHeadItem_R, &m_FindBomb_R};
}

// Drops the battle start handlers along with the item handlers, so whatever remains on that side
// must subscribe again to hear either.
void GameManager::ClearSideEvents(bool left) {
    for (engine::Event* e : SideEvents(left)) e->Clear();
}

}  // namespace game
