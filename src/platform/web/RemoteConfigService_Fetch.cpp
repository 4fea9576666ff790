/*
 * Hands the job the configuration text or an error, at once for a packed file and through a
 * PageFetch work for a web address.
 */
#include "platform/RemoteConfigService.h"

#include "platform/web/PageFetch.h"

// The page fetches through the browser; a file source is one of the packed data.
namespace huefall {

void RemoteConfigService::StartFetch(const std::string& source, Limits limits) {
    std::shared_ptr<Job> job = job_;
    if (!IsWebAddress(source)) {
        std::string error;
        auto body = ReadFile(source, limits, error);
        job->Take(std::move(body), std::move(error));
        return;
    }
    // Captures copies and not `this`, since the work runs again after StartFetch has returned.
    PageFetch::Run([job, source, limits, authorization = authorization_] {
        PageFetch::Request request;
        request.url = source;
        // Asked afresh on each run; a request it sends itself ends the run here, and the next run
        // gets past it with the stored answer.
        request.authorization = authorization ? authorization() : "";
        request.seconds = limits.seconds;
        request.maxBytes = limits.maxBytes;
        const PageFetch::Answer answer = PageFetch::Send(request);
        if (answer.status / 100 == 2) job->Take(answer.body, "");
        else job->Take(std::nullopt, answer.error);
    });
}

}  // namespace huefall
