/*
 * Rejects a name for its length or first character, then for any character outside a fixed ASCII
 * set.
 */
#include "KeyNames.h"

namespace huefall::records {

bool KeyNames::IsPlainKeyName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    for (char c : name) {
        // Written as ranges because isalnum depends on the locale; the bytes of an accented letter
        // fail here under every locale.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace huefall::records
