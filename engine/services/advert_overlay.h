#pragma once
// The window build's full-screen advert, our own: "Advertisement" over the whole screen, a
// countdown, then a close button. Closing tells the mediation client the advert was watched to
// the end. Plugged into the world as a system, it counts down in real (unscaled) time, so a
// paused game does not keep the player behind an advert forever. Its view is a canvas of its
// own above every other, built in the current world when first shown (none without a world).
#include <string>

#include "engine/core/ref.h"
#include "engine/core/world_system.h"
#include "engine/services/mediation_client.h"

namespace engine {
class GameObject;
class World;
}
namespace engine::ui {
class Label;
}

namespace engine::services {

class AdvertOverlay : public AdPresenter, public WorldSystem {
public:
    static constexpr const char* kTitle = "Advertisement";

    explicit AdvertOverlay(MediationClient& client, float closeAfterSeconds = 5.0f)
        : client_(client), closeAfter_(closeAfterSeconds) {}

    void Present(AdFormat format, const AdInfo& info) override;
    void Tick(float realSeconds);
    // Closes when the close button is there; false otherwise.
    bool PressClose();

    bool open() const { return open_; }
    AdFormat format() const { return format_; }
    bool closeAvailable() const { return open_ && remaining_ <= 0; }
    float secondsUntilClose() const { return remaining_ > 0 ? remaining_ : 0; }
    // "Close in 3" while counting down, then "Close".
    std::string closeCaption() const;

    void Render() override;

    // The view's root object ("AdvertOverlay"), once built.
    GameObject* view() const { return view_.get(); }
    static constexpr int kSortingOrder = 10000;

private:
    void BuildView(World& world);
    void RefreshView();

    Ref<GameObject> view_;
    Ref<GameObject> closeButton_;
    Ref<ui::Label> countdown_;
    MediationClient& client_;
    float closeAfter_;
    float remaining_ = 0;
    bool open_ = false;
    AdFormat format_ = AdFormat::Interstitial;
};

}  // namespace engine::services
