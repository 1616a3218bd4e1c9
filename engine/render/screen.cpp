/*
 * Holds the frame size in process-wide variables; SetSize raises negative values to 0, so readers
 * never see one.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace engine::Screen {

namespace {
int g_width = 1280;
int g_height = 720;
}  // namespace

int width() { return g_width; }
int height() { return g_height; }
void SetSize(int w, int h) {
    g_width = std::max(0, w);
    g_height = std::max(0, h);
}

}  // namespace engine::Screen
