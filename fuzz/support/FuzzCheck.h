#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace huefall::fuzz {

// A broken invariant. The targets never catch it: libFuzzer reports it as a crash, the fixture
// replay as a failed test with this message.
class FuzzFinding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void Check(bool holds, const std::string& what) {
    if (!holds) throw FuzzFinding(what);
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace huefall::fuzz
