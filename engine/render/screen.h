#pragma once
// The size of the drawn frame in pixels, set by the backend (the window, or the off-screen
// image of a headless run; 1280 × 720 until one says otherwise).
namespace engine {

namespace Screen {
int width();
int height();
void SetSize(int width, int height);
}  // namespace Screen

}  // namespace engine
