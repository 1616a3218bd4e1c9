// The magic side change: 3 s after a book asks, the fighter takes the other side's pictures,
// layers and tags, leaves its old side's events and count on the match board, joins the new
// side's, and starts again as a fighter of that side. The change is the same both ways.
//
// Beyond the plain change: only this fighter's handlers leave the events (every other fighter
// and item of both sides stays subscribed); the board's lists and the left-side fighter count
// move with the fighter, so clearing a side removes the fighters that fight for it.
#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/bodyparts/body_part.h"
#include "game/bodyparts/pixel_color.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/magic_sprites.h"
#include "game/fighter/pending_side_change.h"
#include "game/weapons/magic/book_magic.h"

namespace game {

namespace {

constexpr float kFlashSeconds = 1;

// The pictures of the magic table, by the fighter's part: its body-part field and table name.
struct MagicPiece {
    engine::Ref<engine::Rigidbody2D> CharacterController::*part;
    const char* field;
};
const MagicPiece kPieces[] = {
    {&CharacterController::Head, "Head"},          {&CharacterController::Chest, "Chest"},
    {&CharacterController::Belly, "Belly"},        {&CharacterController::Hip, "Hip"},
    {&CharacterController::UpHandLeft, "UpHandLeft"}, {&CharacterController::UpHandRight, "UpHandRight"},
    {&CharacterController::LowerHandLeft, "LowHandLeft"}, {&CharacterController::LowerHandRight, "LowHandRight"},
    {&CharacterController::UpLegLeft, "UpLegLeft"}, {&CharacterController::UpLegRight, "UpLegRight"},
    {&CharacterController::LowerLegLeft, "LowLegLeft"}, {&CharacterController::LowerLegRight, "LowLegRight"},
};

// The magic table of the fighter's kind: robot, skeleton, human, bamboo, tested in that order.
const Data_Magic* MagicOf(const CharacterController& c) {
    if (!DataTables::Loaded()) return nullptr;
    const DataTables& t = DataTables::Current();
    if (c.isAndroid) return &t.magic(MagicSkin::Robot);
    if (c.isBone) return &t.magic(MagicSkin::Skeleton);
    if (c.isRagdoll) return &t.magic(MagicSkin::Human);
    if (c.isBamboo) return &t.magic(MagicSkin::Bamboo);
    return nullptr;
}

// "PlayerL" <-> "PlayerR", "BlowR" <-> "BlowL": a name of one side's, as the other side has it.
std::string OtherSide(const std::string& name) {
    if (name.empty()) return {};
    const char last = name.back();
    if (last != 'L' && last != 'R') return {};
    return name.substr(0, name.size() - 1) + (last == 'L' ? 'R' : 'L');
}

void SwapMarks(engine::GameObject& o, const engine::Layers& layers, char from) {
    const std::string& layer = layers.Name(o.layer());
    if (!layer.empty() && layer.back() == from)
        if (const int other = layers.NameToLayer(OtherSide(layer)); other >= 0) o.SetLayer(other);
    // Tags name sides two ways (a fighter's own, the side its fists hurt): every one swaps.
    const std::string tag = OtherSide(o.tag());
    if (!tag.empty() && layers.IsTagKnown(tag)) o.SetTag(tag);
    for (engine::Transform* child : o.transform().children()) SwapMarks(child->gameObject(), layers, from);
}

void MoveOnBoard(GameController& board, engine::GameObject& o, bool toLeft) {
    auto& from = toLeft ? board.listObject_Right : board.listObject_Left;
    std::erase_if(from, [&](const engine::Ref<engine::GameObject>& r) { return r.get() == &o; });
    if (toLeft) {
        board.minus_Right(&o, 1);
        board.numCharacter += 1;
        board.AddUnit_Left(&o, 1);
    } else {
        board.minus_Left(&o, 1);
        board.numCharacter -= 1;
        board.AddUnit_Right(&o, 1);
    }
}

}  // namespace

void CharacterController::Magic_Left(engine::Component* book) { PendingSideChange::Of(*this).Request(false, book); }
void CharacterController::Magic_Right(engine::Component* book) { PendingSideChange::Of(*this).Request(true, book); }

void CharacterController::MagicChange_Left() { MagicChange(false); }
void CharacterController::MagicChange_Right() { MagicChange(true); }

void CharacterController::MagicChange(bool toLeft) {
    if (isPetMounts || isDie || isPlayer_Left == toLeft) return;
    if (const Data_Magic* magic = MagicOf(*this)) MagicCharacter(*magic, toLeft);
    Spawn_Effect();
    SwapSideMarks(toLeft);

    isBattle = false;
    isPlayer_Left = toLeft;
    WithdrawFromEvents();
    if (std::optional<FighterSkin> s = skin()) speedAnim = SkinValues(*s).walkSpeed;
    isHit = false;
    SetBodyGravity(kGravityStanding);
    SubscribeSideEvents();
    isBattle = true;

    EnterStanding();
    RestartItemSearches();
    BattleIfRunning();
    SetTarget(LowerHandLeft, isFaceR ? 90.0f : -90.0f);
    if (GameController* board = GameController::Instance.get()) MoveOnBoard(*board, gameObject(), toLeft);
}

void CharacterController::SwapSideMarks(bool toLeft) {
    SwapMarks(gameObject(), world().layers(), toLeft ? 'R' : 'L');
}

void CharacterController::MagicCharacter_L(const Data_Magic& magic) { MagicCharacter(magic, true); }
void CharacterController::MagicCharacter_R(const Data_Magic& magic) { MagicCharacter(magic, false); }

// Each part shows its new picture through a fresh copy, so later wounds paint on the new colours.
void CharacterController::MagicCharacter(const Data_Magic& magic, bool left) {
    const std::string side = left ? "_L" : "_R";
    const engine::TemplateLibrary& templates = world().templates();
    auto show = [&](engine::GameObject* o, const char* field) {
        auto* renderer = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
        engine::SpritePtr sprite = renderer ? MagicSprite(templates, magic.data[field + side]) : nullptr;
        if (!sprite) return false;
        renderer->SetSprite(sprite);
        return true;
    };
    for (const MagicPiece& p : kPieces) {
        engine::Rigidbody2D* part = (this->*p.part).get();
        if (!part || !show(&part->gameObject(), p.field)) continue;
        if (BodyPart* b = part->GetComponent<BodyPart>(); b && !b->isBonePart) b->UpdateCharacterTexture();
    }
    for (auto [leg, field] : {std::pair{LegLeft.get(), "LegLeft"}, std::pair{LegRight.get(), "LegRight"}})
        if (show(leg, field))
            if (PixelColor* painter = leg->GetComponent<PixelColor>()) painter->UpdateCharacterTexture();
}

void CharacterController::Spawn_Effect() {
    if (!sideChangeFlash || !Belly) return;
    const engine::Transform& at = Belly->transform();
    engine::GameObject& flash = world().Instantiate(*sideChangeFlash.get(), at.position(), at.eulerAngles());
    world().Destroy(&flash, kFlashSeconds);
}

bool CharacterController::BookHasTargets() const {
    const engine::GameObject* held = bookMagic.get();
    const BookMagic* b = held ? held->GetComponent<BookMagic>() : nullptr;
    return b && !b->enemyList.empty();
}

}  // namespace game
