/*
 * Opens a stored record in steps: RecordStore fetches and decrypts the text, Parse turns it into
 * JSON, and RecordShapes checks its shape. Parse reports reasons without the key, and Read puts
 * the key in front.
 */
#include "StoredRecordReader.h"

#include "ErrorText.h"
#include "RecordShapes.h"
#include "ToolError.h"
#include "data/store/RecordStore.h"

namespace huefall::records {

StoredRecord StoredRecordReader::Read(const std::string& key) {
    auto found = RecordStore::ReadStored(key);
    if (found.status == LoadStatus::Absent) throw ToolError(key + ": no record is stored under this key");
    if (!found.text) throw ToolError(key + ": " + found.error);
    try {
        Json json = Parse(key, *found.text);
        // Parsing has to come before this move, which takes the text out of found.
        return StoredRecord{std::move(*found.text), std::move(json)};
    } catch (const ToolError& e) {
        throw ToolError(key + ": " + e.what());
    }
}

Json StoredRecordReader::Parse(const std::string& key, const std::string& text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const std::exception& e) {
        throw ToolError("not JSON: " + ErrorText::OneLine(e));
    }
    RecordShapes::Check(key, json);
    return json;
}

}  // namespace huefall::records
