#include "engine/Settings.h"

#include <fstream>

#include "engine/Resources.h"

namespace engine {
namespace {
nlohmann::json& Root() {
    static nlohmann::json root = nlohmann::json::object();
    return root;
}

void Merge(nlohmann::json& into, const nlohmann::json& from) {
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->is_object() && into.contains(it.key()) && into[it.key()].is_object()) {
            Merge(into[it.key()], *it);
        } else {
            into[it.key()] = *it;
        }
    }
}
}  // namespace

void Settings::LoadDefaults() {
    auto text = Resources::LoadText("settings");
    if (!text) return;
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object()) Merge(Root(), parsed);
}

std::optional<std::string> Settings::Overlay(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return "Cannot read the settings file " + file.string() + ".";
    auto parsed = nlohmann::json::parse(in, nullptr, false);
    if (!parsed.is_object()) return "The settings file " + file.string() + " is not a JSON object.";
    Merge(Root(), parsed);
    return std::nullopt;
}

const nlohmann::json* Settings::Find(const std::string& key) {
    const nlohmann::json* node = &Root();
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object() || !node->contains(part)) return nullptr;
        node = &(*node)[part];
        if (dot == std::string::npos) return node;
        start = dot + 1;
    }
}

void Settings::Set(const std::string& key, nlohmann::json value) {
    nlohmann::json* node = &Root();
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (dot == std::string::npos) {
            (*node)[part] = std::move(value);
            return;
        }
        if (!(*node)[part].is_object()) (*node)[part] = nlohmann::json::object();
        node = &(*node)[part];
        start = dot + 1;
    }
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    auto* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

double Settings::GetNumber(const std::string& key, double fallback) {
    auto* v = Find(key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    auto* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

void Settings::Clear() { Root() = nlohmann::json::object(); }

}  // namespace engine
