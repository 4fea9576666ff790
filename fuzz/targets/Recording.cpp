// A recording file (--replay, the recorded solutions): read, written, read again.
#include "../support/FuzzCheck.h"
#include "../support/FuzzTargets.h"
#include "replay/InputRecording.h"
#include "replay/InputRecordingError.h"

using huefall::InputRecording;
using huefall::InputRecordingError;
using huefall::fuzz::Check;

int FuzzRecording(const std::uint8_t* data, std::size_t size) {
    InputRecording recording;
    try {
        recording = InputRecording::Parse(huefall::fuzz::AsText(data, size));
    } catch (const InputRecordingError& e) {
        // A refusal is a normal outcome, but its message must be a sentence. Emptiness is tested
        // first because back() on an empty view is undefined.
        const std::string_view sentence = e.what();
        Check(!sentence.empty() && sentence.back() == '.',
              "A recording error is not a sentence: " + std::string(sentence));
        return 0;
    }
    const std::string written = recording.ToJson();
    InputRecording again;
    // The same exception that ends the run quietly above is a finding here, since this text came
    // from ToJson. It is rethrown as FuzzFinding with the written text, so the report shows what
    // was refused.
    try {
        again = InputRecording::Parse(written);
    } catch (const InputRecordingError& e) {
        throw huefall::fuzz::FuzzFinding("A recording as written does not read back (" + std::string(e.what()) +
                                         "):\n" + written);
    }
    Check(again == recording, "A recording changes when written and read back:\n" + written);
    return 0;
}
