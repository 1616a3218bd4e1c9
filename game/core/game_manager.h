#pragma once
// The gameplay scene's hub: the item the player has chosen in the drawer (one of the selection
// flags and its price), the battle switch, and the sixteen per-side events through which the
// battle start and newly placed items reach fighters and items.
//
// Events are never unsubscribed one by one: whole events are emptied (a fighter's battle start,
// its death, a side change, clearing a side on the board).
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "game/core/item_flags.h"
#include "game/core/singleton.h"

namespace game {

class ItemLabelPanel;
class ItemTable;
struct ItemRow;
struct TextManager;

class GameManager : public Singleton<GameManager> {
public:
    // Battle start of each side, then the item events: a new item of one kind on that side.
    engine::Event m_StartAction_L, m_StartAction_R;
    engine::Event m_FindStab_L, m_FindStab_R;
    engine::Event m_FindGun_L, m_FindGun_R;
    engine::Event m_FindPet_L, m_FindPet_R;
    engine::Event m_FindArmor_L, m_FindArmor_R;
    engine::Event m_FindShield_L, m_FindShield_R;
    engine::Event m_FindHeadItem_L, m_FindHeadItem_R;
    engine::Event m_FindBomb_L, m_FindBomb_R;

    // The campaign level builder's fighter mark; the selection never touches it.
    bool isRagdoll_Level = false;
    // The selection flags, at most one set by the drawer.
    std::array<bool, kItemCount> selection{};
    bool& flag(Item item) { return selection[Index(item)]; }
    bool flag(Item item) const { return selection[Index(item)]; }
    std::optional<Item> selected() const;

    engine::Ref<engine::GameObject> panelGamePlay;
    std::vector<engine::Ref<engine::GameObject>> listLevelObject;  // selection markers shown
    int coinCurrent = 0;  // price of the item whose button was pressed last
    engine::TemplateRef selectOn;
    bool isBattle = false;
    engine::Ref<engine::GameObject> spawn;
    engine::Ref<engine::GameObject> posRagdoll;  // the human fighter's button
    engine::Ref<engine::GameObject> pos;         // where item labels show
    engine::TemplateRef textItem;
    engine::Ref<ItemLabelPanel> panelGame;
    // The item rows and the names and prices; the loaded tables unless a test sets its own.
    const ItemTable* items = nullptr;
    const TextManager* dataText = nullptr;

    void Awake() override;
    void Start() override;  // opening step

    void ResetData();
    void Spawn_Topping(engine::GameObject* button);
    void RemoveToppingPrefabs();
    void Btn_Battle();

    // An item button: the row of `handler` pressed with its button object. False, and nothing
    // happens, when no row has that handler.
    bool PressItem(std::string_view handler, engine::GameObject* button);
    void PressItem(const ItemRow& row, engine::GameObject* button);
    // An endless shop button: the item's price becomes the price in force and its label shows;
    // nothing is selected, so a tap on the field places nothing.
    void SelectForShop(const ItemRow& row);

    // The eight events of a side: its start event and its seven item events.
    std::array<engine::Event*, 8> SideEvents(bool left);
    void ClearSideEvents(bool left);
};

}  // namespace game
