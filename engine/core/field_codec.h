#pragma once
// Reading designer-set field values from template data. Supported field types: bool, int,
// float, double, std::string, Vec2, Vec3, Color, enums (by name through EnumNames, or by number),
// std::vector of these, Ref<GameObject> and Ref<component> (a path inside the template, "." for
// its root) and TemplateRef (another template by name).
// Every number is held to a range (engine/core/number_range.h): kAny unless the field declares
// one. A bad value throws FieldError with what was expected; the loader adds file, template and
// field.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/json_text.h"
#include "engine/core/math.h"
#include "engine/core/number_range.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Layers;
class Template;
class TemplateLibrary;

// Reference to another template, resolved when the templates load.
struct TemplateRef {
    std::string name;
    const Template* target = nullptr;
    const Template* get() const { return target; }
    explicit operator bool() const { return target != nullptr; }
};

// What a field read may need beyond its value.
struct FieldContext {
    const TemplateLibrary* library = nullptr;
    // The layer names fields may refer to (layer masks); null when none are known.
    const Layers* layers = nullptr;
    // Checks that a path names an object of the template being read (load time).
    std::function<bool(const std::string& path)> pathExists;
    // Finds the object at a path of the instance being built (null on a check run).
    std::function<GameObject*(const std::string& path)> resolvePath;
    // Work done once the whole instance exists (reference fields).
    std::vector<std::function<void()>>* deferred = nullptr;
    std::string where;  // for run-time messages
    // What every number of the field being read may be (each axis, each element of a list).
    NumberRange range = range::kAny;
};

// Holds a field's range on the context while the field is read.
struct ScopedRange {
    ScopedRange(FieldContext& context, NumberRange r) : ctx(context), outer(context.range) { ctx.range = r; }
    ~ScopedRange() { ctx.range = outer; }
    ScopedRange(const ScopedRange&) = delete;
    ScopedRange& operator=(const ScopedRange&) = delete;
    FieldContext& ctx;
    NumberRange outer;
};

// Specialise with `static constexpr std::pair<std::string_view, E> values[] = {...};`
template <class E>
struct EnumNames;

template <class T, class = void>
struct FieldCodec;

namespace detail {
[[noreturn]] inline void Expected(const char* what, const nlohmann::json& j) {
    throw FieldError(std::string("expected ") + what + ", got " + JsonExcerpt(j));
}
template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::values)>> : std::true_type {};
void ResolveObjectRef(const nlohmann::json& j, FieldContext& ctx, std::function<void(GameObject*)> assign);
const Template* FindTemplate(const FieldContext& ctx, const std::string& name);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& j, bool& v, FieldContext&) {
        if (!j.is_boolean()) detail::Expected("true or false", j);
        v = j.get<bool>();
    }
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const nlohmann::json& j, T& v, FieldContext& ctx) { v = ReadNumber<T>(j, ctx.range); }
};
template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& v, FieldContext&) {
        if (!j.is_string()) detail::Expected("a text", j);
        v = j.get<std::string>();
    }
};
template <>
struct FieldCodec<Vec2> {
    static void Read(const nlohmann::json& j, Vec2& v, FieldContext& ctx) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            detail::Expected("[x, y]", j);
        v = {ReadNumber<float>(j[0], ctx.range), ReadNumber<float>(j[1], ctx.range)};
    }
};
template <>
struct FieldCodec<Vec3> {
    static void Read(const nlohmann::json& j, Vec3& v, FieldContext& ctx) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) detail::Expected("[x, y] or [x, y, z]", j);
        for (const auto& e : j)
            if (!e.is_number()) detail::Expected("[x, y] or [x, y, z]", j);
        v = {ReadNumber<float>(j[0], ctx.range), ReadNumber<float>(j[1], ctx.range),
             j.size() == 3 ? ReadNumber<float>(j[2], ctx.range) : 0.0f};
    }
};
template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& j, Color& v, FieldContext&) {
        if (j.is_string()) {
            auto c = Color::Parse(j.get<std::string>());
            if (!c) detail::Expected("a colour (\"#RRGGBB\", \"#RRGGBBAA\" or a name)", j);
            v = *c;
            return;
        }
        if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            float ch[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_number()) detail::Expected("[r, g, b(, a)]", j);
                ch[i] = ReadNumber<float>(j[i]);
            }
            v = {ch[0], ch[1], ch[2], ch[3]};
            return;
        }
        detail::Expected("a colour", j);
    }
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& j, E& v, FieldContext&) {
        if constexpr (detail::HasEnumNames<E>::value) {
            if (j.is_string()) {
                for (const auto& [name, value] : EnumNames<E>::values)
                    if (name == j.get<std::string>()) {
                        v = value;
                        return;
                    }
            }
            std::string names;
            for (const auto& [name, value] : EnumNames<E>::values) names += (names.empty() ? "" : ", ") + std::string(name);
            detail::Expected(("one of " + names).c_str(), j);
        } else {
            v = static_cast<E>(ReadNumber<int>(j));
        }
    }
};
template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& v, FieldContext& ctx) {
        if (!j.is_array()) detail::Expected("a list", j);
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::Read(j[i], v[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
};
template <>
struct FieldCodec<TemplateRef> {
    static void Read(const nlohmann::json& j, TemplateRef& v, FieldContext& ctx) {
        if (j.is_null()) {
            v = {};
            return;
        }
        if (!j.is_string()) detail::Expected("a template name", j);
        v.name = j.get<std::string>();
        v.target = detail::FindTemplate(ctx, v.name);
        if (!v.target) throw FieldError("no template named \"" + v.name + "\"");
    }
};
// References into the instance: resolved once every object of it exists. The component type
// is checked when the instance is built.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& v, FieldContext& ctx) {
        Ref<T>* target = &v;
        std::string where = ctx.where;
        detail::ResolveObjectRef(j, ctx, [target, where](GameObject* o) {
            if (!o) {
                target->reset();
                return;
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                target->reset(o);
            } else {
                target->reset(o->template GetComponent<T>());
                if (!*target) throw FieldError(where + ": the referenced object has no such component");
            }
        });
    }
};

}  // namespace engine
