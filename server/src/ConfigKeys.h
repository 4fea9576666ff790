#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace huefall::server {

// The remote-configuration keys the game registers, with the kind of value each takes and its
// default, in the game's order. A value is kept and served as the text the game parses.
class ConfigKeys {
public:
    enum class Kind { Integer, Boolean, Decimal, AdEngine, Theme };
    struct Key {
        std::string name;
        Kind kind;
        std::string defaultValue;
    };
    struct Checked {
        std::optional<std::string> text;  // the value as served
        std::string reason;               // why it was refused
    };

    static const std::vector<Key>& All();
    static const Key* Find(const std::string& name);
    static const char* KindName(Kind kind);
    // A value from the operator (text, whole number or true/false) for `key`, as the game reads it.
    static Checked Check(const Key& key, const nlohmann::json& value);
};

}  // namespace huefall::server
