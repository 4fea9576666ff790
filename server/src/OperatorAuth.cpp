/*
 * Checks the operator's password and manages the login sessions kept in the database. Hash
 * produces the encoded string that Login later verifies against. A successful Login stores a
 * digest of a random secret and hands the secret itself to the caller; Find and Logout take that
 * secret and digest it again to reach the row.
 */
#include "OperatorAuth.h"

#include <stdexcept>
#include <vector>

#include <argon2.h>
#include <openssl/rand.h>

#include "Database.h"
#include "Secrets.h"
#include "UtcDay.h"

namespace huefall::server {
namespace {
// OWASP's smallest recommended Argon2id setting: 19 MiB, two passes.
constexpr std::uint32_t kPasses = 2, kMemoryKiB = 19 * 1024, kLanes = 1, kHashBytes = 32, kSaltBytes = 16;
}  // namespace

std::string OperatorAuth::Hash(const std::string& password) {
    unsigned char salt[kSaltBytes];
    if (RAND_bytes(salt, sizeof salt) != 1) throw std::runtime_error("The system's random generator failed.");
    std::vector<char> encoded(argon2_encodedlen(kPasses, kMemoryKiB, kLanes, kSaltBytes, kHashBytes, Argon2_id));
    const int status = argon2id_hash_encoded(kPasses, kMemoryKiB, kLanes, password.data(), password.size(), salt, sizeof salt, kHashBytes,
                                             encoded.data(), encoded.size());
    if (status != ARGON2_OK) throw std::runtime_error(std::string("Argon2id failed: ") + argon2_error_message(status));
    // The buffer ends in a NUL, which is where the returned string stops. The encoded form carries
    // the salt and cost settings along with the hash.
    return encoded.data();
}

bool OperatorAuth::Verify(const std::string& encoded, const std::string& password) {
    if (!encoded.starts_with("$argon2id$")) return false;
    // Costs and salt are read from `encoded`, so hashes made with other settings still verify
    // after the constants change.
    return argon2id_verify(encoded.c_str(), password.data(), password.size()) == ARGON2_OK;
}

std::optional<std::pair<std::string, OperatorAuth::Session>> OperatorAuth::Login(const std::string& user, const std::string& password) {
    // The hash is checked even for a wrong name, so the answer's time tells nothing.
    const bool passwordRight = Configured() && Verify(hash_, password);
    if (!passwordRight || !Secrets::SameText(user, user_)) return std::nullopt;
    const std::string secret = Secrets::RandomToken();
    Session session{user_, Secrets::RandomToken()};
    const std::int64_t now = UnixNow();
    db_.Transact([&](SqlConnection& c) {
        // Expired rows are cleared only at a login; until then the expiry test in Find keeps them
        // from being accepted.
        c.Run("DELETE FROM operator_sessions WHERE expires < ?1", {now});
        // The expiry is fixed at 12 * 3600 = 43200 seconds from login, and Find does not extend
        // it. The CSRF token is stored as it is because Find has to return it.
        c.Run("INSERT INTO operator_sessions (id_hash, csrf, user_name, expires) VALUES (?1, ?2, ?3, ?4)",
              {Secrets::Digest(secret), session.csrf, session.user, now + kSessionHours * 3600});
    });
    return std::make_pair(secret, session);
}

std::optional<OperatorAuth::Session> OperatorAuth::Find(const std::string& sessionSecret) {
    if (sessionSecret.size() != 64) return std::nullopt;
    const auto rows = db_.ReadQuery("SELECT user_name, csrf FROM operator_sessions WHERE id_hash = ?1 AND expires >= ?2",
                                    {Secrets::Digest(sessionSecret), UnixNow()});
    if (rows.rows.empty()) return std::nullopt;
    return Session{AsText(rows.rows[0][0]), AsText(rows.rows[0][1])};
}

// An unknown or already removed secret matches no row, so logging out twice does no harm.
void OperatorAuth::Logout(const std::string& sessionSecret) {
    db_.Query("DELETE FROM operator_sessions WHERE id_hash = ?1", {Secrets::Digest(sessionSecret)});
}

}  // namespace huefall::server
