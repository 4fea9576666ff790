#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Json.h"
#include "data/store/RecordStore.h"

namespace huefall {

// The records of one save, stored in one transaction with the plain values held back for them:
// a kill leaves all of them written or none. A record whose text is what this run stored last
// under its key is left out, since pause and quit often find nothing new.
class RecordBatch {
public:
    // key -> the record's JSON as it is stored (read at start-up or written this run).
    using Stored = std::map<std::string, std::string>;

    explicit RecordBatch(Stored& stored) : stored_(stored) {}

    template <class T>
    void Add(const std::shared_ptr<T>& record, const char* key) {
        if (!record) return;
        try {
            const Json j = *record;
            std::string text = j.dump(2);
            auto it = stored_.find(key);
            if (it != stored_.end() && it->second == text) return;
            pending_.push_back({key, std::move(text)});
        } catch (const std::exception& e) {
            problems_.push_back(Sentence(key, std::string("could not write the record as JSON: ") + e.what()));
        }
    }

    // Stores what was added; returns the sentences of what failed, empty when all is stored.
    std::vector<std::string> Store();

private:
    struct Pending {
        std::string key;
        std::string text;
    };
    static std::string Sentence(const std::string& keys, const std::string& problem);

    Stored& stored_;
    std::vector<Pending> pending_;
    std::vector<std::string> problems_;
};

}  // namespace huefall
