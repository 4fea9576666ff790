/*
 * Keeps the list of advertisements that Pick draws from. Load asks the account's server for it,
 * passes entries through Checked and FetchPicture, and swaps the new list in at the end; Refresh
 * runs the same in the account's background. mutex_ guards the list and the random generator, and
 * is not held during downloads.
 */
#include "platform/HouseCreatives.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/RuntimePictures.h"
#include "platform/HttpClient.h"
#include "platform/ServerAccount.h"

namespace huefall {
namespace {
constexpr std::size_t kLongestText = 360;  // 90 characters of up to four bytes
constexpr std::size_t kLongestTarget = 2048;
constexpr int kMostWeight = 1000;

bool ShownText(const std::string& text) {
    if (text.size() > kLongestText) return false;
    // Read as unsigned, since bytes of multi-byte characters can be negative as plain char and
    // would fall below 0x20.
    for (const unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// An address the desktop's opener is handed: http or https, nothing that could end it early.
bool WebAddress(const std::string& target) {
    if (target.size() > kLongestTarget || !(target.starts_with("https://") || target.starts_with("http://"))) return false;
    for (const unsigned char c : target)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\') return false;
    return true;
}

// Built from the id alone, so a later Load uses the same name for the same creative.
std::string PictureName(std::int64_t id) { return "house-creative-" + std::to_string(id); }
}  // namespace

HouseCreatives::HouseCreatives(std::shared_ptr<ServerAccount> account)
    : opener([](const std::string& url) { return engine::Application::OpenURL(url); }), account_(std::move(account)) {}

void HouseCreatives::Refresh() {
    if (!account_) return;
    // Only the object set with Use is loaded; for another, self stays empty and the task does
    // nothing. The weak pointer lets the object go before the task runs.
    std::weak_ptr<HouseCreatives> self = active_.get() == this ? active_ : nullptr;
    account_->InBackground([self](ServerAccount&) {
        if (auto creatives = self.lock()) creatives->Load();
    });
}

std::optional<HouseCreative> HouseCreatives::Checked(const nlohmann::json& entry) const {
    if (!entry.is_object()) return std::nullopt;
    const auto id = entry.find("id"), slot = entry.find("slot"), text = entry.find("text"), target = entry.find("target"),
               weight = entry.find("weight");
    // Presence comes first, as the tests below dereference these iterators.
    for (const auto& field : {id, slot, text, target, weight})
        if (field == entry.end()) return std::nullopt;
    if (!id->is_number_integer() || id->get<std::int64_t>() < 1 || !slot->is_string() || !text->is_string() || !target->is_string() ||
        !weight->is_number_integer())
        return std::nullopt;
    HouseCreative creative{id->get<std::int64_t>(), slot->get<std::string>(), text->get<std::string>(), target->get<std::string>(),
                           0, PictureName(id->get<std::int64_t>()), 1};
    // Range-checked as 64 bits before narrowing: 4294967297 cast to a 32-bit int would become 1
    // and pass.
    const std::int64_t w = weight->get<std::int64_t>();
    if ((creative.slot != SlotFor(true) && creative.slot != SlotFor(false)) || !ShownText(creative.text) || !WebAddress(creative.target) ||
        w < 1 || w > kMostWeight)
        return std::nullopt;
    creative.weight = static_cast<int>(w);
    return creative;
}

bool HouseCreatives::FetchPicture(HouseCreative& creative) {
    const std::string authorization = account_->Authorization();
    if (authorization.empty()) return false;
    const HttpClient::Limits fetch{5, limits.mostBytes};
    const auto answer = HttpClient::Get(account_->url() + "/v1/ads/" + std::to_string(creative.id) + "/picture", fetch, authorization);
    // Starts as the download error, so the log has a reason when there is no body to decode.
    std::string why = answer.error;
    auto picture = answer.body ? PictureDecoder::Decode(*answer.body, limits, why) : nullptr;
    if (!picture) {
        engine::Debug::Log("House advertisement " + std::to_string(creative.id) + " left out: " + why);
        return false;
    }
    // Read before the picture is moved away. The casts keep the fraction: 640 by 100 gives 6.4,
    // not 6.
    creative.aspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
    engine::RuntimePictures::Put(creative.picture, std::move(picture));
    return true;
}

void HouseCreatives::Load() {
    if (!account_) return;
    const auto answer = account_->Get("/v1/ads");
    // An answer with another status leaves the creatives of the earlier load in place.
    if (answer.status != 200 || !answer.body.is_object() || !answer.body["creatives"].is_array()) return;
    std::vector<HouseCreative> fetched;
    for (const auto& entry : answer.body["creatives"]) {
        // Counts accepted creatives, so entries left out do not use up the limit.
        if (fetched.size() >= kMostCreatives) break;
        auto creative = Checked(entry);
        if (creative && FetchPicture(*creative)) fetched.push_back(std::move(*creative));
    }
    std::lock_guard lock(mutex_);
    for (const HouseCreative& gone : creatives_) {
        // A creative fetched again has its new picture under the same name, so removing the old
        // entry's name would take that one away.
        const bool kept = std::any_of(fetched.begin(), fetched.end(), [&](const HouseCreative& c) { return c.id == gone.id; });
        if (!kept) engine::RuntimePictures::Remove(gone.picture);
    }
    creatives_ = std::move(fetched);
}

std::vector<HouseCreative> HouseCreatives::creatives() const {
    std::lock_guard lock(mutex_);
    return creatives_;
}

std::optional<HouseCreative> HouseCreatives::Pick(const std::string& slot) {
    std::lock_guard lock(mutex_);
    int total = 0;
    for (const HouseCreative& c : creatives_)
        if (c.slot == slot) total += c.weight;
    if (total == 0) return std::nullopt;
    // Weights 1 and 3 give draws 0 to 3: 0 takes the first, while 1 to 3 drop to 0 to 2 and take
    // the second. The return above keeps the range from becoming 0 to -1.
    int draw = std::uniform_int_distribution<int>(0, total - 1)(draws_);
    for (const HouseCreative& c : creatives_) {
        if (c.slot != slot) continue;
        if (draw < c.weight) return c;
        draw -= c.weight;
    }
    return std::nullopt;
}

void HouseCreatives::Shown(const HouseCreative& creative) {
    if (!account_) return;
    // Only the path is captured, so creative need not outlive the call.
    const std::string path = "/v1/ads/" + std::to_string(creative.id) + "/shown";
    account_->InBackground([path](ServerAccount& server) { server.Post(path, nlohmann::json::object()); });
}

void HouseCreatives::Clicked(const HouseCreative& creative) {
    // Opens even without an account; only the count needs one.
    if (opener) opener(creative.target);
    if (!account_) return;
    const std::string path = "/v1/ads/" + std::to_string(creative.id) + "/clicked";
    account_->InBackground([path](ServerAccount& server) { server.Post(path, nlohmann::json::object()); });
}

}  // namespace huefall
