#include "game/ui/panel_home.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/core/scene_names.h"
#include "game/core/ui_bridge.h"
#include "game/ui/panel_steps.h"

namespace game {

RB_COMPONENT(PanelHome) {
    f.Field("select", &PanelHome::select);
    f.Field("panelLoadingGame", &PanelHome::panelLoadingGame);
    f.Field("sandbox", &PanelHome::sandbox);
    f.Field("campaigns", &PanelHome::campaigns);
    f.Field("endless", &PanelHome::endless);
    f.Field("sandboxTabOn", &PanelHome::sandboxTabOn);
    f.Field("sandboxTabOff", &PanelHome::sandboxTabOff);
    f.Field("campaignTabOn", &PanelHome::campaignTabOn);
    f.Field("campaignTabOff", &PanelHome::campaignTabOff);
    f.Field("endlessTabOn", &PanelHome::endlessTabOn);
    f.Field("endlessTabOff", &PanelHome::endlessTabOff);
    f.Field("btnSandBox", &PanelHome::btnSandBox);
    f.Field("btnCampaign", &PanelHome::btnCampaign);
    f.Field("btnEndless", &PanelHome::btnEndless);
    f.Field("selectEndless", &PanelHome::selectEndless);
    f.Field("selectLevel", &PanelHome::selectLevel);
    f.Field("campaignNotice", &PanelHome::campaignNotice);
    f.Field("endlessNotice", &PanelHome::endlessNotice);
    f.Field("panelNotReady", &PanelHome::panelNotReady);
    f.Field("txtNotReady", &PanelHome::txtNotReady);
}

namespace {

using RefObj = engine::Ref<engine::GameObject>;

void SetLook(const engine::Ref<engine::ui::Button>& button, const engine::SpriteRef& sprite) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::ui::Image>()) image->sprite = sprite;
}

const char* ModeTitle(PanelHome::Mode mode) {
    switch (mode) {
        case PanelHome::Mode::Campaign: return "The campaign";
        case PanelHome::Mode::Endless: return "The endless mode";
        case PanelHome::Mode::FreePlay: break;
    }
    return "Free play";
}

}  // namespace

bool PanelHome::ModeReady(Mode mode) {
    switch (mode) {
        case Mode::Campaign: return campaignReady;
        case Mode::Endless: {
            engine::World* w = engine::World::CurrentOrNull();
            return endlessReady && w && w->HasScene(kEndlessScene);
        }
        case Mode::FreePlay: break;
    }
    return true;
}

void PanelHome::Awake() {
    Singleton<PanelHome>::Awake();
    auto& calls = uiCalls();
    calls.On("BtnSandbox", [this] { BtnSandbox(); });
    calls.On("BtnCampaigns", [this] { BtnCampaigns(); });
    calls.On("BtnEndless", [this] { BtnEndless(); });
    calls.On("BtnPlay", [this] { BtnPlay(); });
    calls.On("BtnCloseNotReady", [this] { BtnCloseNotReady(); });
    // A map button passes its own highlight; its place in `select` is the map index.
    calls.On("SelectMap", [this](const engine::ui::UiCallArgs& args) {
        auto it = std::find_if(select.begin(), select.end(),
                               [&](const RefObj& s) { return s && s.get() == args.argument; });
        SelectMap(it == select.end() ? -1 : static_cast<int>(it - select.begin()));
    });
}

void PanelHome::Start() {
    for (const RefObj& s : select) SetShown(s, false);
    if (!select.empty()) SetShown(select[0], true);
    PlayerData::SetSelectedMap(0);
    ShowTab(Mode::FreePlay);
    ShowNotices();
}

PanelHome::Mode PanelHome::mode() const {
    const RootManager* root = RootManager::Instance.get();
    if (root && root->isCampaigns) return Mode::Campaign;
    if (root && root->isEndless) return Mode::Endless;
    return Mode::FreePlay;
}

void PanelHome::ShowTab(Mode mode) {
    if (RootManager* root = RootManager::Instance.get()) {
        root->isEndless = mode == Mode::Endless;
        root->isCampaigns = mode == Mode::Campaign;
    }
    SetLook(btnSandBox, mode == Mode::FreePlay ? sandboxTabOn : sandboxTabOff);
    SetLook(btnCampaign, mode == Mode::Campaign ? campaignTabOn : campaignTabOff);
    SetLook(btnEndless, mode == Mode::Endless ? endlessTabOn : endlessTabOff);
    SetShown(sandbox, mode == Mode::FreePlay);
    SetShown(campaigns, mode == Mode::Campaign);
    SetShown(endless, mode == Mode::Endless);
}

void PanelHome::ShowNotices() {
    SetShown(campaignNotice, !ModeReady(Mode::Campaign));
    SetShown(endlessNotice, !ModeReady(Mode::Endless));
}

void PanelHome::BtnSandbox() {
    PlayClickSound();
    ShowTab(Mode::FreePlay);
}

void PanelHome::BtnCampaigns() {
    PlayClickSound();
    ShowTab(Mode::Campaign);
}

void PanelHome::BtnEndless() {
    SetShown(selectEndless, true);
    PlayClickSound();
    ShowTab(Mode::Endless);
}

void PanelHome::SelectMap(int i) {
    if (i < 0 || i >= static_cast<int>(select.size())) return;
    PlayClickSound();
    for (const RefObj& s : select) SetShown(s, false);
    SetShown(select[static_cast<size_t>(i)], true);
    PlayerData::SetSelectedMap(i);
}

void PanelHome::BtnPlay() {
    PlayClickSound();
    const Mode m = mode();
    if (!ModeReady(m)) {
        SetText(txtNotReady.get(), std::string(ModeTitle(m)) + " is not available yet.");
        SetShown(panelNotReady, true);
        return;
    }
    gameObject().SetActive(false);
    SetShown(panelLoadingGame, true);
}

void PanelHome::BtnCloseNotReady() {
    PlayClickSound();
    SetShown(panelNotReady, false);
}

void PanelHome::Spawn_Select(engine::GameObject* target) {
    const engine::Template* t = selectLevel.get();
    if (!t || !target) return;
    engine::Transform& at = target->transform();
    engine::GameObject& mark = world().Instantiate(*t, at.position(), at.eulerAngles());
    mark.transform().SetParent(&at, true);
    mark.transform().SetLocalScale({1, 1, 1});
    listLevelObject.emplace_back(&mark);
}

void PanelHome::RemoveToppingPrefabs() {
    for (const RefObj& o : listLevelObject)
        if (o) world().Destroy(o.get());
    listLevelObject.clear();
}

}  // namespace game
