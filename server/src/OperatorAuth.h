#pragma once
#include <optional>
#include <string>

namespace huefall::server {

class Database;

// The operator's login: a name and an Argon2id hash of the password from the server's
// settings (the password itself is never stored), sessions kept in the database so several
// servers share them, and a CSRF token per session that every changing request must repeat.
class OperatorAuth {
public:
    struct Session {
        std::string user;
        std::string csrf;
    };
    static constexpr int kSessionHours = 12;

    OperatorAuth(Database& db, std::string user, std::string passwordHash)
        : db_(db), user_(std::move(user)), hash_(std::move(passwordHash)) {}

    bool Configured() const { return !user_.empty() && !hash_.empty(); }
    // The new session's secret for the cookie, and its CSRF token; nullopt for a wrong login.
    std::optional<std::pair<std::string, Session>> Login(const std::string& user, const std::string& password);
    std::optional<Session> Find(const std::string& sessionSecret);
    void Logout(const std::string& sessionSecret);

    // An Argon2id hash of `password` in the encoded form the settings keep.
    static std::string Hash(const std::string& password);
    static bool Verify(const std::string& encoded, const std::string& password);

private:
    Database& db_;
    std::string user_;
    std::string hash_;
};

}  // namespace huefall::server
