#include "ExportCommand.h"

#include <fstream>
#include <iostream>

#include "DataDirAccess.h"
#include "KeyNames.h"
#include "RecordShapes.h"
#include "StoredRecordReader.h"
#include "ToolError.h"

namespace huefall::records {
namespace {

// Through a hidden temporary name, which no key can have, so a cut-off export leaves no half file.
void WriteFile(const std::filesystem::path& dir, const std::string& key, const std::string& text) {
    auto target = dir / key;
    auto temporary = dir / ("." + key + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw ToolError("cannot write " + temporary.string());
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) throw ToolError("cannot write " + target.string() + ": " + ec.message());
}

// Exports one key; false when it is a record that should have been exported and was not.
bool ExportKey(const engine::SqlitePrefs& prefs, const std::string& key, const std::filesystem::path& dir) {
    auto value = prefs.Get(key);
    const bool known = !RecordShapes::TypeOf(key).empty();
    if (!value) return true;
    if (value->kind == engine::PrefValue::Kind::Int) {
        std::cerr << "huefall-records: skipped " << key << ": a number, not a record\n";
        return !known;
    }
    StoredRecord record;
    try {
        record = StoredRecordReader::Read(key);
    } catch (const ToolError& e) {
        std::cerr << "huefall-records: " << (known ? "" : "skipped ") << e.what() << '\n';
        return !known;
    }
    if (!KeyNames::IsPlainKeyName(key)) {
        std::cerr << "huefall-records: " << key << ": this key cannot be a file name\n";
        return false;
    }
    WriteFile(dir, key, record.text);
    std::cout << "exported " << key << '\n';
    return true;
}

}  // namespace

int ExportCommand::Run(const RecordsOptions& options) {
    DataDirAccess::UsePassPhrase(options);
    auto prefs = DataDirAccess::OpenPrefs(options, false);
    std::filesystem::path dir = options.arguments.at(0);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) throw ToolError("cannot make the folder " + dir.string());
    bool allGood = true;
    for (const auto& key : prefs->Keys()) allGood = ExportKey(*prefs, key, dir) && allGood;
    return allGood ? 0 : 1;
}

}  // namespace huefall::records
