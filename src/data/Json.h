/*
 * Turns optional text, enumerations, shared records and lists into JSON values, with null standing
 * for whatever is absent.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/JsonFwd.h"
#include "data/RecordShapeError.h"

namespace huefall {

// ---- Writing members ----

// The shortest decimal that reads back as the same float ("0.1", not 0.10000000149011612).
Json FloatJson(float value);

inline Json TextJson(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

template <class E>
Json EnumJson(E value) {
    return static_cast<int32_t>(value);
}

template <class T>
Json RecordJson(const std::shared_ptr<T>& record) {
    return record ? Json(*record) : Json(nullptr);
}

// An unset list gives null, an empty one gives [], and a null entry stays in place as null, so
// positions are kept.
template <class T>
Json ListJson(const RecordList<T>& list) {
    if (!list) return nullptr;
    Json array = Json::array();
    for (const auto& entry : *list) array.push_back(RecordJson(entry));
    return array;
}

}  // namespace huefall
