/*
 * Writes the records gathered by Add in one call, then logs and returns what failed. Conversion
 * problems noted by Add and a failed write leave together, and the batch is empty afterwards.
 */
#include "flow/RecordBatch.h"

#include "engine/Debug.h"

namespace huefall {

std::string RecordBatch::Sentence(const std::string& keys, const std::string& problem) {
    return "Your progress could not be saved (" + keys + ": " + problem + ").";
}

std::vector<std::string> RecordBatch::Store() {
    std::vector<std::string> problems = std::move(problems_);
    problems_.clear();
    std::vector<RecordWrite> writes;
    std::string keys;
    for (const Pending& p : pending_) {
        writes.push_back({p.key, p.text});
        keys += (keys.empty() ? "" : ", ") + p.key;
    }
    // Nothing new still sends what plain values are held, in a transaction of their own.
    if (auto problem = RecordStore::WriteAll(writes, {})) {
        problems.push_back(Sentence(keys.empty() ? "plain values" : keys, *problem));
    } else {
        // Updated only after a successful write, so Add does not mistake a failed record for a
        // stored one.
        for (Pending& p : pending_) stored_[p.key] = std::move(p.text);
    }
    pending_.clear();
    for (const std::string& problem : problems) engine::Debug::LogError(problem);
    return problems;
}

}  // namespace huefall
