#include "game/weapons/magic/jet_pack.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/core/game_manager.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/rider_seat.h"
#include "game/weapons/magic/move_toward.h"

namespace game {

RB_COMPONENT(JetPack) {
    f.Field("pulledBody", &JetPack::pulledBody);
    f.Field("speedMove", &JetPack::speedMove);
    f.Field("flightStartSpeed", &JetPack::flightStartSpeed);
    f.Field("player", &JetPack::player);
    f.Field("isLeft", &JetPack::isLeft);
    f.Field("effect", &JetPack::effect);
    f.Field("look", &JetPack::look);
}

void JetPack::Awake() {
    if (!player) player = gameObject().GetComponentInParent<CharacterController>();
    GameManager* gm = GameManager::Instance.get();
    if (gm) (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });
    speedMove = 0;
    if (gm && gm->isBattle) Battle();

    CharacterController* rider = player.get();
    if (!rider || rider->isDie) return;
    // The rider's torso is where the pack sits, so the torso flies onto the target and the
    // rider's fists and blade are at it; the pack's look is worn on the torso at its offset.
    engine::Rigidbody2D* torso = rider->Belly.get();
    RiderSeat& seat = RiderSeat::On(gameObject());
    seat.Seat(*rider, RiderSeat::Pose{}, TorsoOr(transform().position().xy()));
    // A rider let go (dead) falls with the pack on its back; the flames go out.
    seat.onRelease = [this] {
        flying_ = false;
        if (effect) effect->SetActive(false);
    };
    if (look && torso) WearOn(*look, torso->transform());
}

void JetPack::WearOn(engine::GameObject& piece, engine::Transform& part) {
    const engine::Vec3 offset = piece.transform().localPosition();
    const float k = 1 / CharacterController::kBodyScale;
    piece.transform().SetParent(&part, false);
    piece.transform().SetLocalPosition({offset.x * k, offset.y * k, 0});
    piece.transform().SetLocalEulerAngles({0, 0, 0});
    piece.transform().SetLocalScale({k, k, 1});
}

void JetPack::Battle() {
    if (effect) effect->SetActive(true);
    if (CharacterController* rider = player.get())
        transform().SetLocalScale({rider->isFaceR ? 1.0f : -1.0f, 1, 1});
    InvokeRepeating([this] { SeekEnemy(); }, kSearchPeriod, kSearchPeriod);
    Invoke([this] { StartFlying(); }, kTakeOffDelay);
}

void JetPack::SeekEnemy() {
    const CharacterController* rider = player.get();
    const bool left = rider ? rider->isPlayer_Left : isLeft;
    enemies.Run(world(), CharacterController::FighterTag(!left), transform().position(), true);
}

// From here on the pack holds the torso fast: a weightless ragdoll hanging loose would float off
// at whatever speed a blow gave it.
void JetPack::StartFlying() {
    speedMove = flightStartSpeed = kFlightSpeed;
    RiderSeat& seat = RiderSeat::On(gameObject());
    if (!seat.riderAlive()) return;
    seat.MoveTo(TorsoOr(transform().position().xy()));
    seat.Hold(&CharacterController::Belly);
    seat.SetRiderGravity(0);
    flying_ = true;
}

engine::Vec2 JetPack::TorsoOr(engine::Vec2 fallback) const {
    const CharacterController* rider = player.get();
    return rider && rider->Belly ? rider->Belly->position() : fallback;
}

engine::Transform* JetPack::FlightAim() const {
    const RiderSeat* seat = GetComponent<RiderSeat>();
    if (!seat || !seat->riderAlive()) return nullptr;
    return enemies.Aim();
}

void JetPack::Update() {
    engine::Transform* aim = FlightAim();
    if (!aim) return;
    // Other steps of the fighter may give its parts weight again; a flying rider stays weightless.
    if (flying_) RiderSeat::On(gameObject()).SetRiderGravity(0);
    const engine::Vec2 to = MoveToward(transform().position().xy(), aim->position().xy(), flightStartSpeed * engine::Time::deltaTime());
    transform().SetPosition(engine::Vec3{to, 0});
}

void JetPack::FixedUpdate() {
    engine::Rigidbody2D* body = pulledBody.get();
    engine::Transform* aim = body ? FlightAim() : nullptr;
    if (!aim) return;
    body->MovePosition(MoveToward(body->position(), aim->position().xy(), speedMove * engine::Time::deltaTime()));
}

}  // namespace game
