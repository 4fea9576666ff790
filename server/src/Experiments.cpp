/*
 * Keeps experiments on configuration keys, from creation to the end, and works out which arm an
 * install belongs to. Create checks the whole request before it opens a transaction, then stores
 * the experiment and its arms together. Reading goes through Load, which returns arms in their
 * stored order. ArmOf uses no storage: it hashes the experiment's name with the install's id, so
 * the same install gets the same answer as long as the arms stay as they are. Name, order and
 * shares therefore have to remain fixed while an experiment runs.
 */
#include "Experiments.h"

#include <cmath>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "ApiError.h"
#include "ConfigKeys.h"
#include "Database.h"
#include "Secrets.h"
#include "UtcDay.h"

namespace huefall::server {
namespace {
// Shares are whole hundredths of a percent, so 12.5% is 1250 and sums are exact.
constexpr int kWhole = 10000;
constexpr std::size_t kMostArms = 10;

// The length is tested before the expression runs, and regex_match must cover the whole text, so
// one foreign character refuses the name.
bool Name(const std::string& text, std::size_t most) {
    static const std::regex name("[A-Za-z0-9_-]+");
    return !text.empty() && text.size() <= most && std::regex_match(text, name);
}

int ShareOf(const nlohmann::json& arm) {
    const auto share = arm.find("share");
    if (share == arm.end() || !share->is_number())
        throw ApiError(400, "bad_share", "Every arm needs a \"share\": a percentage such as 50 or 12.5.");
    const double hundredths = share->get<double>() * 100;
    // Written as a negated range so that a NaN is refused too. The small tolerance forgives binary
    // rounding, while 12.345, which gives 1234.5, is still refused.
    if (!(hundredths >= 1 && hundredths <= kWhole) || std::fabs(hundredths - std::round(hundredths)) > 1e-6)
        throw ApiError(400, "bad_share", "An arm's share is a percentage above 0 and at most 100, with at most two decimals.");
    // Rounding is needed because 0.29 * 100 comes out just below 29, and a plain cast would make
    // it 28.
    return static_cast<int>(std::round(hundredths));
}

Experiments::Arm ArmFrom(const nlohmann::json& arm, const ConfigKeys::Key& key) {
    if (!arm.is_object()) throw ApiError(400, "bad_arm", "Each arm is an object with a name, a value and a share.");
    const auto name = arm.find("name");
    if (name == arm.end() || !name->is_string() || !Name(name->get<std::string>(), 32))
        throw ApiError(400, "bad_arm", "An arm's name is 1 to 32 letters, digits, '-' or '_'.");
    const auto value = arm.find("value");
    if (value == arm.end()) throw ApiError(400, "bad_arm", "Every arm needs a \"value\".");
    // The value must suit the key already here, because Stop later copies the winning arm's text
    // into the configuration without another check.
    const auto checked = ConfigKeys::Check(key, *value);
    if (!checked.text) throw ApiError(400, "bad_value", "Arm \"" + name->get<std::string>() + "\": " + checked.reason);
    return {name->get<std::string>(), *checked.text, ShareOf(arm), false};
}
}  // namespace

Experiments::Experiment Experiments::Create(const nlohmann::json& request) {
    if (!request.is_object()) throw ApiError(400, "bad_request", "The body must be a JSON object.");
    Experiment made;
    made.name = request.value("name", "");
    if (!Name(made.name, 64)) throw ApiError(400, "bad_name", "The experiment's name is 1 to 64 letters, digits, '-' or '_'.");
    made.key = request.value("key", "");
    const ConfigKeys::Key* key = ConfigKeys::Find(made.key);
    if (!key) throw ApiError(400, "unknown_key", "\"" + made.key.substr(0, 64) + "\" is not a configuration key of the game.");
    const auto arms = request.find("arms");
    if (arms == request.end() || !arms->is_array() || arms->size() < 2 || arms->size() > kMostArms)
        throw ApiError(400, "bad_arms", "An experiment has 2 to 10 arms.");
    std::set<std::string> names;
    int total = 0;
    for (const auto& arm : *arms) {
        made.arms.push_back(ArmFrom(arm, *key));
        // The names must differ because StopArm and Stop find an arm by its name alone.
        if (!names.insert(made.arms.back().name).second) throw ApiError(400, "bad_arms", "Two arms have the same name.");
        total += made.arms.back().share;
    }
    // The sum is one of integers: 33.33, 33.33 and 33.34 make 10000 and pass, while three times
    // 33.33 makes 9999 and is refused. The cut to six characters shortens "99.990000" to "99.990".
    if (total != kWhole) throw ApiError(400, "bad_share", "The arms' shares add up to " + std::to_string(total / 100.0).substr(0, 6) + "%, not 100%.");
    made.running = true;
    made.created = UnixNow();
    // The checks and the inserts share one transaction, so an error thrown inside leaves neither
    // an experiment without arms nor half of them.
    db_.Transact([&](SqlConnection& c) {
        if (!c.Run("SELECT id FROM experiments WHERE name = ?1", {made.name}).rows.empty())
            throw ApiError(409, "name_taken", "An experiment named \"" + made.name + "\" exists already.");
        // Only a running experiment holds its key; once it has ended, the key is free for another,
        // though its name stays taken.
        if (!c.Run("SELECT id FROM experiments WHERE key = ?1 AND running = 1", {made.key}).rows.empty())
            throw ApiError(409, "key_busy", "\"" + made.key + "\" is in a running experiment already; stop it first.");
        made.id = AsInt(c.Run("INSERT INTO experiments (name, key, running, created) VALUES (?1, ?2, 1, ?3) RETURNING id",
                              {made.name, made.key, made.created}).rows.at(0).at(0));
        for (std::size_t i = 0; i < made.arms.size(); ++i) {
            const Arm& arm = made.arms[i];
            // The position records the order of the request. ArmOf lays the shares end to end in
            // that order, so reading the arms back differently would move installs between them.
            c.Run("INSERT INTO experiment_arms (experiment_id, arm, value, share, stopped, position) VALUES (?1, ?2, ?3, ?4, 0, ?5)",
                  {made.id, arm.name, arm.value, static_cast<std::int64_t>(arm.share), static_cast<std::int64_t>(i)});
        }
    });
    return made;
}

// `where` becomes part of the SQL, so it must be fixed text from this class; values belong in
// `ids`, which are bound as ?1 onwards.
std::vector<Experiments::Experiment> Experiments::Load(const std::string& where, const std::vector<std::int64_t>& ids) {
    std::vector<Experiment> list;
    db_.Read([&](SqlConnection& c) {
        // Starts from nothing each time the work runs, so a repeated run could not list an
        // experiment twice.
        list.clear();
        SqlParams params(ids.begin(), ids.end());
        const auto rows = c.Run("SELECT id, name, key, running, created, stopped FROM experiments " + where + " ORDER BY id", params);
        for (const auto& row : rows.rows) {
            Experiment e{AsInt(row[0]), AsText(row[1]), AsText(row[2]), AsInt(row[3]) != 0, AsInt(row[4]), std::nullopt, {}};
            if (!IsNull(row[5])) e.stopped = AsInt(row[5]);
            // Read in the same transaction as the experiments, one query for each of them.
            const auto arms = c.Run("SELECT arm, value, share, stopped FROM experiment_arms WHERE experiment_id = ?1 ORDER BY position", {e.id});
            for (const auto& a : arms.rows) e.arms.push_back({AsText(a[0]), AsText(a[1]), static_cast<int>(AsInt(a[2])), AsInt(a[3]) != 0});
            list.push_back(std::move(e));
        }
    });
    return list;
}

std::vector<Experiments::Experiment> Experiments::List(bool runningOnly) {
    return Load(runningOnly ? "WHERE running = 1" : "", {});
}

std::optional<Experiments::Experiment> Experiments::Get(std::int64_t id) {
    auto found = Load("WHERE id = ?1", {id});
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

void Experiments::StopArm(std::int64_t id, const std::string& arm) {
    const auto experiment = Get(id);
    if (!experiment) throw ApiError(404, "no_experiment", "There is no experiment " + std::to_string(id) + ".");
    if (!experiment->running) throw ApiError(409, "stopped", "The experiment has ended already.");
    int running = 0;
    bool found = false;
    for (const Arm& a : experiment->arms) {
        // Counts the arms still running, while `found` accepts only a running arm of that name;
        // stopping the same arm twice therefore answers 404.
        running += a.stopped ? 0 : 1;
        found = found || (a.name == arm && !a.stopped);
    }
    if (!found) throw ApiError(404, "no_arm", "The experiment has no running arm \"" + arm.substr(0, 32) + "\".");
    if (running <= 1) throw ApiError(409, "last_arm", "That is the last running arm; stop the experiment instead.");
    // The share is left as it was: ArmOf needs it to keep the other arms' ranges in place.
    db_.Query("UPDATE experiment_arms SET stopped = 1 WHERE experiment_id = ?1 AND arm = ?2", {id, arm});
}

void Experiments::Stop(std::int64_t id, const std::optional<std::string>& winner) {
    const auto experiment = Get(id);
    if (!experiment) throw ApiError(404, "no_experiment", "There is no experiment " + std::to_string(id) + ".");
    if (!experiment->running) throw ApiError(409, "stopped", "The experiment has ended already.");
    const Arm* chosen = nullptr;
    for (const Arm& a : experiment->arms)
        if (winner && a.name == *winner) chosen = &a;
    if (winner && !chosen) throw ApiError(404, "no_arm", "The experiment has no arm \"" + winner->substr(0, 32) + "\".");
    // Ending the experiment and storing the winner's value succeed or fail together. Without a
    // winner the configuration is left alone.
    db_.Transact([&](SqlConnection& c) {
        c.Run("UPDATE experiments SET running = 0, stopped = ?2 WHERE id = ?1", {id, UnixNow()});
        if (chosen)
            c.Run("INSERT INTO config_values (key, value, updated) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value, updated = excluded.updated",
                  {experiment->key, chosen->value, UnixNow()});
    });
}

// The result points into `experiment`, which must outlive it; it is null when no arm is left
// running.
const Experiments::Arm* Experiments::ArmOf(const Experiment& experiment, const std::string& installId) {
    const int bucket = static_cast<int>(Secrets::Hash64(experiment.name + ":" + installId) % kWhole);
    int edge = 0;
    const Arm* landed = nullptr;
    int live = 0;
    for (const Arm& arm : experiment.arms) {
        edge += arm.share;
        // With shares 5000, 3000 and 2000 the edges are 5000, 8000 and 10000, so bucket 6500 lands
        // in the second arm. Stopped arms still take up their range, which keeps installs of the
        // other arms where they are.
        if (!landed && bucket < edge) landed = &arm;
        if (!arm.stopped) live += arm.share;
    }
    if (landed && !landed->stopped) return landed;
    // Also protects the remainder below from a division by zero.
    if (live == 0) return nullptr;
    // Installs of a stopped arm are shared out again by a fresh hash, since their first buckets
    // all lie in one narrow range. If the second arm above stops, `live` is 7000; a draw of 5600
    // passes the first arm's 5000, and the remaining 600 falls within the third's 2000.
    int second = static_cast<int>(Secrets::Hash64(experiment.name + ":again:" + installId) % static_cast<std::uint64_t>(live));
    for (const Arm& arm : experiment.arms) {
        if (arm.stopped) continue;
        if (second < arm.share) return &arm;
        second -= arm.share;
    }
    return nullptr;
}

nlohmann::json Experiments::ToJson(const Experiment& e) {
    nlohmann::json arms = nlohmann::json::array();
    // Shares go out as percentages again, the form Create takes: 1250 becomes 12.5.
    for (const Arm& a : e.arms) arms.push_back({{"name", a.name}, {"value", a.value}, {"share", a.share / 100.0}, {"stopped", a.stopped}});
    return {{"id", e.id}, {"name", e.name}, {"key", e.key}, {"running", e.running}, {"created", e.created},
            {"stopped", e.stopped ? nlohmann::json(*e.stopped) : nlohmann::json(nullptr)}, {"arms", arms}};
}

}  // namespace huefall::server
