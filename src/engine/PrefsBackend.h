#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A stored preference: text or integer, as the engine's key-value preferences keep them.
struct PrefValue {
    enum class Kind { Text, Int };
    Kind kind = Kind::Text;
    std::string text;
    int number = 0;
};

// Where preferences live. Every Set is durable and atomic on its own: a failed write keeps the old value.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
    // Returns false when the value could not be stored; the old value is then kept.
    virtual bool Set(const std::string& key, const PrefValue& value) = 0;
    virtual bool Delete(const std::string& key) = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual bool Flush() = 0;
};

}  // namespace engine
