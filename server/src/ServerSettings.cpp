/*
 * Lays a JSON settings file over the values a ServerSettings already holds. Load parses the whole
 * file first, then hands one key after another to Read, which changes a field only when its key is
 * present; keys it does not ask for are ignored. The first problem ends the load with an
 * exception, and fields set before it keep their new values.
 */
#include "ServerSettings.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace huefall::server {
namespace {
template <typename T>
void Read(const nlohmann::json& object, const char* name, T& target, const std::filesystem::path& file) {
    // An absent key leaves target alone, so the default or the value of an earlier Load stands.
    const auto found = object.find(name);
    if (found == object.end()) return;
    try {
        // The type of target picks the conversion. A JSON null counts as present and is refused
        // like any other wrong kind.
        target = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("The setting \"" + std::string(name) + "\" in " + file.string() + " has the wrong kind of value.");
    }
}
}  // namespace

void ServerSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("The settings file " + file.string() + " cannot be read.");
    // With exceptions turned off, broken JSON comes back as a discarded value. That is no object
    // either, so the next check catches syntax errors, an empty file and a top-level array alike.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) throw std::runtime_error("The settings file " + file.string() + " is not a JSON object.");
    Read(json, "listen", listen, file);
    Read(json, "port", port, file);
    Read(json, "threads", threads, file);
    Read(json, "databaseConnections", databaseConnections, file);
    std::string text;
    Read(json, "database", database, file);
    // Without the contains check, an absent path key would assign whatever text still held from
    // the path read before it.
    if (json.contains("dataDir")) { Read(json, "dataDir", text, file); dataDir = text; }
    if (json.contains("catalogue")) { Read(json, "catalogue", text, file); catalogue = text; }
    if (json.contains("dashboardDir")) { Read(json, "dashboardDir", text, file); dashboardDir = text; }
    if (json.contains("solutionCurve")) { Read(json, "solutionCurve", text, file); solutionCurve = text; }
    Read(json, "tlsCertificate", tlsCertificate, file);
    Read(json, "tlsKey", tlsKey, file);
    Read(json, "accessLog", accessLog, file);
    if (json.contains("webDir")) { Read(json, "webDir", text, file); webDir = text; }
    Read(json, "operatorUser", operatorUser, file);
    Read(json, "operatorPasswordHash", operatorPasswordHash, file);
    Read(json, "secureCookies", secureCookies, file);
    Read(json, "maxBodyBytes", maxBodyBytes, file);
    Read(json, "maxJsonDepth", maxJsonDepth, file);
    Read(json, "eventsPerBatch", eventsPerBatch, file);
    Read(json, "batchesPerSecond", batchesPerSecond, file);
    Read(json, "batchBurst", batchBurst, file);
    Read(json, "eventsPerSecond", eventsPerSecond, file);
    Read(json, "eventBurst", eventBurst, file);
    Read(json, "scorePostsPerSecond", scorePostsPerSecond, file);
    Read(json, "scoreBurst", scoreBurst, file);
    Read(json, "readsPerSecond", readsPerSecond, file);
    Read(json, "readBurst", readBurst, file);
    Read(json, "signInsPerSecond", signInsPerSecond, file);
    Read(json, "signInBurst", signInBurst, file);
    Read(json, "operatorLoginsPerSecond", operatorLoginsPerSecond, file);
    Read(json, "operatorLoginBurst", operatorLoginBurst, file);
    // Checked after the merge, so a hash that was already set is tested too. An empty one passes.
    if (!operatorPasswordHash.empty() && !operatorPasswordHash.starts_with("$argon2id$"))
        throw std::runtime_error("\"operatorPasswordHash\" in " + file.string() + " is not an Argon2id hash; make one with huefall-server --hash-password.");
}

}  // namespace huefall::server
