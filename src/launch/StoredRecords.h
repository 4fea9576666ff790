#pragma once
#include <string>

#include "data/DataLoadSaveManager.h"

namespace huefall {

// A record the way start-up reads it: the stored copy in the preferences, else the packed
// default. When a stored copy exists but cannot be read, the packed one comes back with a note
// of why in its error; so it does when the preferences themselves cannot be read.
class StoredRecords {
public:
    template <class T>
    static LoadResult<T> Load(const std::string& storedKey, const std::string& packedName) {
        DataLoadSaveManager<T> manager;
        LoadResult<T> stored = manager.Load(storedKey);
        if (stored.record) return stored;
        LoadResult<T> packed = manager.Load(packedName);
        if (stored.status == LoadStatus::Damaged || stored.status == LoadStatus::StoreError) {
            packed.error = "the stored " + storedKey + " could not be read (" + stored.error + ")";
        }
        return packed;
    }
};

}  // namespace huefall
