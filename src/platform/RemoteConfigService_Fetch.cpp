#include <thread>

#include "platform/HttpClient.h"
#include "platform/RemoteConfigService.h"

namespace huefall {

// On a thread of its own, so the frame loop never waits for the network or the disk.
void RemoteConfigService::StartFetch(const std::string& source, Limits limits) {
    std::thread([job = job_, source, limits, authorization = authorization_] {
        std::string error;
        std::optional<std::string> body;
        if (IsWebAddress(source)) {
            const std::string header = authorization ? authorization() : "";
            HttpClient::Result result = HttpClient::Get(source, {limits.seconds, limits.maxBytes}, header);
            body = std::move(result.body);
            if (!body) error = result.error;
        } else {
            body = ReadFile(source, limits, error);
        }
        job->Take(std::move(body), std::move(error));
    }).detach();
}

}  // namespace huefall
