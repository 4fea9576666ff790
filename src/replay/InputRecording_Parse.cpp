// Reading a recording: every way a file can be wrong gets its own sentence.
#include <cmath>
#include <limits>

#include "data/Json.h"
#include "engine/JsonNesting.h"
#include "replay/InputRecording.h"
#include "replay/InputRecordingError.h"

namespace huefall {
namespace {

using Type = RecordedEvent::Type;

// Because this never returns, callers can test a value and go on to use it without an else branch.
[[noreturn]] void Fail(const std::string& sentence) { throw InputRecordingError(sentence); }

// A value as a message may show it: short texts and numbers as written, long texts clipped,
// objects and lists by kind only (a file may hold them nested thousands deep).
std::string Shown(const Json& value) {
    constexpr size_t kLongest = 40;
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    if (!value.is_string()) return value.dump();
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() <= kLongest) return value.dump();
    // The text is longer than 40 bytes here, so text[40] exists. Bytes of the form 10xxxxxx
    // continue a UTF-8 character: when a two-byte character fills bytes 39 and 40, the cut steps
    // back to 39 and leaves that character out whole.
    size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    std::string shown = Json(text.substr(0, cut)).dump(-1, ' ', false, Json::error_handler_t::replace);
    // dump has already added the quotes, so the dots go in just before the closing one.
    return shown.insert(shown.size() - 1, "...");
}

// A format written as 1.0 is refused as well, since the library holds it as a floating-point
// number.
void ReadFormat(const Json& root) {
    const auto it = root.find("format");
    if (it == root.end() || !it->is_number_integer()) Fail("The recording has no whole-number \"format\".");
    if (*it != InputRecording::kFormat) {
        Fail("The recording is in format " + it->dump() + "; this build reads format " +
             std::to_string(InputRecording::kFormat) + ".");
    }
}

std::uint32_t ReadSeed(const Json& root) {
    const auto it = root.find("seed");
    // An integer past the signed 64-bit range compares as negative and fails the lower bound;
    // 4294967296 fails the upper one.
    const bool ok = it != root.end() && it->is_number_integer() && *it >= 0 &&
                    *it <= std::numeric_limits<std::uint32_t>::max();
    if (!ok) Fail("The recording's \"seed\" must be a whole number from 0 to 4294967295.");
    return it->get<std::uint32_t>();
}

std::optional<LevelId> ReadLevel(const Json& root) {
    const auto it = root.find("level");
    // A missing level and a null one both mean that none is given, while a wrong type or malformed
    // text is an error.
    if (it == root.end() || it->is_null()) return std::nullopt;
    std::optional<LevelId> level = it->is_string() ? LevelId::Parse(it->get<std::string>()) : std::nullopt;
    if (!level) Fail("The recording's \"level\" must be written E:L, like \"0:3\", not " + Shown(*it) + ".");
    return level;
}

void ReadFrameSeconds(const Json& root) {
    const auto it = root.find("frameSeconds");
    if (it == root.end()) return;
    // The tolerance lets a rounded 0.0166666667 through (off by about 3e-11) but not 0.0166667
    // (off by about 3e-8). The type is tested first because get<double> throws on a text.
    if (!it->is_number() || std::abs(it->get<double>() - InputRecording::kFrameSeconds) > 1e-9) {
        Fail("The recording's \"frameSeconds\" is " + Shown(*it) +
             "; only recordings of 1/60 s frames (0.016666666666666666) replay exactly.");
    }
}

// The match is exact, capitals included. An unknown name gives nullopt, so that ReadEvent can
// report it with the event's number.
std::optional<Type> TypeNamed(const std::string& name) {
    static const std::pair<const char*, Type> kTypes[] = {{"down", Type::Down},       {"move", Type::Move},
                                                           {"up", Type::Up},           {"cancel", Type::Cancel},
                                                           {"keydown", Type::KeyDown}, {"keyup", Type::KeyUp},
                                                           {"text", Type::Text},       {"wheel", Type::Wheel}};
    for (const auto& [n, t] : kTypes) {
        if (name == n) return t;
    }
    return std::nullopt;
}

float Coordinate(const Json& e, const char* name, const std::string& which) {
    const auto it = e.find(name);
    const bool number = it != e.end() && it->is_number();
    const float value = number ? static_cast<float>(it->get<double>()) : 0.0f;
    // Finiteness is tested on the narrowed value, since a number such as 1e39 is finite as a
    // double yet too large for a float.
    if (!number || !std::isfinite(value)) Fail(which + " needs numbers for \"x\" and \"y\".");
    return value;
}

void ReadPointer(const Json& e, RecordedEvent& out, const std::string& which) {
    out.x = Coordinate(e, "x", which);
    out.y = Coordinate(e, "y", which);
    if (const auto ui = e.find("ui"); ui != e.end()) {
        if (!ui->is_boolean()) Fail(which + " has \"ui\": " + Shown(*ui) + "; it is true or false.");
        // On a move or a release "ui" must still be a boolean but is then ignored; the mark is
        // kept for a press alone. out.type therefore has to be set before this method is called.
        out.ui = out.type == Type::Down && ui->get<bool>();
    }
    const auto space = e.find("space");
    // A new event starts in world space, so a missing "space" needs no assignment.
    if (space == e.end() || *space == "world") return;
    if (*space != "screen") Fail(which + " has the space " + Shown(*space) + "; use \"world\" or \"screen\".");
    out.space = RecordedEvent::Space::Screen;
}

void ReadText(const Json& e, const char* name, RecordedEvent& out, const std::string& which) {
    const auto it = e.find(name);
    if (it == e.end() || !it->is_string()) Fail(which + " needs its text in \"" + name + "\".");
    out.text = it->get<std::string>();
}

// Checks go from the object to its frame, its type and then the fields of that type, and the first
// one that fails is the one reported. Messages count events from 1, while index counts from 0.
RecordedEvent ReadEvent(const Json& e, size_t index, std::int64_t previousFrame) {
    const std::string which = "Event " + std::to_string(index + 1) + " of the recording";
    if (!e.is_object()) Fail(which + " is not a JSON object.");
    RecordedEvent out;
    const auto frame = e.find("frame");
    // Compared by its own sign: the JSON library compares a huge unsigned number as a negative one.
    const bool positive = frame != e.end() && frame->is_number_integer() &&
                          (frame->is_number_unsigned() ? frame->get<std::uint64_t>() >= 1 : frame->get<std::int64_t>() >= 1);
    if (!positive) {
        Fail(which + " needs a whole-number \"frame\" from 1 on.");
    }
    // The frame is known to be at least 1 here, so reading it as unsigned loses nothing, and a
    // value beyond the signed range is stopped before the signed read below.
    if (frame->get<std::uint64_t>() > static_cast<std::uint64_t>(InputRecording::kLastFrame)) {
        Fail(which + " is at frame " + frame->dump() + ", past the last frame a recording can reach (" +
             std::to_string(InputRecording::kLastFrame) + ").");
    }
    out.frame = frame->get<std::int64_t>();
    // After an event at frame 12, frames 12 and 13 pass and 11 is refused.
    if (out.frame < previousFrame) {
        Fail(which + " is at frame " + std::to_string(out.frame) + ", before frame " + std::to_string(previousFrame) +
             " of the event before it: frames must not go back.");
    }
    const auto type = e.find("type");
    const std::optional<Type> t = type != e.end() && type->is_string() ? TypeNamed(type->get<std::string>()) : std::nullopt;
    if (!t) {
        Fail(which + " has the type " + (type == e.end() ? std::string("(none)") : Shown(*type)) +
             "; the types are down, move, up, cancel, keydown, keyup, text and wheel.");
    }
    // Stored before the fields are read because IsPointer and ReadPointer look at it. A cancel
    // matches none of the branches below, so extra fields on it are ignored.
    out.type = *t;
    if (out.IsPointer()) ReadPointer(e, out, which);
    if (out.type == Type::KeyDown || out.type == Type::KeyUp) ReadText(e, "key", out, which);
    if (out.type == Type::Text) ReadText(e, "text", out, which);
    if (out.type == Type::Wheel) out.x = Coordinate(e, "x", which), out.y = Coordinate(e, "y", which);
    return out;
}

// Gives the library's exceptions sentences of their own. parse_error and out_of_range derive from
// Json::exception, so they must be caught ahead of it, or the general sentence would replace
// theirs.
Json ParseRoot(std::string_view text) {
    try {
        return engine::ParseJsonNestedAtMost<Json>(text, InputRecording::kDeepestNesting);
    } catch (const Json::parse_error& e) {
        Fail("The recording is not JSON (the error is at byte " + std::to_string(e.byte) + ").");
    } catch (const Json::out_of_range&) {
        Fail("The recording holds a number too large to read; its numbers are frames, seeds and coordinates.");
    } catch (const Json::exception&) {
        Fail("The recording cannot be read as JSON.");
    } catch (const engine::JsonTooDeep&) {
        Fail("The recording nests lists or objects more than " + std::to_string(InputRecording::kDeepestNesting) +
             " deep; a recording nests three deep.");
    }
}

}  // namespace

// The format is checked ahead of the other fields, so a file in another format is told so instead
// of being blamed for a field. One bad event refuses the whole recording, since Fail throws before
// anything is returned.
InputRecording InputRecording::Parse(std::string_view text) {
    const Json root = ParseRoot(text);
    if (!root.is_object()) Fail("The recording must be a JSON object.");
    ReadFormat(root);
    InputRecording recording;
    recording.seed = ReadSeed(root);
    recording.level = ReadLevel(root);
    ReadFrameSeconds(root);
    // Anything but a text is ignored here and leaves the version empty; unlike the seed or the
    // level, it cannot fail the recording.
    if (auto v = root.find("version"); v != root.end() && v->is_string()) recording.version = v->get<std::string>();
    const auto events = root.find("events");
    if (events == root.end() || !events->is_array()) Fail("The recording has no \"events\" list.");
    // Starting at 1 lets the first event sit on frame 1, the lowest allowed.
    std::int64_t previous = 1;
    for (size_t i = 0; i < events->size(); ++i) {
        recording.events.push_back(ReadEvent((*events)[i], i, previous));
        previous = recording.events.back().frame;
    }
    return recording;
}

}  // namespace huefall
