#include "platform/ServerAccount.h"

// The page cannot wait on a request, so it reaches no server yet: every request goes unanswered
// and the game plays on as it does with the server away.
namespace huefall {

ServerAccount::Answer ServerAccount::Send(const std::string&, const std::string&, const std::string&, const std::string&) {
    return {};
}

}  // namespace huefall
