#pragma once
// What the bomb and head-item pick-ups read of their items' descriptors (the bomb and the head
// items bring their own components; these are the fighter's view of them).
#include <string_view>
#include <utility>

#include "engine/core/field_codec.h"

namespace game {

enum class BombKind { Bomb = 0, LaserBombVest };
enum class BlastItemType { LaserVisor = 0, CameraBlast, SpeakerBlast, TVBlast, TeslaHelmet, pumpkin };

// A bomb item (BombManager): its kind, and the mark that a fighter took it.
class IBombDescriptor {
public:
    virtual ~IBombDescriptor() = default;
    virtual BombKind BombItemKind() const = 0;
    virtual void MarkPicked() = 0;
};

// A head item (HeadItemPickup): its kind, and the mark that a fighter took it.
class IHeadItemDescriptor {
public:
    virtual ~IHeadItemDescriptor() = default;
    virtual BlastItemType HeadItemKind() const = 0;
    virtual void MarkPicked() = 0;
};

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::BombKind> {
    static constexpr std::pair<std::string_view, game::BombKind> values[] = {
        {"Bomb", game::BombKind::Bomb}, {"LaserBombVest", game::BombKind::LaserBombVest}};
};

template <>
struct EnumNames<game::BlastItemType> {
    using K = game::BlastItemType;
    static constexpr std::pair<std::string_view, K> values[] = {
        {"LaserVisor", K::LaserVisor}, {"CameraBlast", K::CameraBlast}, {"SpeakerBlast", K::SpeakerBlast},
        {"TVBlast", K::TVBlast},     {"TeslaHelmet", K::TeslaHelmet}, {"pumpkin", K::pumpkin}};
};

}  // namespace engine
