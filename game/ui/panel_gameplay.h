#pragma once
// The in-match bar of the match scene: the item drawer with its two toggles and eight category
// tabs, the floating item and category labels, the clear, reset, settings and coin-reward
// buttons, and in the campaign the tab locks that open as the highest unlocked level grows.
// It also fills the drawer: one button per row of the item table under its category's list,
// each pressing the game manager's item handler. The match itself (sides, counts, battle) is
// the game manager's and the match board's; the bar only switches their state.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_call.h"
#include "game/core/item_label_panel.h"

namespace game {

struct DataText;
class ItemTable;
struct ItemRow;

class PanelGameplay : public engine::Component, public engine::ui::UiCallReceiver, public ItemLabelPanel {
public:
    static constexpr int kTabCount = 8;

    engine::Ref<engine::GameObject> panelItem, btnOnItem, btnOffItem, hand, panelSetting, panelRightWins, panelLeftWins;
    engine::Ref<engine::GameObject> btnClearR, objCoin, handCoin, txtLevel;
    engine::Ref<engine::GameObject> lockRag, lockEquipment, lockMan, lockPet, lockBomb, lockMagic;
    engine::Ref<engine::GameObject> btnRag, btnEquipment, btnMan, btnPet, btnBomb, btnMagic;
    engine::Ref<engine::GameObject> panelCoinReward;
    std::vector<engine::Ref<engine::GameObject>> textCoin, textNew;
    std::vector<engine::Ref<engine::GameObject>> select, content;  // by tab index
    engine::TemplateRef textOption;
    const DataText* dataText = nullptr;  // the loaded table unless a test sets its own
    std::vector<engine::Ref<engine::GameObject>> listLevelObject;

    // The drawer's buttons: one copy of `itemButton` per item row, in its category's list (whose
    // layout places it). Its children "Picture", "Name", "Price" and "New" get the look of the
    // row's thumbnail template, the name, the price tag and the new-item badge (shown on the
    // buttons of `newItems`, handler names).
    const ItemTable* items = nullptr;
    engine::TemplateRef itemButton;
    std::vector<std::string> newItems;
    struct ItemButton {
        const ItemRow* row = nullptr;
        engine::Ref<engine::GameObject> object;
    };
    std::vector<ItemButton> itemButtons;

    static constexpr float kLabelSeconds = 2.0f;
    static constexpr float kCoinHandDelay = 8.0f;
    // The current campaign level's coin budget; the campaign's level builder installs it.
    static inline std::function<std::optional<int>()> levelCoinBudget;
    // Resets the endless wallet and display; the endless mode installs it.
    static inline std::function<void()> resetEndless;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // Tabs, in index order: characters, melee, ranged, equipment, machines, pets, bombs, magic.
    void Item_Characters() { PressTab(0); }
    void Item_Melee() { PressTab(1); }
    void Item_Ranged() { PressTab(2); }
    void Item_Equipment() { PressTab(3); }
    void Item_Machines() { PressTab(4); }
    void Item_Pets() { PressTab(5); }
    void Item_Bombs() { PressTab(6); }
    void Item_Magic() { PressTab(7); }
    void PressTab(int index);

    void BtnOnItem();
    void BtnOffItem();
    void Battle();
    void Btn_RemoveObject_L();
    void Btn_RemoveObject_R();
    void Btn_Reset();
    void Btn_Exit();
    void NextLevel();
    void Btn_Setting();
    void Coin_Reward();
    void InitCampaign();

    engine::GameObject* Spawn_Main(const engine::TemplateRef& label, engine::Transform* parent, const std::string& name);
    void Spawn_Topping(const engine::TemplateRef& label, engine::Transform* anchor, const std::string& name,
                       int price) override;
    void RemoveToppingPrefabs();

    // The tab of an item category caption ("character" .. "magic"); -1 for none.
    static int TabOf(const std::string& category);
    // The lowest highest-unlocked level that opens each lockable tab, in lock-pair order.
    struct TabLock {
        engine::Ref<engine::GameObject> PanelGameplay::*lock;
        engine::Ref<engine::GameObject> PanelGameplay::*button;
        int unlockedAt;
    };
    static const std::array<TabLock, 6>& TabLocks();

    // The drawer's button of a handler ("Fighter_Human"); null when there is none.
    engine::GameObject* ButtonFor(const std::string& handler) const;
    // The drawer's buttons of one tab, in drawer order.
    std::vector<engine::Ref<engine::GameObject>> TabButtons(int tab) const;

private:
    void HideAllTabs();
    void OpenTab(int index);
    void OpenDrawer();
    void ClearMatch();
    engine::GameObject* MakeLabel(const engine::TemplateRef& label, engine::Transform* parent);
    void BuildDrawer();
    void ShowPicture(engine::GameObject& button, const ItemRow& row);
    void ShowCoinHand();
};

}  // namespace game
