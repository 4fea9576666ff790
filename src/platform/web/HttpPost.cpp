#include "platform/HttpPost.h"

#include "platform/HttpAddress.h"

// The page has no thread to wait on a post from, so nothing posts there: an HttpPost made in
// the page is never Valid(), and its event sink keeps the events instead (web/EventSink.cpp).
namespace httplib {
class Client {};  // the host's HTTP client has no place in the page
}  // namespace httplib

namespace huefall {

HttpPost::HttpPost(const std::string& url, double) : url_(url) {}

HttpPost::~HttpPost() = default;

HttpPost::Result HttpPost::Send(const std::string&, const std::string&, const std::string&) {
    return {false, 0, "the page does not post to " + url_};
}

void HttpPost::Cancel() {}

}  // namespace huefall
