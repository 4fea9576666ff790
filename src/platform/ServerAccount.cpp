/*
 * Holds this install's identity with the server (install id, token, experiment arms), keeps it in
 * small files of the data dir and sends requests in its name. Post and Get obtain their header
 * from Authorization, which signs in when there is no token, and pass answers through Forgotten,
 * which drops a refused token. mutex_ guards the token, nickname, arms and boards and is released
 * before a request is sent. signInMutex_ lets one sign-in run at a time and is taken before
 * mutex_, never after it.
 */
#include "platform/ServerAccount.h"

#include <fstream>
#include <random>

#include "engine/Debug.h"
#include "engine/Settings.h"

namespace huefall {
namespace {
// The wait after a failed sign-in; until it is over, requests without a token give up at once.
constexpr std::chrono::seconds kSignInPause{30};

// A missing or unreadable file gives an empty line, which the constructor takes as no id, no token
// or no arms.
std::string ReadLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Written beside the preferences, readable by the player only.
bool WritePrivate(const std::filesystem::path& file, const std::string& text) {
    // The text goes to a neighbouring file that is then renamed over the real one, so a write that
    // fails halfway leaves the old content in place.
    const auto temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (!out) return false;
        // Set while the file is still empty, so the text is never in it under wider permissions.
        std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        out << text << '\n';
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

// 32 hex digits, which ValidId accepts when the next run reads them back.
std::string NewInstallId() {
    std::random_device random;
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id.push_back(digits[random() % 16]);
    return id;
}

// What the server sends: an object of experiment names and arm names, both short text.
nlohmann::json ValidArms(const nlohmann::json& arms) {
    // Bad entries are dropped one by one; anything but an object gives an empty object.
    nlohmann::json kept = nlohmann::json::object();
    if (!arms.is_object()) return kept;
    for (const auto& [name, arm] : arms.items())
        if (arm.is_string() && !name.empty() && name.size() <= 64 && arm.get_ref<const std::string&>().size() <= 32) kept[name] = arm;
    return kept;
}

bool ValidId(const std::string& id) {
    // The lower bound also rejects the empty line of a missing file, which is what gives a first
    // run its new id.
    if (id.size() < 8 || id.size() > 64) return false;
    for (const char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}
}  // namespace

ServerAccount::ServerAccount(std::string url, std::filesystem::path dataDir, double seconds)
    : url_(std::move(url)), dataDir_(std::move(dataDir)), seconds_(seconds) {
    while (!url_.empty() && url_.back() == '/') url_.pop_back();
    installId_ = ReadLine(dataDir_ / kIdFile);
    if (!ValidId(installId_)) {
        installId_ = NewInstallId();
        if (!WritePrivate(dataDir_ / kIdFile, installId_))
            engine::Debug::LogError("The install id cannot be kept in " + dataDir_.string() + "; this run signs in as a new install.");
    }
    token_ = ReadLine(dataDir_ / kTokenFile);
    // With exceptions off, a missing or damaged file parses to a discarded value, which ValidArms
    // turns into an empty object.
    arms_ = ValidArms(nlohmann::json::parse(ReadLine(dataDir_ / kArmsFile), nullptr, false));
}

// Derives two other settings from the one server address, overwriting what they held. Without an
// address they stay as they are, and code that reads them earlier misses the change.
void ServerAccount::ApplyServerSetting() {
    std::string url = engine::Settings::GetString(kUrlSetting, "");
    while (!url.empty() && url.back() == '/') url.pop_back();
    if (url.empty()) return;
    engine::Settings::Set("remoteConfig.url", url + "/v1/config");
    engine::Settings::Set("analytics.collectorUrl", url + "/v1/events");
}

void ServerAccount::SetNickname(const std::string& name) {
    // The server takes 48 bytes; a profile's 16 characters may be more: cut at a character's start.
    std::string nickname = name.substr(0, kNicknameBytes);
    // The loop looks at the first byte cut off: while that is a UTF-8 continuation byte, the cut
    // lies inside a character. With 47 ASCII bytes and then a two-byte character, the cut at 48
    // leaves half of it; one pop drops that half, and the next byte looked at is a lead byte, so
    // the loop ends at 47.
    if (name.size() > kNicknameBytes)
        while (!nickname.empty() && (static_cast<unsigned char>(name[nickname.size()]) & 0xC0) == 0x80) nickname.pop_back();
    {
        std::lock_guard lock(mutex_);
        if (nickname.empty() || nickname == nickname_) return;
        nickname_ = nickname;
        if (token_.empty()) return;  // the first sign-in will carry it
    }
    // Started after the lock is released, because SendNickname takes mutex_ itself.
    InBackground([](ServerAccount& account) { account.SendNickname(); });
}

std::string ServerAccount::Nickname() const {
    std::lock_guard lock(mutex_);
    return nickname_.empty() ? kDefaultNickname : nickname_;
}

// A sign-in with the kept token renames the install. Each run sends the profile's name once,
// so a rename that did not arrive goes with the next run.
void ServerAccount::SendNickname() {
    std::string token, nickname;
    {
        // Both are copied under one lock, and the request then runs without it.
        std::lock_guard lock(mutex_);
        token = token_;
        nickname = nickname_;
    }
    if (token.empty()) return;
    Forgotten(Send("POST", "/v1/signin", nlohmann::json{{"installId", installId_}, {"nickname", nickname}}.dump(), "Bearer " + token));
}

// True means that a token is held, not that the server still accepts it.
bool ServerAccount::SignedIn() const {
    std::lock_guard lock(mutex_);
    return !token_.empty();
}

void ServerAccount::SetArms(nlohmann::json arms) {
    // Filtered before the comparison, so a rejected entry does not count as a change and cause a
    // write.
    arms = ValidArms(arms);
    std::lock_guard lock(mutex_);
    if (arms == arms_) return;
    arms_ = std::move(arms);
    // Written while mutex_ is held, so two callers cannot leave the file with other arms than
    // arms_. If the write fails, the new arms still apply to this run.
    if (!WritePrivate(dataDir_ / kArmsFile, arms_.dump()))
        engine::Debug::LogError("The experiment arms cannot be kept in " + dataDir_.string() + "; the next run's first events go without them.");
}

nlohmann::json ServerAccount::Arms() const {
    std::lock_guard lock(mutex_);
    return arms_;
}

// May block for a whole sign-in request when there is no token. An empty result means that there
// is none to be had now, and callers then send nothing.
std::string ServerAccount::Authorization() {
    {
        // The block ends the lock before SignIn, which locks the same non-recursive mutex.
        std::lock_guard lock(mutex_);
        if (!token_.empty()) return "Bearer " + token_;
    }
    const auto token = SignIn();
    return token ? "Bearer " + *token : "";
}

// The first sign-in of this install id; the token is kept for every later run.
std::optional<std::string> ServerAccount::SignIn() {
    std::lock_guard signingIn(signInMutex_);
    std::string nickname;
    {
        std::lock_guard lock(mutex_);
        // Checked again because a caller that waited on signInMutex_ may find the token fetched by
        // the one before it.
        if (!token_.empty()) return token_;
        // After a failure at 100 s, calls before 130 s return here without a request.
        if (std::chrono::steady_clock::now() < nextTry_) return std::nullopt;
        nickname = nickname_.empty() ? kDefaultNickname : nickname_;
    }
    // Other callers wait on signInMutex_ meanwhile; the pause starts when this try has failed.
    const Answer answer = Send("POST", "/v1/signin", nlohmann::json{{"installId", installId_}, {"nickname", nickname}}.dump(), "");
    const std::string token = answer.body.is_object() ? answer.body.value("token", "") : "";
    // Integer division accepts 200 to 299; a success without a token still counts as a failure and
    // starts the pause.
    if (answer.status / 100 != 2 || token.empty()) {
        {
            std::lock_guard lock(mutex_);
            nextTry_ = std::chrono::steady_clock::now() + kSignInPause;
        }
        if (answer.status == 409)
            engine::Debug::LogError("The server knows this install but its token is lost; scores and events wait until " +
                                    (dataDir_ / kIdFile).string() + " is removed.");
        return std::nullopt;
    }
    // A failed write does not fail the sign-in: the token still serves this run.
    if (!WritePrivate(dataDir_ / kTokenFile, token))
        engine::Debug::LogError("The server's token cannot be kept in " + dataDir_.string() + "; the next run cannot sign in again.");
    std::lock_guard lock(mutex_);
    token_ = token;
    return token;
}

// Fills the cache that Board reads. A failed request leaves the older entry with its old time, so
// it still ages out.
void ServerAccount::RefreshBoard(const std::string& board) {
    InBackground([board](ServerAccount& account) {
        const Answer answer = account.Get("/v1/leaderboards/" + board);
        if (answer.status != 200 || !answer.body.is_object()) return;
        // Locked only once the answer is there, so readers of the cache do not wait for the
        // network.
        std::lock_guard lock(account.mutex_);
        account.boards_[board] = {answer.body, std::chrono::steady_clock::now()};
    });
}

// Answers from the cache alone and never sends a request; the caller gets a copy. With a maxAge of
// 60 s, an entry aged exactly 60 s still counts and an older one does not.
std::optional<nlohmann::json> ServerAccount::Board(const std::string& board, std::chrono::seconds maxAge) const {
    std::lock_guard lock(mutex_);
    const auto found = boards_.find(board);
    if (found == boards_.end() || std::chrono::steady_clock::now() - found->second.second > maxAge) return std::nullopt;
    return found->second.first;
}

ServerAccount::Answer ServerAccount::Post(const std::string& path, const nlohmann::json& body) {
    const std::string authorization = Authorization();
    // Without a sign-in nothing is sent, and the caller gets a default Answer.
    if (authorization.empty()) return {};
    return Forgotten(Send("POST", path, body.dump(), authorization));
}

ServerAccount::Answer ServerAccount::Get(const std::string& path) {
    const std::string authorization = Authorization();
    if (authorization.empty()) return {};
    return Forgotten(Send("GET", path, "", authorization));
}

// A token the server no longer knows (its database was started afresh) is dropped, so the
// next request signs in again.
ServerAccount::Answer ServerAccount::Forgotten(Answer answer) {
    // Only 401 drops the token; other failures keep it. The answer is passed on unchanged and the
    // request is not repeated here.
    if (answer.status != 401) return answer;
    std::lock_guard lock(mutex_);
    token_.clear();
    std::error_code error;
    // The file has to go too, or the next run would load the refused token again. The error_code
    // form keeps a failed removal from throwing.
    std::filesystem::remove(dataDir_ / kTokenFile, error);
    return answer;
}

}  // namespace huefall
