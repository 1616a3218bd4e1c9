#pragma once
// Chooses once, when the match scene starts, how the background of the map being played looks:
// scrolling, tinted or as placed. The campaign's 30 levels lie on the seven maps (levels 1-3 on
// map 1, 4-6 on map 2, 7-10 on map 3, 11-15 on map 4, 16-20 on map 5, 21-25 on map 6, 26-30 on
// map 7); map 5 scrolls and map 4 is tinted, in the campaign by the stored current level and
// otherwise (free play, endless) by the stored selected map. Any other index, also one outside
// the tables, keeps the plain picture.
//
// The background is `bg` when the scene sets one; otherwise the child named "Background" of
// the map or level the playfield builder made. The builder makes that anew on a reset, so the
// choice is applied again to each new background: the look chosen at the start stays.
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_ref.h"

namespace game {

class BGLoop;

enum class BackgroundLook { Plain, Tinted, Scrolling };

BackgroundLook ChooseBackground(bool campaign, int currentLevel, int selectedMap);

class BGManager : public engine::Component {
public:
    static constexpr const char* kBackgroundName = "Background";

    engine::Color color = engine::Color::White();  // the tint
    engine::Ref<engine::GameObject> bg;
    engine::Ref<BGLoop> bgLoop;  // the scroller placed on `bg`, if any
    engine::SpriteRef mat;       // the scrolling picture; empty keeps the background's own
    float scrollSpeed = 0.5f;    // for a scroller this adds to a built background

    void Start() override;
    void LateUpdate() override;

    BackgroundLook look() const { return look_; }
    // The background the look applies to now; null when there is none.
    engine::GameObject* CurrentBackground() const;

private:
    void Apply(engine::GameObject& background);
    BackgroundLook look_ = BackgroundLook::Plain;
    bool chosen_ = false;
    engine::Ref<engine::GameObject> applied_;
};

}  // namespace game
