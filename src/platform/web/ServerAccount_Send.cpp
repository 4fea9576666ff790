#include "platform/ServerAccount.h"

#include "platform/HttpAddress.h"
#include "platform/web/PageFetch.h"

// The page's requests go through the browser's fetch; the work asking is run again when the
// answer is in (web/PageFetch.h), so the account's own logic is the host's.
namespace huefall {

ServerAccount::Answer ServerAccount::Send(const std::string& method, const std::string& path, const std::string& body,
                                          const std::string& authorization) {
    if (!HttpAddress::Split(url_ + path)) return {};
    PageFetch::Request request;
    request.method = method;
    request.url = url_ + path;
    request.body = body;
    request.authorization = authorization;
    request.seconds = seconds_;
    const PageFetch::Answer answer = PageFetch::Send(request);
    if (answer.status == 0) return {};
    Answer out{answer.status, nlohmann::json::parse(answer.body, nullptr, false)};
    if (out.body.is_discarded()) out.body = nullptr;
    return out;
}

}  // namespace huefall
