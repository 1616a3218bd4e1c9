/*
 * Builds the item drawer from the item table and turns button presses into changes of the panels,
 * the match board and the level builder. Awake takes the data tables, registers the named UI calls
 * and makes the item buttons; OnEnable then sets what the mode shows, and Start settles the
 * badges. Clearing, resetting and advancing share ClearMatch, and floating labels go through
 * MakeLabel, which keeps at most one alive. The managers are looked up at the time of use and
 * tested for null, so the bar also works where one is absent.
 */
#include "game/ui/panel_gameplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/template_picture.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/item_table.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/core/service_hooks.h"
#include "game/spawning/spawn_manager.h"
#include "game/ui/panel_steps.h"
#include "game/ui/text_name_obj.h"
#include "game/core/ui_bridge.h"

namespace game {

RB_COMPONENT(PanelGameplay) {
    f.Field("panelItem", &PanelGameplay::panelItem);
    f.Field("btnOnItem", &PanelGameplay::btnOnItem);
    f.Field("btnOffItem", &PanelGameplay::btnOffItem);
    f.Field("hand", &PanelGameplay::hand);
    f.Field("panelSetting", &PanelGameplay::panelSetting);
    f.Field("panelRightWins", &PanelGameplay::panelRightWins);
    f.Field("panelLeftWins", &PanelGameplay::panelLeftWins);
    f.Field("btnClearR", &PanelGameplay::btnClearR);
    f.Field("objCoin", &PanelGameplay::objCoin);
    f.Field("handCoin", &PanelGameplay::handCoin);
    f.Field("txtLevel", &PanelGameplay::txtLevel);
    f.Field("lockRag", &PanelGameplay::lockRag);
    f.Field("lockEquipment", &PanelGameplay::lockEquipment);
    f.Field("lockMan", &PanelGameplay::lockMan);
    f.Field("lockPet", &PanelGameplay::lockPet);
    f.Field("lockBomb", &PanelGameplay::lockBomb);
    f.Field("lockMagic", &PanelGameplay::lockMagic);
    f.Field("btnRag", &PanelGameplay::btnRag);
    f.Field("btnEquipment", &PanelGameplay::btnEquipment);
    f.Field("btnMan", &PanelGameplay::btnMan);
    f.Field("btnPet", &PanelGameplay::btnPet);
    f.Field("btnBomb", &PanelGameplay::btnBomb);
    f.Field("btnMagic", &PanelGameplay::btnMagic);
    f.Field("panelCoinReward", &PanelGameplay::panelCoinReward);
    f.Field("textCoin", &PanelGameplay::textCoin);
    f.Field("textNew", &PanelGameplay::textNew);
    f.Field("select", &PanelGameplay::select);
    f.Field("content", &PanelGameplay::content);
    f.Field("textOption", &PanelGameplay::textOption);
    f.Field("itemButton", &PanelGameplay::itemButton);
    f.Field("newItems", &PanelGameplay::newItems);
}

namespace {

bool Campaign() {
    const RootManager* root = RootManager::Instance.get();
    return root && root->isCampaigns;
}
bool Endless() {
    const RootManager* root = RootManager::Instance.get();
    return root && root->isEndless;
}
engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    engine::Transform* t = parent.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// Pointers to members let InitCampaign treat the six lock and button pairs in one loop. The
// entries follow the tabs, not the levels: bombs open at 8, before machines at 9.
const std::array<PanelGameplay::TabLock, 6>& PanelGameplay::TabLocks() {
    static const std::array<TabLock, 6> locks = {{
        {&PanelGameplay::lockRag, &PanelGameplay::btnRag, 3},
        {&PanelGameplay::lockEquipment, &PanelGameplay::btnEquipment, 6},
        {&PanelGameplay::lockMan, &PanelGameplay::btnMan, 9},
        {&PanelGameplay::lockPet, &PanelGameplay::btnPet, 14},
        {&PanelGameplay::lockBomb, &PanelGameplay::btnBomb, 8},
        {&PanelGameplay::lockMagic, &PanelGameplay::btnMagic, 15},
    }};
    return locks;
}

// The position in the caption list is the tab index, so that list, `select` and `content` must
// keep the same order.
int PanelGameplay::TabOf(const std::string& category) {
    const auto& captions = TextManager::Captions();
    for (size_t i = 0; i < captions.size(); ++i)
        if (captions[i] == category) return static_cast<int>(i);
    return -1;
}

void PanelGameplay::Awake() {
    // Only pointers still null are filled, so tables set before Awake are kept. If `items` stays
    // null, BuildDrawer makes no buttons.
    if (DataTables::Loaded()) {
        if (!dataText) dataText = &DataTables::Current().dataText;
        if (!items) items = &DataTables::Current().items;
    }
    auto& calls = uiCalls();
    const std::pair<const char*, void (PanelGameplay::*)()> bound[] = {
        {"Item_Characters", &PanelGameplay::Item_Characters},
        {"Item_Melee", &PanelGameplay::Item_Melee},
        {"Item_Ranged", &PanelGameplay::Item_Ranged},
        {"Item_Equipment", &PanelGameplay::Item_Equipment},
        {"Item_Machines", &PanelGameplay::Item_Machines},
        {"Item_Pets", &PanelGameplay::Item_Pets},
        {"Item_Bombs", &PanelGameplay::Item_Bombs},
        {"Item_Magic", &PanelGameplay::Item_Magic},
        {"BtnOnItem", &PanelGameplay::BtnOnItem},
        {"BtnOffItem", &PanelGameplay::BtnOffItem},
        {"Battle", &PanelGameplay::Battle},
        {"Btn_RemoveObject_L", &PanelGameplay::Btn_RemoveObject_L},
        {"Btn_RemoveObject_R", &PanelGameplay::Btn_RemoveObject_R},
        {"Btn_Reset", &PanelGameplay::Btn_Reset},
        {"Btn_Exit", &PanelGameplay::Btn_Exit},
        {"NextLevel", &PanelGameplay::NextLevel},
        {"Btn_Setting", &PanelGameplay::Btn_Setting},
        {"Coin_Reward", &PanelGameplay::Coin_Reward},
    };
    // The init-capture copies the member pointer into the handler, which therefore does not depend
    // on the local array after Awake returns.
    for (const auto& [name, op] : bound) calls.On(name, [this, op = op] { (this->*op)(); });
    // The battle button starts the match on the game manager.
    calls.On("Btn_Battle", [] {
        if (GameManager* gm = GameManager::Instance.get()) gm->Btn_Battle();
    });
    BuildDrawer();
}

// Appends to textCoin, textNew and itemButtons without clearing them, so a second call would
// double the drawer. It runs in Awake because OnEnable and Start switch the price tags and badges
// collected here.
void PanelGameplay::BuildDrawer() {
    const engine::Template* t = itemButton.get();
    if (!t || !items) return;
    for (const ItemRow& row : items->rows()) {
        const int tab = TabOf(row.category);
        // A category without a caption gives -1. Such a row, or one whose tab has no list, gets no
        // button, and ButtonFor then returns null for its handler.
        if (tab < 0 || tab >= static_cast<int>(content.size()) || !content[tab]) continue;
        engine::GameObject* list = content[tab].get();
        engine::GameObject& b = world().Instantiate(*t, &list->transform());
        b.SetName(row.handler);
        const std::string name = dataText ? dataText->text.Text(row.nameField) : row.handler;
        const int price = dataText ? dataText->text.Price(row.priceField) : 0;
        SetText(Child(b, "Name"), name);
        ShowPicture(b, row);
        if (engine::GameObject* tag = Child(b, "Price")) {
            SetText(tag, std::to_string(price));
            // Collected so that OnEnable can show or hide all price tags together by mode.
            textCoin.emplace_back(tag);
        }
        if (engine::GameObject* badge = Child(b, "New")) {
            const bool isNew = std::find(newItems.begin(), newItems.end(), row.handler) != newItems.end();
            badge->SetActive(isNew);
            if (isNew) textNew.emplace_back(badge);
        }
        if (auto* button = b.GetComponent<engine::ui::Button>()) {
            // The click handler and itemButtons both keep the row's address, so the item table
            // must outlive the drawer and its rows must not move.
            const ItemRow* r = &row;
            engine::GameObject* self = &b;
            button->onClick.Add(this, [r, self] {
                if (GameManager* gm = GameManager::Instance.get()) gm->PressItem(*r, self);
            });
        }
        itemButtons.push_back({&row, engine::Ref<engine::GameObject>(&b)});
    }
}

// The row's thumbnail template drawn into the button's picture; without one the picture keeps the
// template's stand-in.
void PanelGameplay::ShowPicture(engine::GameObject& button, const ItemRow& row) {
    engine::GameObject* picture = Child(button, "Picture");
    auto* look = picture ? picture->GetComponent<engine::ui::TemplatePicture>() : nullptr;
    if (!look || row.thumbnail.empty()) return;
    const engine::Template* t = world().templates().Find(row.thumbnail);
    if (!t) return;
    // A picture that cannot be drawn costs one warning; letting the exception out would stop
    // BuildDrawer and lose the remaining buttons.
    try {
        look->Show(*t, row.thumbnailPath, row.thumbnailCrop);
    } catch (const std::exception& e) {
        engine::LogWarning("drawer picture of ", row.handler, ": ", e.what());
    }
}

engine::GameObject* PanelGameplay::ButtonFor(const std::string& handler) const {
    // If two rows share a handler, the first in table order is returned.
    for (const ItemButton& b : itemButtons)
        if (b.row->handler == handler) return b.object.get();
    return nullptr;
}

std::vector<engine::Ref<engine::GameObject>> PanelGameplay::TabButtons(int tab) const {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (const ItemButton& b : itemButtons)
        if (TabOf(b.row->category) == tab) out.push_back(b.object);
    return out;
}

void PanelGameplay::OnEnable() {
    OpenTab(0);
    SetShown(btnOffItem, false);
    SetShown(btnOnItem, true);
    // The campaign hides the button that clears the right side and shows coins and prices; the
    // other modes start with both coins and prices hidden.
    if (Campaign()) {
        SetShown(btnClearR, false);
        SetShown(objCoin, true);
        SetShown(handCoin, true);
        for (const auto& t : textCoin) SetShown(t, true);
    } else {
        SetShown(objCoin, false);
        for (const auto& t : textCoin) SetShown(t, false);
    }
    // Must follow the block above, which has just hidden the prices for every mode but the
    // campaign. Endless play gets the price tags back while objCoin stays hidden.
    if (Endless())
        for (const auto& t : textCoin) SetShown(t, true);
    InitCampaign();
}

void PanelGameplay::Start() {
    // The new-item badges show on the very first match only.
    if (PlayerData::GetNewBadgesSeen() == 1) {
        for (const auto& b : textNew) SetShown(b, false);
    } else if (PlayerData::GetNewBadgesSeen() == 0) {
        // Nothing is hidden in this branch, so the badges switched on by BuildDrawer stay for this
        // match; a later Start reads 1 and hides them.
        PlayerData::SetNewBadgesSeen(1);
    }
}

void PanelGameplay::HideAllTabs() {
    for (const auto& s : select) SetShown(s, false);
    for (const auto& c : content) SetShown(c, false);
}

// The two lists are checked separately, since either may be shorter than the tab count. A negative
// index is not checked: callers pass 0 or an index that PressTab has already tested.
void PanelGameplay::OpenTab(int index) {
    HideAllTabs();
    if (index < static_cast<int>(select.size())) SetShown(select[index], true);
    if (index < static_cast<int>(content.size())) SetShown(content[index], true);
}

void PanelGameplay::PressTab(int index) {
    // Guards the caption lookup below as well as the tab lists.
    if (index < 0 || index >= kTabCount) return;
    PlayClickSound();
    if (GameManager* gm = GameManager::Instance.get()) gm->ResetData();
    // The two hints belong to the melee tab (1) and the ranged tab (2), and are skipped in the
    // campaign.
    if (!Campaign())
        if (GameController* board = GameController::Instance.get()) {
            if (index == 1) board->Ac_Hint4a();
            if (index == 2) board->Ac_Hint5a();
        }
    OpenTab(index);
    const std::string caption(TextManager::Captions()[index]);
    std::string text;
    // The key is tested first, so a caption without a text gives an empty label instead of a
    // lookup of a missing entry.
    if (dataText && dataText->text.texts.count(caption)) text = dataText->text.Text(caption);
    engine::GameObject* highlight = index < static_cast<int>(select.size()) ? select[index].get() : nullptr;
    // Without a highlight the parent is null, and MakeLabel puts the label on the bar itself.
    engine::GameObject* label = Spawn_Main(textOption, highlight ? &highlight->transform() : nullptr, text);
    // The name stands on its own tab, over the tab's caption: above the tab it would name the tab
    // of the row above (two rows of tabs) or hide the field just over the drawer.
    if (engine::Transform* tab = highlight ? highlight->transform().parent() : nullptr)
        if (label) label->transform().SetParent(tab, true);
}

// Plays no sound, so that Btn_Reset and Btn_Exit can reuse it after their own click sound.
void PanelGameplay::OpenDrawer() {
    SetShown(btnOffItem, false);
    SetShown(btnOnItem, true);
    SetShown(panelItem, true);
}

void PanelGameplay::BtnOffItem() {
    PlayClickSound();
    OpenDrawer();
}

void PanelGameplay::BtnOnItem() {
    PlayClickSound();
    SetShown(btnOffItem, true);
    SetShown(btnOnItem, false);
    SetShown(panelItem, false);
}

// Switches only the two toggles and leaves panelItem as it is; the match is started by the
// separate "Btn_Battle" call.
void PanelGameplay::Battle() {
    SetShown(btnOffItem, true);
    SetShown(btnOnItem, false);
}

// The battle flag is cleared even without a board. Btn_Reset and NextLevel call this before the
// builder, so that the old sides are removed before a new map or level is made.
void PanelGameplay::ClearMatch() {
    if (GameManager* gm = GameManager::Instance.get()) gm->isBattle = false;
    GameController* board = GameController::Instance.get();
    if (!board) return;
    SetShown(board->btn_Battle, true);
    board->RemoveObject_Left();
    board->RemoveObject_Right();
}

void PanelGameplay::Btn_RemoveObject_L() {
    ServiceHooks::showInterstitial();
    PlayClickSound();
    GameController* board = GameController::Instance.get();
    if (!board) return;
    board->RemoveObject_Left();
    // Clearing the left side in the campaign sets the wallet to the level's budget rather than
    // adding to it: with a budget of 500 and 120 left, the result is 500. The function is tested
    // first because calling an empty std::function throws, and an empty optional leaves the wallet
    // alone.
    if (Campaign() && levelCoinBudget)
        if (std::optional<int> budget = levelCoinBudget()) {
            PlayerData::SetCoins(*budget);
            board->UpdateCoin();
        }
}

void PanelGameplay::Btn_RemoveObject_R() {
    ServiceHooks::showInterstitial();
    PlayClickSound();
    if (GameController* board = GameController::Instance.get()) board->RemoveObject_Right();
}

void PanelGameplay::Btn_Reset() {
    ServiceHooks::showInterstitial();
    PlayClickSound();
    OpenDrawer();
    SetShown(hand, false);
    SetShown(panelLeftWins, false);
    SetShown(panelRightWins, false);
    ClearMatch();
    SpawnManager* builder = SpawnManager::Instance.get();
    // Exactly one mode is handled, with the campaign tested first. Endless play resets through its
    // installed function and does not use the builder here.
    if (Campaign()) {
        if (builder) builder->ResetLevel();
    } else if (Endless()) {
        if (resetEndless) resetEndless();
    } else if (builder) {
        builder->ResetMap();
    }
}

void PanelGameplay::Btn_Exit() {
    PlayClickSound();
    OpenDrawer();
    SetShown(hand, false);
    ClearMatch();
}

void PanelGameplay::NextLevel() {
    SetShown(hand, false);
    SetShown(panelLeftWins, false);
    SetShown(panelRightWins, false);
    ClearMatch();
    if (SpawnManager* builder = SpawnManager::Instance.get()) builder->NextLevel();
    // Runs after the builder has moved on, so the locks follow the unlocked level as it stands
    // then.
    InitCampaign();
}

void PanelGameplay::Btn_Setting() {
    PlayClickSound();
    SetShown(panelSetting, true);
}

void PanelGameplay::Coin_Reward() {
    SetShown(handCoin, false);
    SetShown(panelCoinReward, true);
    // Drops a pending reminder so that only the latest press counts: presses at 0 s and 5 s bring
    // the hand back at 13 s, not at 8 s.
    CancelInvoke();
    Invoke([this] { ShowCoinHand(); }, kCoinHandDelay);
}

void PanelGameplay::ShowCoinHand() { SetShown(handCoin, true); }

// Outside the campaign the locks and buttons are left untouched. With level 8 unlocked, the tabs
// set to 3, 6 and 8 open, while those set to 9, 14 and 15 stay locked and cannot be pressed.
void PanelGameplay::InitCampaign() {
    if (!Campaign()) return;
    const int unlocked = PlayerData::GetUnlockedLevel();
    for (const TabLock& l : TabLocks()) {
        const bool open = unlocked >= l.unlockedAt;
        SetShown(this->*l.lock, !open);
        SetInteractable((this->*l.button).get(), open);
    }
}

void PanelGameplay::RemoveToppingPrefabs() {
    // A label may already be gone, because MakeLabel also schedules its destruction; the test
    // skips such entries.
    for (auto& o : listLevelObject)
        if (o) world().Destroy(o.get());
    listLevelObject.clear();
}

// The old label is removed before the template is checked, so a request with an empty template
// still clears the screen and returns null.
engine::GameObject* PanelGameplay::MakeLabel(const engine::TemplateRef& label, engine::Transform* parent) {
    RemoveToppingPrefabs();
    const engine::Template* t = label.get();
    if (!t) return nullptr;
    if (!parent) parent = &transform();
    engine::GameObject& copy = world().Instantiate(*t, parent->position(), engine::Vec3{});
    copy.transform().SetParent(parent, true);
    // Set after SetParent, so the label ends at scale 1 relative to its parent whatever the change
    // of parent did to it.
    copy.transform().SetLocalScale({1, 1, 1});
    listLevelObject.emplace_back(&copy);
    // The returned pointer is for immediate use only: the label goes after two seconds, or sooner
    // when the next one is made.
    world().Destroy(&copy, kLabelSeconds);
    return &copy;
}

// Returns the copy so that PressTab can move it from the highlight to the tab. A template without
// a TextNameObj still gives a label, only without the name filled in.
engine::GameObject* PanelGameplay::Spawn_Main(const engine::TemplateRef& label, engine::Transform* parent,
                                              const std::string& name) {
    engine::GameObject* copy = MakeLabel(label, parent);
    if (copy)
        if (auto* text = copy->GetComponent<TextNameObj>()) text->ContentMain(name);
    return copy;
}

void PanelGameplay::Spawn_Topping(const engine::TemplateRef& label, engine::Transform* anchor, const std::string& name,
                                  int price) {
    // A null anchor is allowed and places the label on the bar.
    if (engine::GameObject* copy = MakeLabel(label, anchor))
        if (auto* text = copy->GetComponent<TextNameObj>()) text->Content(name, price);
}

}  // namespace game
