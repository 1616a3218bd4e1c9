#pragma once
// Component types by name, with the designer-set fields a template may give them.
// Register a type once, in its own .cpp; a number field may declare its range (the default
// is range::kAny), and a value outside it fails the template's load naming the field:
//   RB_COMPONENT(Rigidbody2D) {
//       f.Field("mass", &Rigidbody2D::mass, range::kPositive);
//       f.Field("gravityScale", &Rigidbody2D::gravityScale);
//   }
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/field_codec.h"

namespace engine {

class Component;

using FieldSetter = std::function<void(Component&, const nlohmann::json&, FieldContext&)>;

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, FieldSetter> fields;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();
    void Register(ComponentType type);
    const ComponentType* Find(const std::string& name) const;
    std::unique_ptr<Component> Create(const std::string& name) const;

private:
    std::map<std::string, ComponentType> types_;
};

template <class C>
class ComponentFields {
public:
    explicit ComponentFields(ComponentType& type) : type_(type) {}
    template <class F>
    ComponentFields& Field(const std::string& name, F C::*member) {
        type_.fields[name] = [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
            FieldCodec<F>::Read(j, static_cast<C&>(c).*member, ctx);
        };
        return *this;
    }
    // A field whose every number (each axis, each element) lies within `range`.
    template <class F>
    ComponentFields& Field(const std::string& name, F C::*member, NumberRange range) {
        return Field(name, member, range, [](const F&) {});
    }
    // As above, and the value read must pass `check`, which throws FieldError saying why not
    // (a line of at least two points).
    template <class F, class Check>
    ComponentFields& Field(const std::string& name, F C::*member, NumberRange range, Check check) {
        type_.fields[name] = [member, range, check](Component& c, const nlohmann::json& j, FieldContext& ctx) {
            ScopedRange scoped(ctx, range);
            F& value = static_cast<C&>(c).*member;
            FieldCodec<F>::Read(j, value, ctx);
            check(value);
        };
        return *this;
    }

private:
    ComponentType& type_;
};

template <class C>
bool RegisterComponentType(const char* name, void (*describe)(ComponentFields<C>&)) {
    ComponentType type;
    type.name = name;
    type.create = []() -> std::unique_ptr<Component> { return MakeComponent<C>(); };
    ComponentFields<C> fields(type);
    if (describe) describe(fields);
    ComponentRegistry::Instance().Register(std::move(type));
    return true;
}

}  // namespace engine

#define RB_COMPONENT(Type)                                                                    \
    static void rb_describe_##Type(::engine::ComponentFields<Type>& f);                       \
    [[maybe_unused]] static const bool rb_registered_##Type =                                 \
        ::engine::RegisterComponentType<Type>(#Type, &rb_describe_##Type);                    \
    static void rb_describe_##Type([[maybe_unused]] ::engine::ComponentFields<Type>& f)
