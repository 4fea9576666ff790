/*
 * Keeps two process-wide lists, the names granted and the requests made; a request feeds both and
 * Reset empties both.
 */
#include "platform/Permission.h"

#include <algorithm>

namespace huefall {
namespace {
std::vector<std::string>& Granted() {
    static std::vector<std::string> granted;
    return granted;
}
std::vector<std::string>& Asked() {
    static std::vector<std::string> asked;
    return asked;
}
}  // namespace

bool Permission::HasUserAuthorizedPermission(const std::string& name) {
    return std::find(Granted().begin(), Granted().end(), name) != Granted().end();
}

void Permission::RequestUserPermission(const std::string& name) {
    // Repeated requests are all noted, but a name is granted once: asking twice leaves two entries
    // in Asked and one in Granted.
    Asked().push_back(name);
    if (!HasUserAuthorizedPermission(name)) Granted().push_back(name);
}

const std::vector<std::string>& Permission::Requested() { return Asked(); }

void Permission::Reset() {
    Granted().clear();
    Asked().clear();
}

}  // namespace huefall
