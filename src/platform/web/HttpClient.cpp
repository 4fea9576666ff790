/*
 * Offers GET in two forms, both of which refuse an address that does not split and give a body
 * only for a 2xx status. Get hands its request to PageFetch and so needs a PageFetch work around
 * it. GetAsync starts a fetch of its own and passes a heap-held Pending through the browser's user
 * data to Answered, which fills the promise and frees it.
 */
#include "platform/HttpClient.h"

#include <cstdio>
#include <memory>
#include <string>

#include <emscripten/fetch.h>

#include "platform/HttpAddress.h"
#include "platform/web/FetchMessages.h"
#include "platform/web/PageFetch.h"

// The page's HTTP is the browser's fetch. The page has one thread and may not block it, so an
// answer comes back through GetAsync's future, set when the browser hands it over, or, for a
// Get inside a PageFetch work (a server account's), by that work's next run.
namespace huefall {
namespace {

// The limits travel with the promise because size and timeout are reported only on arrival, after
// GetAsync has returned.
struct Pending {
    std::promise<HttpClient::Result> promise;
    HttpClient::Limits limits;
};

// Serves as success and error callback alike, so the status decides the result, not which of the
// two fired.
void Answered(emscripten_fetch_t* fetch) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
    HttpClient::Result result;
    result.status = fetch->status;
    if (fetch->status < 200 || fetch->status > 299) {
        result.error = fetch->status == 0 ? NoAnswerMessage(pending->limits.seconds)
                                          : "the server answered " + std::to_string(fetch->status);
    } else if (fetch->numBytes > pending->limits.maxBytes) {
        result.error = "the answer was larger than " + std::to_string(pending->limits.maxBytes) + " bytes";
    } else {
        result.body = std::string(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    // Closing releases the fetch and its data, so status and body are copied out before this.
    emscripten_fetch_close(fetch);
    pending->promise.set_value(std::move(result));
}

}  // namespace

HttpClient::Result HttpClient::Get(const std::string& url, const Limits& limits, const std::string& authorization) {
    Result result;
    if (!HttpAddress::Split(url)) {
        result.error = "\"" + url + "\" is not an http or https address";
        return result;
    }
    PageFetch::Request request;
    request.url = url;
    request.authorization = authorization;
    request.seconds = limits.seconds;
    request.maxBytes = limits.maxBytes;
    // While the answer is under way this leaves Get by an exception; the lines below are reached
    // when the work runs again with the answer in hand.
    PageFetch::Answer answer = PageFetch::Send(request);
    result.status = answer.status;
    if (answer.status / 100 == 2) result.body = std::move(answer.body);
    else result.error = answer.error;
    return result;
}

std::future<HttpClient::Result> HttpClient::GetAsync(std::string url, Limits limits) {
    auto pending = std::make_unique<Pending>();
    pending->limits = limits;
    std::future<Result> answer = pending->promise.get_future();
    if (!HttpAddress::Split(url)) {
        // The future is already taken, so the caller finds a ready result with the error and no
        // fetch starts.
        pending->promise.set_value(Result{std::nullopt, 0, "\"" + url + "\" is not an http or https address"});
        return answer;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Clamped before the cast, since a huge double does not fit the integer: 2.5 s gives 2500 ms,
    // 1e300 gives 600000.
    attr.timeoutMSecs = static_cast<unsigned long>(std::clamp(limits.seconds, 0.0, 600.0) * 1000);
    attr.onsuccess = Answered;
    attr.onerror = Answered;
    // Ownership goes with the request from here; Answered takes it back.
    attr.userData = pending.release();
    emscripten_fetch(&attr, url.c_str());
    return answer;
}

}  // namespace huefall
