/*
 * Keeps one process-wide country and language behind a mutex; Current returns a copy, so callers
 * read it without the lock.
 */
#include "platform/InstallPlace.h"

namespace huefall {

void InstallPlace::SetCountry(std::string country) {
    std::lock_guard lock(mutex_);
    place_.country = std::move(country);
}

void InstallPlace::SetLanguage(std::string language) {
    std::lock_guard lock(mutex_);
    place_.language = std::move(language);
}

InstallPlace::Place InstallPlace::Current() {
    std::lock_guard lock(mutex_);
    return place_;
}

}  // namespace huefall
