#pragma once
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "data/Json.h"
#include "data/RecordCheck.h"
#include "data/RecordJson.h"
#include "data/store/LoadStatus.h"
#include "data/store/RecordSource.h"
#include "data/store/RecordStore.h"

namespace huefall {

// A loaded record, or why there is none: absent, damaged (moved aside by QuarantineDamaged), or
// preferences that cannot be read at all.
template <typename T>
struct LoadResult {
    std::shared_ptr<T> record;
    RecordSource source = RecordSource::None;
    std::string error;  // one line; empty when record is set
    LoadStatus status = LoadStatus::Absent;
    std::string text;  // the JSON the record was read from; empty when there is no record
};

// Loads and saves one kind of record as encrypted JSON in the preferences, falling back to the packed
// resource of the same name. Holds no state: create one where it is needed.
template <typename T>
class DataLoadSaveManager {
public:
    // The stored record under filePath, else the packed default of that name, else null. Any error
    // gives null; Load tells why.
    std::shared_ptr<T> LoadJsonGameDataObject(const std::string& filePath) const { return Load(filePath).record; }

    // Encrypts and stores the record under path and flushes at once. A failure leaves the stored
    // value as it was; Save tells why.
    void SaveJsonGameDataObject(const T& gameData, const std::string& path) const { (void)Save(gameData, path); }

    LoadResult<T> Load(const std::string& filePath) const { return FromText(RecordStore::Read(filePath)); }

    // Nothing when stored; otherwise the one-line reason.
    std::optional<std::string> Save(const T& gameData, const std::string& path) const {
        std::string text;
        try {
            Json j = gameData;
            text = j.dump(2);
        } catch (const std::exception& e) {
            return std::string("could not write the record as JSON: ") + e.what();
        }
        return RecordStore::Write(path, text);
    }

    // The stored record under key, loaded, when it loads as T. When the preferences hold a value
    // under key that does not (status Damaged), it is moved to "<key>.damaged.<timestamp>" so that a
    // later save cannot overwrite it unnoticed, and movedTo names it. An absent record gives
    // neither, and so does everything when the preferences cannot be read (StoreError: the file is
    // what needs moving aside).
    struct Checked {
        std::shared_ptr<T> record;
        std::optional<std::string> movedTo;
        std::string text;  // the JSON the record was read from
    };
    Checked CheckStored(const std::string& key) const {
        LoadResult<T> stored = FromText(RecordStore::ReadStored(key));
        if (stored.status != LoadStatus::Damaged) return {std::move(stored.record), std::nullopt, std::move(stored.text)};
        return {nullptr, RecordStore::MoveAside(key), {}};
    }
    // CheckStored for its verdict alone: the name the damaged value was moved to.
    std::optional<std::string> QuarantineDamaged(const std::string& key) const { return CheckStored(key).movedTo; }

private:
    static LoadResult<T> FromText(RecordText found) {
        LoadResult<T> result;
        result.source = found.source;
        result.status = found.status;
        if (!found.text) {
            result.error = std::move(found.error);
            return result;
        }
        // Record readers throw RecordShapeError, nlohmann its own: both are std::exception.
        Json j;
        try {
            j = RecordJson::Parse(*found.text);
        } catch (const RecordShapeError& e) {
            result.error = e.what();
            result.status = LoadStatus::Damaged;
            return result;
        } catch (const std::exception& e) {
            result.error = std::string("not JSON: ") + e.what();
            result.status = LoadStatus::Damaged;
            return result;
        }
        try {
            auto record = std::make_shared<T>(j.template get<T>());
            // Stored records can be forged: what play cannot use is refused here, the rest clamped.
            if (auto why = RecordCheck::Prepare(*record)) {
                result.error = "it cannot be used: " + *why;
                result.status = LoadStatus::Damaged;
                return result;
            }
            result.record = std::move(record);
            result.text = std::move(*found.text);
        } catch (const std::exception& e) {
            result.error = std::string("JSON of the wrong shape: ") + e.what();
            result.status = LoadStatus::Damaged;
        }
        return result;
    }
};

}  // namespace huefall
