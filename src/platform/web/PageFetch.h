#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace huefall {

// The page's requests through the browser's fetch, for code written as if it could wait for
// an answer (the host's, which waits on a thread). Run(work) runs `work`; a Request() inside it
// returns the answer that has arrived for that very request, or starts the fetch and ends the
// run there; when the answer arrives, `work` runs again from its start and finds it waiting.
// So a work must be repeatable up to its last request, as a retried request is. Identical
// requests under way at once go out once and every work waiting for one gets its answer.
class PageFetch {
public:
    struct Request {
        std::string method = "GET";
        std::string url;
        std::string body;           // sent as application/json when not empty
        std::string authorization;  // the Authorization header; empty: none
        double seconds = 5;
        std::size_t maxBytes = 64 * 1024;
    };
    struct Answer {
        int status = 0;      // 0: none arrived
        std::string body;    // of any status, within maxBytes
        std::string error;   // one line when the status is not 2xx
    };

    static void Run(std::function<void()> work);
    // Inside Run only; elsewhere it answers nothing at once.
    static Answer Send(const Request& request);
    // Requests on their way.
    static std::size_t UnderWay();
};

}  // namespace huefall
