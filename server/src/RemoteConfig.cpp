/*
 * Builds both readings of the configuration from the same stored rows: the document one install
 * receives and the listing the operator sees. Each starts with OperatorValues, walks
 * ConfigKeys::All(), so a stored row under an unregistered name is passed over, and then brings in
 * the listed experiments. Set and Reset change single rows of config_values, and since nothing is
 * cached here the next call reads the new state.
 */
#include "RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "ApiError.h"
#include "ConfigKeys.h"
#include "Database.h"
#include "UtcDay.h"

namespace huefall::server {

std::map<std::string, std::string> RemoteConfig::OperatorValues() {
    std::map<std::string, std::string> values;
    for (const auto& row : db_.ReadQuery("SELECT key, value FROM config_values").rows) values[AsText(row[0])] = AsText(row[1]);
    return values;
}

nlohmann::json RemoteConfig::DocumentFor(const std::string& installId) {
    const auto values = OperatorValues();
    nlohmann::json document = nlohmann::json::object();
    for (const auto& key : ConfigKeys::All()) {
        const auto set = values.find(key.name);
        document[key.name] = set == values.end() ? key.defaultValue : set->second;
    }
    nlohmann::json arms = nlohmann::json::object();
    // Runs after the plain values are in place, so an arm's value replaces the operator's. If two
    // listed experiments use one key, the later in the list wins. An install without an arm keeps
    // the plain value.
    for (const auto& experiment : experiments_.List(true)) {
        const Experiments::Arm* arm = Experiments::ArmOf(experiment, installId);
        if (!arm) continue;
        document[experiment.key] = arm->value;
        arms[experiment.name] = arm->name;
    }
    document["arms"] = std::move(arms);
    return document;
}

nlohmann::json RemoteConfig::OperatorView() {
    const auto values = OperatorValues();
    std::map<std::string, nlohmann::json> running;
    for (const auto& experiment : experiments_.List(true)) running[experiment.key] = Experiments::ToJson(experiment);
    nlohmann::json keys = nlohmann::json::array();
    for (const auto& key : ConfigKeys::All()) {
        const auto set = values.find(key.name);
        const auto experiment = running.find(key.name);
        // "value" is null when the operator has set nothing, while "served" falls back to the
        // default, so an operator value equal to the default can still be told from no value.
        keys.push_back({{"key", key.name},
                        {"kind", ConfigKeys::KindName(key.kind)},
                        {"default", key.defaultValue},
                        {"value", set == values.end() ? nlohmann::json(nullptr) : nlohmann::json(set->second)},
                        {"served", set == values.end() ? key.defaultValue : set->second},
                        {"experiment", experiment == running.end() ? nlohmann::json(nullptr) : experiment->second}});
    }
    return {{"keys", keys}};
}

void RemoteConfig::Set(const std::string& name, const nlohmann::json& value) {
    const ConfigKeys::Key* key = ConfigKeys::Find(name);
    if (!key) throw ApiError(404, "unknown_key", "\"" + name.substr(0, 64) + "\" is not a configuration key of the game.");
    const auto checked = ConfigKeys::Check(*key, value);
    if (!checked.text) throw ApiError(400, "bad_value", checked.reason);
    // Stores the text that Check produced, not the JSON as sent. Setting a key again replaces its
    // value and time.
    db_.Query("INSERT INTO config_values (key, value, updated) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (key) DO UPDATE SET value = excluded.value, updated = excluded.updated",
              {key->name, *checked.text, UnixNow()});
}

void RemoteConfig::Reset(const std::string& name) {
    if (!ConfigKeys::Find(name)) throw ApiError(404, "unknown_key", "\"" + name.substr(0, 64) + "\" is not a configuration key of the game.");
    // With the row gone the default is served again; resetting a key that has no row changes
    // nothing.
    db_.Query("DELETE FROM config_values WHERE key = ?1", {name});
}

}  // namespace huefall::server
