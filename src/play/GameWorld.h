#pragma once

namespace engine {
class GameObject;
namespace ui {
class Slider;
}
}  // namespace engine

/// The scenes the executable starts from. "Main" is the first scene: the start-up object (with the
/// city, race and room scenes it names), the loading screen and the run's world (track generator,
/// runner with its states and power-ups, follow camera, managers and run controller); "Merge_UGUI" is
/// the UI scene the loading screen loads first.
namespace GameWorld {

/// The first scene's name.
inline constexpr const char* kMainScene = "Main";
/// The path of the loading screen's bar, from the scene root.
inline constexpr const char* kLoadingBar = "Loading/Bar";

/// Registers the builders of the first scene, the UI scene and the room scene.
void RegisterScenes();
/// The loading screen's bar, while the loading screen is up; else null.
engine::ui::Slider* LoadingBar();

}  // namespace GameWorld
