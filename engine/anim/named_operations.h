#pragma once
// A component's explicit table of operations that data may call by name (animation events,
// button clicks): name → handler. Nothing is looked up by reflection; an unknown name is simply
// not there.
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

template <class Arg>
class NamedOperations {
public:
    void On(const std::string& name, std::function<void()> handler) {
        handlers_[name] = [h = std::move(handler)](const Arg&) { h(); };
    }
    void On(const std::string& name, std::function<void(const Arg&)> handler) { handlers_[name] = std::move(handler); }
    void Remove(const std::string& name) { handlers_.erase(name); }
    bool Has(const std::string& name) const { return handlers_.count(name) != 0; }
    // Calls the handler of that name; false when there is none.
    bool Call(const std::string& name, const Arg& arg) const {
        auto it = handlers_.find(name);
        if (it == handlers_.end()) return false;
        it->second(arg);
        return true;
    }

private:
    std::unordered_map<std::string, std::function<void(const Arg&)>> handlers_;
};

}  // namespace engine
