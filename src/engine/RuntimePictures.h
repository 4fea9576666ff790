#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Pictures made while the game runs (downloaded, decoded), by name, for a renderer to draw like
// the art folder's: an image or sprite naming one shows it. Any thread may put or take them.
class RuntimePictures {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows from the top, not premultiplied
    };

    static void Put(const std::string& name, std::shared_ptr<const Picture> picture);
    static void Remove(const std::string& name);
    static std::shared_ptr<const Picture> Get(const std::string& name);
    // Rises with every change, so a renderer knows when what it made from them is stale.
    static std::uint64_t Version();

private:
    static inline std::mutex mutex_;
    static inline std::map<std::string, std::shared_ptr<const Picture>> pictures_;
    static inline std::uint64_t version_ = 0;
};

}  // namespace engine
