#pragma once
#include <mutex>
#include <string>

namespace huefall {

// Where the install is and what it speaks, as the start-up learns it (the location answer's
// country, the language chosen or kept); each empty while unknown. The analytics uploads read it
// on their own thread and send it with each batch, beside the experiment arms.
class InstallPlace {
public:
    struct Place {
        std::string country, language;
    };
    InstallPlace() = delete;

    static void SetCountry(std::string country);
    static void SetLanguage(std::string language);
    static Place Current();

private:
    static inline std::mutex mutex_;
    static inline Place place_;
};

}  // namespace huefall
