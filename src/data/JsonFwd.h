#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace huefall {

// Member order is part of the written form, so records use the order-keeping JSON type. Record
// headers declare their conversions with this alone; the .cpp that converts includes data/Json.h.
using Json = nlohmann::ordered_json;

// A list member of a record. An absent list reads as nullopt, which is not the same as an empty
// list; entries are shared like the records they hold, and a JSON null entry is a null pointer.
template <class T>
using RecordList = std::optional<std::vector<std::shared_ptr<T>>>;

}  // namespace huefall
