#pragma once
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace huefall {

// A record of each window frame for players and developers who want to know where the time goes:
// with HUEFALL_FRAME_TIMES=FILE set, every frame adds a line to FILE with the interval since the
// frame before and the CPU time of its parts, in milliseconds:
//   interval_ms,engine_ms,draw_ms,present_ms
// draw_ms is the building of the frame's draw calls; a renderer that draws when the frame is shown
// does the drawing itself inside present_ms.
class FrameTimeLog {
public:
    // The log the environment asks for; none when HUEFALL_FRAME_TIMES is unset or empty. A file
    // that cannot be written is said once on standard error and nothing is logged.
    static std::optional<FrameTimeLog> FromEnvironment();

    explicit FrameTimeLog(const std::string& file);
    bool open() const { return out_.is_open(); }
    void Add(double intervalMs, double engineMs, double drawMs, double presentMs);

private:
    std::ofstream out_;
};

}  // namespace huefall
