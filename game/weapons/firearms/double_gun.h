#pragma once
// One of a pair of guns a fighter carries in its lower hands after taking the paired-pistol or
// paired-machine-gun item. Each acts by itself once the battle starts: it watches for targets
// (objects tagged `str`) and fires along its barrel while the nearest one is within reach of its
// holder: the pistol one shot every `time`, the machine gun bursts of `limit` - 1 shots 0.1 s
// apart with a pause of `time`. It stops for good with its holder's death or a broken arm, holds
// its fire while the holder is frozen and fires again after the thaw, and leaves the
// battle-start events when it goes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"

namespace game {

class CharacterController;

enum class DoubleGunItemType { M1911, M249 };

class DoubleGun : public engine::Component {
public:
    static constexpr float kBurstRange = 70;
    static constexpr float kSingleRange = 50;
    static constexpr float kWatchPeriod = 1;
    static constexpr float kBurstPeriod = 0.1f;

    DoubleGunItemType item = DoubleGunItemType::M1911;
    engine::Ref<engine::GameObject> effect;
    engine::TemplateRef bulletPrefab_L, bulletPrefab_R;
    engine::Ref<engine::GameObject> bulletSpawnPoint;
    float bulletSpeed = 10;
    int direction = 0;
    float time = 1;
    std::string str;  // the tag of the targets
    std::vector<engine::Ref<engine::GameObject>> player;
    int numBullet = 0;
    int limit = 1;
    engine::Ref<CharacterController> character;
    bool isAttack = false;
    float distCheck = 0;
    int index = 0;
    engine::Ref<engine::AudioSource> audio;

    void Start() override;
    void OnDestroy() override;

    // Arms the fire and watch timers, replacing any already armed.
    void Battle();
    void FireBurst();
    void FireSingle();
    void FindEnemy();
    void StopAllAction();
    void RangedAudioAttack();
    void RangedAudioAttackOff();
    engine::Routine WaitEffectOff(float vaTimer);

    // Whether the holder can ever fire again: alive with both arms whole.
    bool HolderCanFire() const;
    // Whether it can fire now: as above, and not frozen.
    bool HolderReady() const;

private:
    // The nearest target's distance from the holder's middle torso; false with none in range
    // (an empty list also stops firing and leaves the watch alone).
    bool TargetInRange(float range);
    void Shot(bool withSound);
    void ArmFire(float first);
    void ArmWatch();
    void Withdraw();
    // False, after stopping the gun for good, once the holder can never fire again.
    bool StillServing();
    bool subscribed_ = false;
};

}  // namespace game

template <>
struct engine::EnumNames<game::DoubleGunItemType> {
    static constexpr std::pair<std::string_view, game::DoubleGunItemType> values[] = {
        {"M1911", game::DoubleGunItemType::M1911},
        {"M249", game::DoubleGunItemType::M249},
    };
};
