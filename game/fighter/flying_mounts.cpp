// The jetpack and the flying broom: equipment every fighter carries switched off, which the
// pick-up switches on. Both seat the rider (RiderSeat): the jetpack carries the parts as they
// stand, the broom holds the upper legs and straightens the torso. A fighter with a book, one
// that already rides either of them, or one without its own object gains nothing: the pick-up
// is refused and stays free.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/rider_seat.h"

namespace game {

namespace {
using C = CharacterController;
const RiderSeat::Pose kBroomPose{RiderSeat::Carry::Parts,
                                 {&C::UpLegLeft, &C::UpLegRight},
                                 {&C::Chest, &C::Belly, &C::Hip},
                                 {&C::LowerLegLeft, &C::LowerLegRight}};
}  // namespace

bool CharacterController::PutOnJetpack(engine::GameObject* item) {
    if (isBookMagic || isJetPack || isBroom || !jetPack) return false;
    if (item) world().Destroy(item);
    // Turned first, so the rider keeps its facing as the jetpack takes it (JetPack::Awake).
    MirrorJetPack(!isFaceR);
    jetPack->SetActive(true);
    // Equipment, not a suit: a suit may still be taken.
    isArmor = false;
    isJetPack = true;
    return true;
}

bool CharacterController::MountBroom(engine::GameObject* item) {
    if (isBookMagic || isBroom || isJetPack || !Broom) return false;
    if (item) world().Destroy(item);
    Broom->SetActive(true);
    // Facing by side, the body and the broom together, so that the broom's later turns turn
    // the rider with it.
    MirrorParts(!isPlayer_Left);
    isFaceR = isPlayer_Left;
    Broom->transform().SetParent(&transform(), true);
    Broom->transform().SetLocalScale({isPlayer_Left ? 1.0f : -1.0f, 1, 1});
    const engine::Vec2 hips = Hip ? Hip->transform().position().xy() : transform().position().xy();
    RiderSeat& seat = RiderSeat::On(*Broom);
    seat.Seat(*this, kBroomPose, hips);
    // A rider let go (dead) falls off, and the broom it no longer rides goes away.
    seat.onRelease = [broom = engine::Ref<engine::GameObject>(Broom.get()), &seat] {
        seat.Invoke([broom] {
            if (broom) broom->SetActive(false);
        }, 0);
    };
    isBroom = true;
    isPetMounts = true;
    return true;
}

}  // namespace game
