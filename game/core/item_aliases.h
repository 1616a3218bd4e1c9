#pragma once
// The names the drawer items and the endless shop operations had before, each with the name it
// has now (data/tables/item_aliases.json: {"items": {old: new}, "shopOperations": {old: new}}),
// so a play script written with an old name plays as it did. A play script asks it whether a
// name it selects is any item's or operation's at all, and which known names lie closest.
#include <map>
#include <string>
#include <vector>

namespace game {

class ItemAliases {
public:
    // Reads the table against the drawer's handlers and the shop's operations: every alias names
    // a real one of its kind, no alias is itself a real name, none is listed twice. Throws
    // DataError naming the file and the field.
    static ItemAliases Load(const std::string& path, const std::vector<std::string>& items,
                            const std::vector<std::string>& operations);

    // The name `name` stands for now: its new name when it is an old one, else itself.
    const std::string& Resolve(const std::string& name) const;
    // Whether `name` is an item's or a shop operation's, old or new.
    bool Known(const std::string& name) const;
    // Up to `most` present names (items' and operations') whose new or old spelling lies closest
    // to `name`, nearest first.
    std::vector<std::string> Closest(const std::string& name, size_t most = 3) const;

    // The table the running game loaded (set at start-up); null before.
    static const ItemAliases* Current();
    static void SetCurrent(const ItemAliases* aliases);

private:
    std::map<std::string, std::string, std::less<>> newName_;  // by old name
    std::vector<std::string> known_;  // the present names, then the old ones
};

}  // namespace game
