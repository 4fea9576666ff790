#pragma once
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Experiments.h"

namespace huefall::server {

class Database;

// The configuration document: every registered key's value as the game reads it (the
// operator's value, else the game's default), with the running experiments' arms laid over it
// for one install, and the arms that install is in.
class RemoteConfig {
public:
    explicit RemoteConfig(Database& db) : db_(db), experiments_(db) {}

    // {"key": "text", ..., "arms": {"experiment": "arm"}}: the game reads the text members.
    nlohmann::json DocumentFor(const std::string& installId);
    // Every key with its kind, default, operator value and running experiment.
    nlohmann::json OperatorView();
    // Throws ApiError 404 for an unknown key, 400 with the reason for a value the key refuses.
    void Set(const std::string& key, const nlohmann::json& value);
    void Reset(const std::string& key);
    Experiments& experiments() { return experiments_; }

private:
    std::map<std::string, std::string> OperatorValues();
    Database& db_;
    Experiments experiments_;
};

}  // namespace huefall::server
