/*
 * Signs game installs in and turns their tokens back into install ids. SignIn checks the id and
 * nickname first, then in one transaction either creates the row with a fresh token or asks for
 * the token already issued. Authenticate takes that token on later calls and finds the row by its
 * digest, the same digest SignIn stored.
 */
#include "Installs.h"

#include "ApiError.h"
#include "Database.h"
#include "JsonBody.h"
#include "Secrets.h"
#include "UtcDay.h"

namespace huefall::server {

bool Installs::ValidId(const std::string& installId) {
    if (installId.size() < 8 || installId.size() > 64) return false;
    // The cast matters: isalnum is undefined for a negative char, which a byte above 0x7f can be.
    for (const char c : installId)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

bool Installs::ValidNickname(const std::string& nickname) { return JsonBody::ValidText(nickname, 48); }

Installs::SignedIn Installs::SignIn(const std::string& installId, const std::string& nickname, const std::optional<std::string>& token) {
    if (!ValidId(installId))
        throw ApiError(400, "bad_install_id", "The install id must be 8 to 64 letters, digits, '-' or '_'.");
    if (!ValidNickname(nickname)) throw ApiError(400, "bad_nickname", "The nickname must be 1 to 48 characters without control characters.");
    SignedIn result{};
    db_.Transact([&](SqlConnection& c) {
        const auto known = c.Run("SELECT token_hash FROM installs WHERE install_id = ?1", {installId});
        const std::int64_t now = UnixNow();
        if (known.rows.empty()) {
            result = {Secrets::RandomToken(), true};
            c.Run("INSERT INTO installs (install_id, token_hash, nickname, created, last_seen) VALUES (?1, ?2, ?3, ?4, ?4)",
                  {installId, Secrets::Digest(result.token), nickname, now});
            return;
        }
        // A refusal leaves the transaction before the UPDATE, so a wrong or absent token changes
        // neither nickname nor last_seen.
        if (!token || !Secrets::SameText(Secrets::Digest(*token), AsText(known.rows[0][0])))
            throw ApiError(409, "install_taken", "This install id is already signed in; send its token to sign in again.");
        // The token stays the same on a repeated sign-in, so copies of it already in use keep
        // working.
        result = {*token, false};
        c.Run("UPDATE installs SET nickname = ?2, last_seen = ?3 WHERE install_id = ?1", {installId, nickname, now});
    });
    return result;
}

std::optional<std::string> Installs::Authenticate(const std::string& token) {
    // Any other length is turned away without a digest or a query.
    if (token.size() != 64) return std::nullopt;
    const auto found = db_.ReadQuery("SELECT install_id FROM installs WHERE token_hash = ?1", {Secrets::Digest(token)});
    if (found.rows.empty()) return std::nullopt;
    return AsText(found.rows[0][0]);
}

}  // namespace huefall::server
