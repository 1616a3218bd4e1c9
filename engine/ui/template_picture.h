#pragma once
// Shows another template's look in this object's Image: the sprites of `source` (or of its
// object at `path`) as a copy of it shows them on the field (template_look.h), in one picture.
// The picture is taken when the component wakes, or when code calls Show; it is made once per
// template and shared. In data: {"type": "TemplatePicture", "template": "map1", "path": "Background"}.
#include <string>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/render/sprite_picture.h"

namespace engine::ui {

class TemplatePicture : public Component {
public:
    TemplateRef source;
    std::string path;
    int resolution = 128;  // pixels on the longer side of a picture made of several sprites

    void Awake() override;
    // Shows the look of `t` at `objectPath`, or the `crop` of it; false (the image left as it
    // is) when it has none.
    bool Show(const Template& t, const std::string& objectPath = {}, PictureCrop crop = {});
};

}  // namespace engine::ui
