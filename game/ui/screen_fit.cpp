/*
 * Derives a canvas scaler's match mode and weight from the current pixel size. FitToScreen stores
 * the size it fitted, and LateUpdate refits only when a fresh reading differs from it. The static
 * functions hold the arithmetic and touch no component, so they work on any width and height.
 */
#include "game/ui/screen_fit.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace game {

RB_COMPONENT(ScreenFit) {
    f.Field("mainCamera", &ScreenFit::mainCamera);
    f.Field("can", &ScreenFit::can);
}

int ScreenFit::AspectClass(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float r = w > h ? w / h : h / w;
    if (r > 1.7f && r < 1.8f) return 0;
    if (r > 2.1f && r < 2.2f) return 1;
    // The exact test works for true 16:10 sizes: 1280 / 800 rounds to the same float as 1.6f.
    // Ratios from 1.5 up to 1.6 stay in class 0, so 1500x1000 matches the height.
    if (r == 1.6f) return 2;
    if (r < 1.5f) return 2;
    return 0;
}

float ScreenFit::MatchWeight(int width, int height) { return AspectClass(width, height) == 2 ? 0.0f : 1.0f; }

engine::ui::ScreenMatchMode ScreenFit::MatchMode(int width, int height) {
    return height > width ? engine::ui::ScreenMatchMode::ShorterSide : engine::ui::ScreenMatchMode::MatchWidthOrHeight;
}

void ScreenFit::PixelSize(int& width, int& height) const {
    const engine::Camera* cam = mainCamera ? mainCamera->GetComponent<engine::Camera>() : engine::Camera::main();
    width = cam ? cam->pixelWidth() : engine::Screen::width();
    height = cam ? cam->pixelHeight() : engine::Screen::height();
}

engine::ui::CanvasScaler* ScreenFit::Scaler() const {
    return can ? can.get() : GetComponent<engine::ui::CanvasScaler>();
}

int ScreenFit::GetDeviceId() const {
    int w = 0, h = 0;
    PixelSize(w, h);
    return AspectClass(w, h);
}

void ScreenFit::FitToScreen() {
    // Stored even when no scaler is found, so LateUpdate doesn't retry each frame.
    PixelSize(fittedWidth_, fittedHeight_);
    if (engine::ui::CanvasScaler* scaler = Scaler()) {
        scaler->screenMatchMode = MatchMode(fittedWidth_, fittedHeight_);
        scaler->SetMatchWidthOrHeight(MatchWeight(fittedWidth_, fittedHeight_));
    }
}

void ScreenFit::LateUpdate() {
    int w = 0, h = 0;
    PixelSize(w, h);
    if (w != fittedWidth_ || h != fittedHeight_) FitToScreen();
}

}  // namespace game
