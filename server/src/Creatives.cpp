/*
 * Keeps the house creatives in one table and translates between its rows and the operator's JSON.
 * Create and Update check their whole input before they write, then read the row back, so the
 * answer shows what was stored. Pictures are stored as base64 text and left out of the JSON, which
 * carries a path instead; PictureOf decodes them when asked.
 */
#include "Creatives.h"

#include <nlohmann/json.hpp>

#include "ApiError.h"
#include "Base64.h"
#include "Database.h"
#include "JsonBody.h"
#include "UtcDay.h"

namespace huefall::server {
namespace {
// FromRow reads these columns by position, so the order here and its indexes must change together.
constexpr const char* kColumns = "id, slot, picture_type, text, target, weight, active, shows, clicks, created";

// Judges by the leading signature bytes, not by a type the caller declares; the rest of the file
// is not examined.
std::string PictureType(const std::string& bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
    if (bytes.starts_with("\xff\xd8\xff")) return "image/jpeg";
    return "";
}

std::string Target(const nlohmann::json& request) {
    const std::string target = JsonBody::Text(request, "target", 300);
    const bool web = target.starts_with("https://") || target.starts_with("http://");
    if (!web || target.find_first_of(" \"'<>\\") != std::string::npos)
        throw ApiError(400, "bad_target", "The target must be an http or https address without spaces or quotes.");
    return target;
}

nlohmann::json FromRow(const SqlRow& row) {
    const std::int64_t id = AsInt(row[0]);
    return {{"id", id}, {"slot", AsText(row[1])}, {"pictureType", AsText(row[2])}, {"picture", "/v1/ads/" + std::to_string(id) + "/picture"},
            {"text", AsText(row[3])}, {"target", AsText(row[4])}, {"weight", AsInt(row[5])}, {"active", AsInt(row[6]) != 0},
            {"shows", AsInt(row[7])}, {"clicks", AsInt(row[8])}, {"created", AsInt(row[9])}};
}
}  // namespace

nlohmann::json Creatives::Create(const nlohmann::json& request) {
    const std::string slot = JsonBody::Text(request, "slot", 16);
    if (!ValidSlot(slot)) throw ApiError(400, "bad_slot", "The slot must be \"banner\" or \"fullscreen\".");
    // Base64 needs four characters for three bytes: the 262144 bytes of kLargestPicture encode to
    // 349528 characters, and this expression gives 349529.
    const std::string picture = JsonBody::Text(request, "picture", kLargestPicture * 4 / 3 + 4);
    const auto bytes = DecodeBase64(picture);
    if (!bytes) throw ApiError(400, "bad_picture", "The picture must be base64 text.");
    const std::string type = PictureType(*bytes);
    if (type.empty()) throw ApiError(400, "bad_picture", "The picture must be a PNG or JPEG file.");
    const std::string text = JsonBody::Text(request, "text", 90);
    const std::string target = Target(request);
    const std::int64_t weight = JsonBody::Integer(request, "weight", 1, 1000);
    // The original base64 text is bound, not the decoded bytes, which served only for the checks.
    // A new creative starts active with both counters at 0.
    const auto id = db_.Query("INSERT INTO creatives (slot, picture, picture_type, text, target, weight, active, shows, clicks, created) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1, 0, 0, ?7) RETURNING id",
                              {slot, picture, type, text, target, weight, UnixNow()});
    const auto made = db_.ReadQuery(std::string("SELECT ") + kColumns + " FROM creatives WHERE id = ?1", {AsInt(id.rows.at(0).at(0))});
    return FromRow(made.rows.at(0));
}

// A partial update: a field missing from the request keeps its stored value. The slot and the
// picture cannot be changed here, and such fields are ignored.
nlohmann::json Creatives::Update(std::int64_t id, const nlohmann::json& request) {
    // On an array or a number contains() is false for each field, so without this test such a body
    // would pass as an update that changes nothing.
    if (!request.is_object()) throw ApiError(400, "bad_request", "The body must be a JSON object.");
    const auto current = db_.ReadQuery(std::string("SELECT ") + kColumns + " FROM creatives WHERE id = ?1", {id});
    if (current.rows.empty()) throw ApiError(404, "no_creative", "There is no creative " + std::to_string(id) + ".");
    const nlohmann::json was = FromRow(current.rows[0]);
    const std::string text = request.contains("text") ? JsonBody::Text(request, "text", 90) : was["text"].get<std::string>();
    const std::string target = request.contains("target") ? Target(request) : was["target"].get<std::string>();
    const std::int64_t weight = request.contains("weight") ? JsonBody::Integer(request, "weight", 1, 1000) : was["weight"].get<std::int64_t>();
    bool active = was["active"].get<bool>();
    if (request.contains("active")) {
        if (!request["active"].is_boolean()) throw ApiError(400, "wrong_type", "The field \"active\" must be true or false.");
        active = request["active"].get<bool>();
    }
    db_.Query("UPDATE creatives SET text = ?2, target = ?3, weight = ?4, active = ?5 WHERE id = ?1",
              {id, text, target, weight, std::int64_t{active ? 1 : 0}});
    return FromRow(db_.ReadQuery(std::string("SELECT ") + kColumns + " FROM creatives WHERE id = ?1", {id}).rows.at(0));
}

// False when no row had this id.
bool Creatives::Remove(std::int64_t id) { return db_.Query("DELETE FROM creatives WHERE id = ?1", {id}).changes > 0; }

nlohmann::json Creatives::List(bool activeOnly, const std::optional<std::string>& slot) {
    // The filters sit inside one fixed statement: activeOnly false binds 0, which makes the first
    // condition true for each row.
    std::string sql = std::string("SELECT ") + kColumns + " FROM creatives WHERE (?1 = 0 OR active = 1) AND (?2 = '' OR slot = ?2) ORDER BY id";
    const auto rows = db_.ReadQuery(sql, {std::int64_t{activeOnly ? 1 : 0}, slot.value_or("")});
    nlohmann::json list = nlohmann::json::array();
    for (const auto& row : rows.rows) list.push_back(FromRow(row));
    return list;
}

// Gives nullopt for an unknown id, for an inactive creative when activeOnly is set, and for stored
// text that does not decode.
std::optional<Creatives::Picture> Creatives::PictureOf(std::int64_t id, bool activeOnly) {
    const auto rows = db_.ReadQuery("SELECT picture_type, picture FROM creatives WHERE id = ?1 AND (?2 = 0 OR active = 1)",
                                    {id, std::int64_t{activeOnly ? 1 : 0}});
    if (rows.rows.empty()) return std::nullopt;
    auto bytes = DecodeBase64(AsText(rows.rows[0][1]));
    if (!bytes) return std::nullopt;
    return Picture{AsText(rows.rows[0][0]), std::move(*bytes)};
}

// The database does the addition within a single statement, so no count is read and written back
// here. There are two statements because a column name cannot be a bound parameter.
bool Creatives::Count(std::int64_t id, bool click) {
    const char* sql = click ? "UPDATE creatives SET clicks = clicks + 1 WHERE id = ?1 AND active = 1"
                            : "UPDATE creatives SET shows = shows + 1 WHERE id = ?1 AND active = 1";
    return db_.Query(sql, {id}).changes > 0;
}

}  // namespace huefall::server
