/*
 * Makes one blocking HTTP request and reports it as an Answer, whose status stays 0 both for an
 * address that does not split and for a request that got no response.
 */
#include "platform/ServerAccount.h"

#include <httplib.h>

#include "platform/HttpAddress.h"

namespace huefall {

ServerAccount::Answer ServerAccount::Send(const std::string& method, const std::string& path, const std::string& body,
                                          const std::string& authorization) {
    const auto address = HttpAddress::Split(url_ + path);
    if (!address) return {};
    httplib::Client client(address->origin);
    // Microseconds keep the fraction: 2.5 s becomes 2500000, where whole seconds would cut it to
    // 2.
    const auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds_));
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    client.set_follow_location(false);
    httplib::Headers headers;
    if (!authorization.empty()) headers.emplace("Authorization", authorization);
    const auto result = method == "POST" ? client.Post(address->path, headers, body, "application/json") : client.Get(address->path, headers);
    if (!result) return {};
    // With exceptions off, a body that is not JSON parses to a discarded value, turned into null
    // below while the status is kept.
    Answer answer{result->status, nlohmann::json::parse(result->body, nullptr, false)};
    if (answer.body.is_discarded()) answer.body = nullptr;
    return answer;
}

}  // namespace huefall
