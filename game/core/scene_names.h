#pragma once
// The scenes the game moves between.
namespace game {

inline constexpr const char* kHomeScene = "Home";
inline constexpr const char* kGameplayScene = "Gameplay";  // free play and the campaign
inline constexpr const char* kEndlessScene = "Endless";
inline constexpr const char* kRigScene = "Rig";  // the keyboard rig's sandbox, apart from the game

}  // namespace game
