/*
 * Keeps shared pictures by name in one table, where a single mutex guards both the table and its
 * change count.
 */
#include "engine/RuntimePictures.h"

namespace engine {

void RuntimePictures::Put(const std::string& name, std::shared_ptr<const Picture> picture) {
    std::lock_guard lock(mutex_);
    pictures_[name] = std::move(picture);
    ++version_;
}

void RuntimePictures::Remove(const std::string& name) {
    std::lock_guard lock(mutex_);
    // Removing an absent name leaves the version alone, so a renderer does not rebuild for
    // nothing.
    if (pictures_.erase(name)) ++version_;
}

std::shared_ptr<const RuntimePictures::Picture> RuntimePictures::Get(const std::string& name) {
    std::lock_guard lock(mutex_);
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : found->second;
}

std::uint64_t RuntimePictures::Version() {
    std::lock_guard lock(mutex_);
    return version_;
}

}  // namespace engine
