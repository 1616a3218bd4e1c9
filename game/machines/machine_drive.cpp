// How machines move: the wheeled kinds roll on their motor-driven wheel joints toward the
// enemy while nothing is in range and brake once the finder's enemy is within `farValue`; the
// drone and the robot bomb are set straight toward the nearest enemy while anything of
// `layerPoint` is near. A machine has one drive routine at a time.
#include <algorithm>

#include "engine/anim/clip_player.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_joint.h"
#include "game/machines/machine_manager.h"

namespace game {

void MachineManager::ApplyMotor(MachineDrive which) {
    auto apply = [this](engine::Ref<engine::WheelJoint2D>& w) {
        if (!w) return;
        w->SetUseMotor(true);
        w->SetMotor(jointMotor);
    };
    switch (which) {
        case MachineDrive::OneWheel: apply(wheelL); break;
        case MachineDrive::TwoWheels:
            apply(wheelL);
            apply(wheelR);
            break;
        case MachineDrive::AllWheels:
            for (auto& w : wheel_Tank) apply(w);
            break;
        case MachineDrive::None: break;
    }
}

engine::Routine MachineManager::Drive(MachineDrive which) {
    if (which == MachineDrive::AllWheels) AudioPanMove();
    jointMotor = {isLeft ? kDriveSpeed : -kDriveSpeed, kDriveTorque};
    ApplyMotor(which);
    const engine::Transform* aim = AimPointOf(Enemy.get());
    distCheckGun = aim ? (aim->position() - transform().position()).length() : 0;
    while (distCheckGun > farValue) {
        aim = AimPointOf(Enemy.get());
        if (aim) {
            distCheckGun = (aim->position() - transform().position()).length();
            if (distCheckGun <= farValue) {
                jointMotor = {0, kDriveTorque};
                ApplyMotor(which);
            }
        } else {
            // The enemy is gone: a tracked machine stops its motors; the others roll on.
            if (which == MachineDrive::AllWheels) {
                jointMotor.motorSpeed = 0;
                ApplyMotor(which);
            }
            drive_ = 0;
            StopAllCoroutines();
            co_return;
        }
        co_await engine::WaitSeconds{kDriveCheck};
    }
    co_await engine::NextFrame{};
    drive_ = 0;
}

bool MachineManager::CheckNearby() const {
    return engine::Physics2D::OverlapCircle(transform().position().xy(), kNearbyRadius, layerPoint) != nullptr;
}

void MachineManager::MoveDrone() {
    if (!CheckNearby() || !Enemy) return;
    const engine::Transform* aim = FindNearestEnemy();
    if (!aim) return;
    const engine::Vec3 p = transform().position();
    const float t = std::clamp(2 * world().clock().deltaTime, 0.0f, 1.0f);
    const engine::Vec2 q = aim->position().xy();
    transform().SetPosition(p.xy() + (q - p.xy()) * t);
}

void MachineManager::MoveRobot() {
    if (!CheckNearby() || !Enemy) return;
    if (animRobot) {
        animRobot->SetSpeed(walkClip, 1);
        animRobot->Play(walkClip);
    }
    const engine::Transform* aim = FindNearestEnemy();
    if (!aim) return;
    const engine::Vec2 p = transform().position().xy();
    const engine::Vec2 d = aim->position().xy() - p;
    const float step = kRobotPace * world().clock().deltaTime;
    const float len = d.length();
    transform().SetPosition(len <= step ? aim->position().xy() : p + d * (step / len));
}

}  // namespace game
