/*
 * Ties an operator's session to a cookie that carries its secret and to a CSRF token that the
 * client sends in a header. Login sets the cookie and returns the token, Require turns the cookie
 * of a later request back into a session, and Logout passes through Require before it ends the
 * session. The sessions themselves are looked up in core.operatorAuth.
 */
#include "OperatorSession.h"

#include <nlohmann/json.hpp>

#include "ApiError.h"
#include "HttpHelpers.h"
#include "JsonBody.h"
#include "Secrets.h"
#include "ServerCore.h"

namespace huefall::server {
namespace {
// Login and Logout share this line because a browser replaces a cookie only when name and path
// match. Secure depends on the settings, since browsers hold such cookies back from plain HTTP.
std::string CookieLine(ServerCore& core, const std::string& value, int maxAge) {
    return std::string(OperatorSession::kCookie) + "=" + value + "; Path=/v1/operator; HttpOnly; SameSite=Strict; Max-Age=" +
           std::to_string(maxAge) + (core.settings.secureCookies ? "; Secure" : "");
}
// A browser names the page a request comes from: a changing request from another site's page
// is refused even before its token is looked at. Programs that send no Origin pass on to the token.
void SameOrigin(const httplib::Request& request) {
    const std::string site = request.get_header_value("Sec-Fetch-Site");
    const bool crossSite = site == "cross-site" || site == "same-site";
    const std::string origin = request.get_header_value("Origin");
    const std::string host = request.get_header_value("Host");
    // Both values include a non-default port, so a page on port 3000 is foreign to a server on
    // port 8080. Either scheme is accepted for the same host.
    const bool foreign = !origin.empty() && origin != "http://" + host && origin != "https://" + host;
    if (crossSite || foreign) throw ApiError(403, "bad_origin", "Send changes from the dashboard's own pages.");
}
}  // namespace

OperatorAuth::Session OperatorSession::Require(ServerCore& core, const httplib::Request& request) {
    if (request.method != "GET" && request.method != "HEAD") SameOrigin(request);
    const auto secret = Http::Cookie(request, kCookie);
    const auto session = secret ? core.operatorAuth.Find(*secret) : std::nullopt;
    if (!session) throw ApiError(401, "not_signed_in", "Sign in as the operator first.");
    if (request.method != "GET" && !Secrets::SameText(request.get_header_value("X-CSRF-Token"), session->csrf))
        throw ApiError(403, "bad_csrf", "Send the session's CSRF token in the X-CSRF-Token header.");
    return *session;
}

void OperatorSession::Login(ServerCore& core, const httplib::Request& request, httplib::Response& response) {
    if (!core.operatorAuth.Configured())
        throw ApiError(503, "no_operator", "No operator password is set; put an Argon2id hash in operatorPasswordHash.");
    SameOrigin(request);
    // Counted before the password is checked, so failed attempts use up the address's allowance
    // too.
    Http::Limit(core.operatorLogins, request.remote_addr);
    const auto body = JsonBody::Parse(request.body, core.settings.maxJsonDepth);
    const std::string user = JsonBody::Text(body, "user", 64);
    const std::string password = JsonBody::Text(body, "password", 256);
    const auto signedIn = core.operatorAuth.Login(user, password);
    if (!signedIn) throw ApiError(401, "bad_login", "The name or the password is wrong.");
    response.set_header("Set-Cookie", CookieLine(core, signedIn->first, OperatorAuth::kSessionHours * 3600));
    Http::Reply(response, {{"user", signedIn->second.user}, {"csrf", signedIn->second.csrf}});
}

void OperatorSession::Logout(ServerCore& core, const httplib::Request& request, httplib::Response& response) {
    Require(core, request);
    // Require has already found this cookie, so the optional holds a value.
    core.operatorAuth.Logout(*Http::Cookie(request, kCookie));
    // A Max-Age of 0 makes the browser drop the cookie at once.
    response.set_header("Set-Cookie", CookieLine(core, "", 0));
    Http::Reply(response, {{"signedOut", true}});
}

}  // namespace huefall::server
