#pragma once
#include <optional>
#include <string>

namespace huefall::server {

class Database;

// The installs that signed in: each has a token (only its digest is kept) and a nickname.
// The first sign-in of an install id creates it; a later one must show the install's token,
// so knowing somebody's install id is not enough to take over their scores.
class Installs {
public:
    explicit Installs(Database& db) : db_(db) {}

    struct SignedIn {
        std::string token;
        bool created;
    };
    // Throws ApiError (400 for a malformed id or nickname, 409 for a known id without its token).
    SignedIn SignIn(const std::string& installId, const std::string& nickname, const std::optional<std::string>& token);
    // The install a token belongs to; nullopt for an unknown token.
    std::optional<std::string> Authenticate(const std::string& token);

    static bool ValidId(const std::string& installId);
    static bool ValidNickname(const std::string& nickname);

private:
    Database& db_;
};

}  // namespace huefall::server
