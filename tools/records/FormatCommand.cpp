/*
 * Rewrites a JSON file in the form the game's own record types give it. The kind named first picks
 * a record type; the file is read as that type and written back from it, so the conversions of the
 * type decide the final layout. Reading, parsing and converting all come before the write, so a
 * file that fails any of them is left untouched.
 */
#include "FormatCommand.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "ErrorText.h"
#include "ToolError.h"
#include "data/GameDataModel.h"
#include "data/GameObjectProperties.h"
#include "data/Json.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"
#include "data/store/Utf8.h"

namespace huefall::records {
namespace {

struct Kind {
    std::string type;
    // Type-erased, so that one map can hold the conversions of unrelated record types.
    std::function<Json(const Json&)> rewrite;  // the JSON read as the record and written again
};

template <class T>
Kind KindOf(const char* type) {
    // get throws when the JSON does not fit T, which makes this a check of the shape as well as a
    // rewrite.
    return Kind{type, [](const Json& json) { return Json(json.get<T>()); }};
}

const std::map<std::string, Kind>& Kinds() {
    static const std::map<std::string, Kind> kinds = {
        {"catalogue", KindOf<GameDataModel>("GameDataModel")},
        {"presets", KindOf<GameObjectProperties>("GameObjectProperties")},
        {"profile", KindOf<UserDataModel>("UserDataModel")},
        {"updates", KindOf<UserUpdation>("UserUpdation")},
    };
    return kinds;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened has already failed the stream, so this one test after
    // reading covers that too.
    if (!in) throw ToolError("cannot read " + file.string());
    if (!Utf8::IsValid(text.str())) throw ToolError(file.string() + ": not UTF-8 text");
    return text.str();
}

// Through a temporary beside it, so that a failed write leaves the file as it was.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed by hand because the destructor would swallow a write error; the block then
        // closes the file before the rename.
        if (!out.flush()) throw ToolError("cannot write " + temporary.string());
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) throw ToolError("cannot write " + file.string() + ": " + ec.message());
}

}  // namespace

int FormatCommand::Run(const RecordsOptions& options) {
    const std::string& kindName = options.arguments.at(0);
    auto kind = Kinds().find(kindName);
    if (kind == Kinds().end()) {
        throw UsageError("unknown record kind \"" + kindName + "\" (catalogue, presets, profile or updates)");
    }
    const std::filesystem::path file = options.arguments.at(1);
    Json json;
    try {
        json = Json::parse(ReadText(file));
    } catch (const Json::exception& e) {
        throw ToolError(file.string() + ": not JSON: " + ErrorText::OneLine(e));
    }
    Json written;
    // Catches every standard exception, since a record's conversion may throw more than the JSON
    // library's own.
    try {
        written = kind->second.rewrite(json);
    } catch (const std::exception& e) {
        throw ToolError(file.string() + ": JSON of the wrong shape for " + kind->second.type + ": " + ErrorText::OneLine(e));
    }
    // Indented by two spaces and ended with a newline.
    WriteText(file, written.dump(2) + "\n");
    return 0;
}

}  // namespace huefall::records
