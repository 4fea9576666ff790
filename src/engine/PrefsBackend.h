#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A stored preference: text or integer, as the engine's key-value preferences keep them.
struct PrefValue {
    enum class Kind { Text, Int };
    Kind kind = Kind::Text;
    std::string text;
    int number = 0;
};

// One value of a batch write; remove deletes the key instead (value is then unused).
struct PrefWrite {
    std::string key;
    PrefValue value;
    bool remove = false;
};

// The store cannot be used or read. Damaged: the file or a page of it is not a sound database, as
// opposed to a store that is busy, read-only or of another shape.
class PrefsError : public std::runtime_error {
public:
    enum class Cause { Unusable, Damaged };
    // what: a sentence naming the file; detail: the store's own short words for the cause.
    explicit PrefsError(const std::string& what, Cause cause = Cause::Unusable, std::string detail = {})
        : std::runtime_error(what), cause_(cause), detail_(std::move(detail)) {}
    Cause cause() const { return cause_; }
    bool damaged() const { return cause_ == Cause::Damaged; }
    std::string detail() const { return detail_.empty() ? std::string(what()) : detail_; }

private:
    Cause cause_;
    std::string detail_;
};

// Where preferences live. Every write is durable and atomic: a failed write keeps the old values.
// Reads tell absence (nothing) from a store that cannot be read (PrefsError): damage is never absence.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    // Nothing when key is not stored; throws PrefsError when the store cannot be read.
    virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
    // Returns false when the value could not be stored (LastError says why); the old value is kept.
    virtual bool Set(const std::string& key, const PrefValue& value) = 0;
    // All of the values (and removals) or none of them; false (and LastError) when none were stored.
    virtual bool SetMany(const std::vector<PrefWrite>& values) = 0;
    // True when key was there and is gone; false when it was absent, or when the delete failed
    // (then LastError is not empty).
    virtual bool Delete(const std::string& key) = 0;
    // Every stored key in order; throws PrefsError when the store cannot be read.
    virtual std::vector<std::string> Keys() const = 0;
    virtual bool Flush() = 0;
    // Why the last write, delete or flush failed; empty after one that succeeded.
    virtual std::string LastError() const = 0;
};

}  // namespace engine
