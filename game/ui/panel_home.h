#pragma once
// The home screen: three mode tabs (free play, campaign, endless) that set the root manager's
// mode and show their content panel, the free-play map choice (stored), the campaign level
// highlight the level buttons move, and the play button, which hides the screen and shows the
// match-loading panel. Every load of the home scene opens on free play with the first map
// highlighted and stored.
//
// A mode whose scenes are not in the game yet shows a "not available yet" notice in its tab,
// and play then opens the not-available panel instead of loading.
#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_call.h"
#include "game/core/singleton.h"

namespace game {

class PanelHome : public Singleton<PanelHome>, public engine::ui::UiCallReceiver {
public:
    enum class Mode { FreePlay, Campaign, Endless };

    std::vector<engine::Ref<engine::GameObject>> select;  // map highlights, by map index
    engine::Ref<engine::GameObject> panelLoadingGame;
    engine::Ref<engine::GameObject> sandbox, campaigns, endless;  // tab content panels
    engine::SpriteRef sandboxTabOn, sandboxTabOff, campaignTabOn, campaignTabOff, endlessTabOn, endlessTabOff;
    engine::Ref<engine::ui::Button> btnSandBox, btnCampaign, btnEndless;
    engine::Ref<engine::GameObject> selectEndless;
    engine::TemplateRef selectLevel;
    std::vector<engine::Ref<engine::GameObject>> listLevelObject;

    // The notices of modes not in the game yet, and the panel play opens for them.
    engine::Ref<engine::GameObject> campaignNotice, endlessNotice, panelNotReady, txtNotReady;

    // Set by the campaign and the endless mode once their scenes are in the game.
    static inline bool campaignReady = true;
    static inline bool endlessReady = false;
    static bool ModeReady(Mode mode);

    void Awake() override;
    void Start() override;

    void BtnSandbox();
    void BtnCampaigns();
    void BtnEndless();
    // Nothing for an index without a map highlight.
    void SelectMap(int i);
    void BtnPlay();
    void BtnCloseNotReady();

    void Spawn_Select(engine::GameObject* target);
    void RemoveToppingPrefabs();

    Mode mode() const;

private:
    void ShowTab(Mode mode);
    void ShowNotices();
};

}  // namespace game
