#pragma once
#include <string>

#include "data/Json.h"

namespace huefall::records {

// The record type the game keeps under each stored key, to check a record's JSON against.
class RecordShapes {
public:
    // "GameDataModel" for "GameObjectState.json" and so on; empty for keys the game does not know.
    static std::string TypeOf(const std::string& key);
    // Throws ToolError with a one-line reason when the JSON does not fit the key's record type;
    // any JSON fits an unknown key.
    static void Check(const std::string& key, const Json& json);
    // Check, and also that the game can play with the record: a known record carries at least one
    // of its members, and a catalogue has episodes, each with levels.
    static void CheckPlayable(const std::string& key, const Json& json);
};

}  // namespace huefall::records
