/*
 * Takes a template's look as a single sprite and puts it in the Image on the same object; waking
 * does this once from the data fields, and later calls to Show replace the sprite.
 */
#include "engine/ui/template_picture.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/template_library.h"
#include "engine/render/template_look.h"
#include "engine/ui/image.h"

namespace engine::ui {

RB_COMPONENT(TemplatePicture) {
    f.Field("template", &TemplatePicture::source);
    f.Field("path", &TemplatePicture::path);
    f.Field("resolution", &TemplatePicture::resolution);
}

void TemplatePicture::Awake() {
    // With no template set, the Image keeps the sprite it already has.
    if (const Template* t = source.get()) Show(*t, path);
}

bool TemplatePicture::Show(const Template& t, const std::string& objectPath, PictureCrop crop) {
    // Looked up on every call, so an Image added after waking is still found.
    auto* image = GetComponent<Image>();
    if (!image) {
        LogWarning("template picture on \"", name(), "\": the object has no image to show it in");
        return false;
    }
    SpritePtr picture = TemplatePictureSprite(world(), t, objectPath, resolution, crop);
    if (!picture) return false;
    image->SetSprite(std::move(picture));
    return true;
}

}  // namespace engine::ui
