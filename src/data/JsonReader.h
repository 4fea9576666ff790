#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/EnumNames.h"
#include "data/Json.h"
#include "data/PropertyBag.h"

namespace huefall {

// Reads the members of one record from a JSON object, enforcing the record's shape:
// the JSON must be an object, a non-empty object must carry at least one of the record's
// members (otherwise it is some other record's JSON), and present members must have the
// declared JSON type. Absent and null members read as zero, false, empty or null.
// Failures throw RecordShapeError. Undeclared members are ignored.
class JsonReader {
public:
    enum class Names { Exact, AnyCase };

    JsonReader(const Json& json, std::string_view record, std::span<const std::string_view> members,
               Names names = Names::Exact);

    // The member's value, or null when it is absent or JSON null.
    const Json* Find(std::string_view member) const;

    int32_t Int(std::string_view member) const;
    float Float(std::string_view member) const;
    bool Bool(std::string_view member) const;
    std::optional<std::string> Text(std::string_view member) const;
    PropertyBag Bag(std::string_view member) const;  // absent or null: an empty bag

    template <class E>
    E Enum(std::string_view member) const {
        return static_cast<E>(EnumNumber(member, EnumNames<E>::names));
    }

    template <class T>
    std::shared_ptr<T> Record(std::string_view member) const {
        const Json* value = Find(member);
        if (!value) return nullptr;
        if (!value->is_object()) Fail(member, "is not an object");
        return std::make_shared<T>(value->template get<T>());
    }

    template <class T>
    RecordList<T> List(std::string_view member) const {
        const Json* value = Find(member);
        if (!value) return std::nullopt;
        if (!value->is_array()) Fail(member, "is not a list");
        std::vector<std::shared_ptr<T>> entries;
        entries.reserve(value->size());
        for (const auto& entry : *value) {
            if (entry.is_null()) {
                entries.push_back(nullptr);
            } else if (entry.is_object()) {
                entries.push_back(std::make_shared<T>(entry.template get<T>()));
            } else {
                Fail(member, "has an entry that is not an object");
            }
        }
        return entries;
    }

    [[noreturn]] void Fail(std::string_view member, std::string_view problem) const;

private:
    int32_t EnumNumber(std::string_view member, std::span<const std::string_view> names) const;
    bool Matches(std::string_view key, std::string_view member) const;

    const Json& json_;
    std::string record_;
    Names names_;
};

}  // namespace huefall
