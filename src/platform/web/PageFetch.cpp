/*
 * Lets code written for blocking requests run on the page by running it again. Attempt makes a
 * work `current` and runs it; Send either returns an answer that work already holds, or puts the
 * work on a flight and throws AnswerLater, which Attempt catches. Answered stores the answer in
 * each waiting work and attempts it anew. A work that asks for A and then B thus runs three times,
 * yet each request goes out once.
 */
#include "platform/web/PageFetch.h"

#include "platform/web/FetchMessages.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include <emscripten/fetch.h>

namespace huefall {
namespace {

// Owned by the flights it waits on, so it is freed once a run ends with nothing pending.
struct Work {
    std::function<void()> body;
    std::map<std::string, PageFetch::Answer> answers;  // arrived so far
};

// Holds the body and headers the browser request points into, so they must live until Answered.
struct InFlight {
    std::string key;
    std::vector<std::shared_ptr<Work>> waiting;
    std::vector<std::string> headers;
    std::vector<const char*> headerPointers;
    std::string body;
    std::size_t maxBytes = 0;
    double seconds = 0;
};

struct AnswerLater {};  // ends a run that waits for an answer

std::shared_ptr<Work> current;
std::map<std::string, InFlight*> inFlight;

void Attempt(const std::shared_ptr<Work>& work) {
    // The outer work is put back afterwards, so one that calls Run inside itself can still Send.
    std::shared_ptr<Work> outer = std::exchange(current, work);
    try {
        work->body();
    } catch (const AnswerLater&) {
    }
    current = std::move(outer);
}

void Answered(emscripten_fetch_t* fetch) {
    std::unique_ptr<InFlight> flight(static_cast<InFlight*>(fetch->userData));
    PageFetch::Answer answer;
    answer.status = fetch->status;
    // An oversized answer counts as none: 70000 bytes against a limit of 65536 give status 0, even
    // if the server said 200.
    if (fetch->numBytes > flight->maxBytes) {
        answer.status = 0;
        answer.error = "the answer was larger than " + std::to_string(flight->maxBytes) + " bytes";
    } else {
        answer.body.assign(fetch->data ? fetch->data : "", static_cast<std::size_t>(fetch->numBytes));
        if (fetch->status == 0) answer.error = NoAnswerMessage(flight->seconds);
        else if (fetch->status / 100 != 2) answer.error = "the server answered " + std::to_string(fetch->status);
    }
    emscripten_fetch_close(fetch);
    // Removed before the works run, so the same request from a new work starts a fresh fetch
    // instead of joining a list being walked.
    inFlight.erase(flight->key);
    for (const std::shared_ptr<Work>& work : flight->waiting) {
        work->answers[flight->key] = answer;
        Attempt(work);
    }
}

void Start(const PageFetch::Request& request, const std::string& key) {
    auto flight = std::make_unique<InFlight>();
    flight->key = key;
    flight->body = request.body;
    flight->maxBytes = request.maxBytes;
    flight->seconds = request.seconds;
    if (!request.body.empty()) flight->headers.insert(flight->headers.end(), {"Content-Type", "application/json"});
    if (!request.authorization.empty()) flight->headers.insert(flight->headers.end(), {"Authorization", request.authorization});
    // Pointers are taken after the last insert, because a growing vector moves its strings; the
    // null after them ends the list.
    for (const std::string& header : flight->headers) flight->headerPointers.push_back(header.c_str());
    flight->headerPointers.push_back(nullptr);
    flight->waiting.push_back(current);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "%s", request.method.c_str());
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // A timeout of 0 becomes 100 ms and 1e300 becomes 600000 ms.
    attr.timeoutMSecs = static_cast<unsigned long>(std::clamp(request.seconds, 0.1, 600.0) * 1000);
    attr.requestHeaders = flight->headerPointers.data();
    if (!flight->body.empty()) {
        attr.requestData = flight->body.data();
        attr.requestDataSize = flight->body.size();
    }
    attr.onsuccess = Answered;
    attr.onerror = Answered;
    // The map only borrows the flight; Answered erases the entry and frees it.
    inFlight[key] = flight.get();
    attr.userData = flight.release();
    emscripten_fetch(&attr, request.url.c_str());
}

}  // namespace

void PageFetch::Run(std::function<void()> work) {
    auto started = std::make_shared<Work>();
    started->body = std::move(work);
    Attempt(started);
}

PageFetch::Answer PageFetch::Send(const Request& request) {
    if (!current) return {0, "", "the page cannot wait for an answer here"};
    // An identical request repeated within one work gets its first answer again, failures
    // included; a changed token makes a new key and a new fetch.
    const std::string key = request.method + ' ' + request.url + '\n' + request.authorization + '\n' + request.body;
    // Kept for the work's later runs, which ask again on their way to a later request.
    if (auto found = current->answers.find(key); found != current->answers.end()) return found->second;
    if (auto flying = inFlight.find(key); flying != inFlight.end()) {
        auto& waiting = flying->second->waiting;
        if (std::find(waiting.begin(), waiting.end(), current) == waiting.end()) waiting.push_back(current);
    } else {
        Start(request, key);
    }
    // Unwinds the work to Attempt; a catch-all inside a work would swallow this and carry on
    // without an answer.
    throw AnswerLater{};
}

std::size_t PageFetch::UnderWay() { return inFlight.size(); }

}  // namespace huefall
