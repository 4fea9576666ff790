#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/HouseCreative.h"
#include "platform/PictureDecoder.h"

namespace huefall {

class ServerAccount;

// The operator's creatives for the local advertisement networks, fetched from the server with
// their pictures once a run. What arrives is checked: an entry with a wrong field, or whose
// picture does not download within its bounds or decode, is left out; with none left a slot
// shows the network's own look. Shows and clicks are counted on the server.
class HouseCreatives {
public:
    static constexpr std::size_t kMostCreatives = 50;

    explicit HouseCreatives(std::shared_ptr<ServerAccount> account);

    static HouseCreatives* Active() { return active_.get(); }
    static void Use(std::shared_ptr<HouseCreatives> creatives) { active_ = std::move(creatives); }

    // Fetches the list and the pictures on the account's thread; Load is the same, waiting.
    void Refresh();
    void Load();
    std::vector<HouseCreative> creatives() const;
    // One creative of the slot, drawn by weight; none while there are none.
    std::optional<HouseCreative> Pick(const std::string& slot);

    // Counted on the server, on a thread of its own. A click also opens the creative's address.
    void Shown(const HouseCreative& creative);
    void Clicked(const HouseCreative& creative);
    // What opens an address (the desktop's browser unless replaced).
    std::function<bool(const std::string&)> opener;
    PictureDecoder::Limits limits;

    // The slot a kind of advertisement fills.
    static std::string SlotFor(bool banner) { return banner ? "banner" : "fullscreen"; }

private:
    std::optional<HouseCreative> Checked(const nlohmann::json& entry) const;
    bool FetchPicture(HouseCreative& creative);

    static inline std::shared_ptr<HouseCreatives> active_;
    std::shared_ptr<ServerAccount> account_;
    mutable std::mutex mutex_;
    std::vector<HouseCreative> creatives_;
    std::mt19937 draws_{std::random_device{}()};
};

}  // namespace huefall
