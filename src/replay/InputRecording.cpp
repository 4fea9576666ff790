/*
 * Writes a recording as JSON text, saves it to disk and loads it back. Save passes the text of
 * ToJson to a replacing write. Load reads a bounded amount, gives the text to Parse and puts the
 * file's name in front of whatever Parse complains of.
 */
#include "replay/InputRecording.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "data/Json.h"
#include "engine/FileReplace.h"
#include "engine/LimitedRead.h"
#include "engine/Resources.h"
#include "replay/InputRecordingError.h"

namespace huefall {
namespace {

// TypeNamed in the parser accepts these same words, so a change here needs the same change there,
// or saved recordings stop loading.
const char* TypeName(RecordedEvent::Type type) {
    using T = RecordedEvent::Type;
    switch (type) {
        case T::Down: return "down";
        case T::Move: return "move";
        case T::Up: return "up";
        case T::Cancel: return "cancel";
        case T::KeyDown: return "keydown";
        case T::KeyUp: return "keyup";
        case T::Text: return "text";
        case T::Wheel: return "wheel";
    }
    return "move";
}

// Writes just the fields the event's type uses; a cancel carries its frame and type alone.
Json EventJson(const RecordedEvent& e) {
    Json j = {{"frame", e.frame}, {"type", TypeName(e.type)}};
    if (e.IsPointer()) {
        j["x"] = FloatJson(e.x);
        j["y"] = FloatJson(e.y);
        j["space"] = e.space == RecordedEvent::Space::World ? "world" : "screen";
        // Left out when false, which is what the parser takes a missing "ui" to mean.
        if (e.ui) j["ui"] = true;
    } else if (e.type == RecordedEvent::Type::KeyDown || e.type == RecordedEvent::Type::KeyUp) {
        j["key"] = e.text;
    } else if (e.type == RecordedEvent::Type::Wheel) {
        j["x"] = FloatJson(e.x);
        j["y"] = FloatJson(e.y);
    } else if (e.type == RecordedEvent::Type::Text) {
        j["text"] = e.text;
    }
    return j;
}

}  // namespace

std::string InputRecording::ToJson() const {
    Json head = {{"format", kFormat}, {"version", version}, {"seed", seed}};
    if (level) head["level"] = level->ToString();
    head["frameSeconds"] = kFrameSeconds;
    // One event a line: a solution recorded again gives a small diff, and people can read it.
    std::string out = head.dump();
    // Drops the closing brace of the head so that the events list lands inside the same object;
    // the brace is put back after the list.
    out.pop_back();
    out += ",\"events\":[";
    for (size_t i = 0; i < events.size(); ++i) out += (i ? ",\n  " : "\n  ") + EventJson(events[i]).dump();
    // With no events the list closes at once as "events":[]}, otherwise its bracket starts a new
    // line.
    out += events.empty() ? "]}\n" : "\n]}\n";
    return out;
}

// A full disk must not cost the recording that is already there.
void InputRecording::Save(const std::filesystem::path& file) const {
    if (auto problem = engine::FileReplace::Write(file, ToJson())) {
        throw InputRecordingError("Cannot write the recording " + file.string() + ": " + *problem +
                                  "; any earlier recording there is kept.");
    }
}

// Episode 0, level 3 gives 0-3.json; the colon of the E:L form is not allowed in Windows file
// names.
std::filesystem::path InputRecording::SolutionFile(LevelId level) {
    return engine::Resources::AssetsDir() / "solutions" /
           (std::to_string(level.episode) + "-" + std::to_string(level.level) + ".json");
}

InputRecording InputRecording::Load(const std::filesystem::path& file) {
    using Problem = engine::LimitedRead::Problem;
    const engine::LimitedRead read = engine::LimitedRead::From(file, kLargestFile);
    const std::string name = file.string();
    switch (read.problem) {
        case Problem::None: break;
        case Problem::Folder: throw InputRecordingError(name + " is a folder, not a recording file.");
        case Problem::TooLarge:
            // The shift turns bytes into MB: 8 << 20 is 8388608 bytes, shown as 8.
            throw InputRecordingError("The recording " + name + " is larger than " + std::to_string(kLargestFile >> 20) +
                                      " MB, far larger than a recording can be; it is not read.");
        case Problem::CannotOpen:
        case Problem::ReadFailed: throw InputRecordingError("Cannot read the recording " + name + ": " + read.reason + ".");
    }
    try {
        return Parse(read.text);
    } catch (const InputRecordingError& e) {
        throw InputRecordingError(name + ": " + e.what());
    }
}

}  // namespace huefall
