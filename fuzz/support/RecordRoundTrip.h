#pragma once
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "data/DataLoadSaveManager.h"
#include "data/Json.h"

namespace huefall::fuzz {

// The written form the game saves (DataLoadSaveManager writes dump(2) of the record's JSON).
template <class T>
std::string WrittenForm(const T& record, std::string_view kind) {
    try {
        return Json(record).dump(2);
    } catch (const std::exception& e) {
        throw FuzzFinding(std::string(kind) + " that was read cannot be written back: " + e.what());
    }
}

// Reads JSON text the way DataLoadSaveManager does; null when the game would refuse it.
template <class T>
std::shared_ptr<T> ReadAsTheGameDoes(std::string_view text) {
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return nullptr;
    try {
        return std::make_shared<T>(json.template get<T>());
    } catch (const std::exception&) {
        return nullptr;  // the game reports these as a record of the wrong shape
    }
}

// A record that was read is written back, and what is written must read again and be written
// the same way: otherwise a save followed by a load changes or loses the player's data.
// Pass a record not written before: a bag's view of a missing key writes the value it parsed
// last, so a second write of one record may differ from the first (the views are not read back).
template <class T>
void CheckWrittenFormIsStable(const T& record, std::string_view kind) {
    const std::string first = WrittenForm(record, kind);
    auto again = ReadAsTheGameDoes<T>(first);
    Check(again != nullptr, std::string(kind) + " as written does not read back:\n" + first);
    const std::string second = WrittenForm(*again, kind);
    Check(second == first, std::string(kind) + " changes between two saves:\n" + first + "\n---\n" + second);
}

// Packed resources are plain JSON read by the record's own reader.
template <class T>
int FuzzPlainRecord(const std::uint8_t* data, std::size_t size, std::string_view kind) {
    auto record = ReadAsTheGameDoes<T>(AsText(data, size));
    if (record) CheckWrittenFormIsStable(*record, kind);
    return 0;
}

}  // namespace huefall::fuzz
