#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace huefall::server {

class Database;

// A/B experiments on configuration keys: a key's variants ("arms") with shares in hundredths
// of a percent. An install's arm follows from a stable hash of the experiment's name and the
// install id, so it keeps its arm on every fetch and on every server. A stopped arm's installs
// are spread over the arms still running by a second hash; everybody else stays where they were.
class Experiments {
public:
    struct Arm {
        std::string name;
        std::string value;
        int share = 0;  // hundredths of a percent, all arms together 10000
        bool stopped = false;
    };
    struct Experiment {
        std::int64_t id = 0;
        std::string name;
        std::string key;
        bool running = false;
        std::int64_t created = 0;
        std::optional<std::int64_t> stopped;
        std::vector<Arm> arms;
    };

    explicit Experiments(Database& db) : db_(db) {}

    // From the operator's JSON; throws ApiError with the reason when anything is off.
    Experiment Create(const nlohmann::json& request);
    std::vector<Experiment> List(bool runningOnly);
    std::optional<Experiment> Get(std::int64_t id);
    void StopArm(std::int64_t id, const std::string& arm);
    // Ends the experiment; with a winner its value becomes the key's value for everybody.
    void Stop(std::int64_t id, const std::optional<std::string>& winner);

    static const Arm* ArmOf(const Experiment& experiment, const std::string& installId);
    static nlohmann::json ToJson(const Experiment& experiment);

private:
    std::vector<Experiment> Load(const std::string& where, const std::vector<std::int64_t>& ids);
    Database& db_;
};

}  // namespace huefall::server
