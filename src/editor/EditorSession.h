#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "editor/LevelDocument.h"
#include "replay/InputRecording.h"

namespace huefall {

class GameFonts;

// What the editor window keeps between its own window and the level windows of trying: the
// document, the solution recorded last, and a sentence for the status line.
class EditorSession {
public:
    explicit EditorSession(LevelDocument& document) : document_(document) {}

    // Plays the document's level in a window (recording the input when asked) on memory-only
    // preferences; a recording made becomes the pending solution.
    void Try(bool record, const GameFonts& fonts);
    // Keeps a recording as the level's solution, to be written with the next save.
    void KeepSolution(InputRecording solution) { solution_ = std::move(solution); }
    // Saves the level and the pending solution beside the catalogue; throws EditorError.
    void Save();
    const std::string& message() const { return message_; }

private:
    LevelDocument& document_;
    std::optional<InputRecording> solution_;
    std::string message_;
};

}  // namespace huefall
