#pragma once
// Clicks (and slider changes) bound in template data call named operations of components on a
// target object. A component lists the operations it offers, explicitly:
//   class PanelGameplay : public engine::Component, public engine::ui::UiCallReceiver {
//       void Awake() override { uiCalls().On("Btn_Reset", [this] { Btn_Reset(); }); }
//   };
// Data: "onClick": [{ "target": "../Bar", "call": "Btn_Reset", "argument": "Icon" }]. A name no
// component on the target offers is ignored.
#include <string>

#include "engine/anim/named_operations.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct UiCallArgs {
    GameObject* sender = nullptr;    // the control's object
    GameObject* argument = nullptr;  // the bound argument object, if any
    float value = 0;                 // a slider's value
};

class UiCallReceiver {
public:
    virtual ~UiCallReceiver() = default;
    NamedOperations<UiCallArgs>& uiCalls() { return calls_; }
    const NamedOperations<UiCallArgs>& uiCalls() const { return calls_; }

private:
    NamedOperations<UiCallArgs> calls_;
};

struct UiCall {
    Ref<GameObject> target;
    std::string call;
    Ref<GameObject> argument;

    // Calls the operation on every enabled receiver of the target; returns how many took it.
    int Invoke(GameObject* sender, float value = 0) const;
};

}  // namespace engine::ui

namespace engine {
template <>
struct FieldCodec<ui::UiCall> {
    static void Read(const nlohmann::json& j, ui::UiCall& v, FieldContext& ctx) {
        if (!j.is_object() || !j.contains("call") || !j["call"].is_string())
            detail::Expected("{\"target\": path, \"call\": name, \"argument\": path}", j);
        v.call = j["call"].get<std::string>();
        if (j.contains("target")) FieldCodec<Ref<GameObject>>::Read(j["target"], v.target, ctx);
        if (j.contains("argument")) FieldCodec<Ref<GameObject>>::Read(j["argument"], v.argument, ctx);
    }
};
}  // namespace engine
