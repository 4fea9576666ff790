#include "ExportCommand.h"

#include <fstream>
#include <iostream>

#include "DataDirAccess.h"
#include "KeyNames.h"
#include "PlainValues.h"
#include "RecordShapes.h"
#include "StoredRecordReader.h"
#include "ToolError.h"
#include "data/store/PlainKeys.h"
#include "data/store/Utf8.h"

namespace huefall::records {
namespace {

// Through a hidden temporary name, which no key can have, so a cut-off export leaves no half file.
void WriteFile(const std::filesystem::path& dir, const std::string& name, const std::string& text) {
    auto target = dir / name;
    auto temporary = dir / ("." + name + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw ToolError("cannot write " + temporary.string());
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) throw ToolError("cannot write " + target.string() + ": " + ec.message());
}

// What one export gathers: the records go to files of their own, the plain values to one file.
struct Export {
    std::filesystem::path dir;
    std::vector<engine::PrefWrite> plain;
    bool allGood = true;

    void Fail(const std::string& problem) {
        std::cerr << "huefall-records: " << problem << '\n';
        allGood = false;
    }
};

// JSON holds UTF-8 only: a value that is not stays behind, with a word.
void KeepPlain(Export& out, const std::string& key, const engine::PrefValue& value) {
    if (!Utf8::IsValid(key) || (value.kind == engine::PrefValue::Kind::Text && !Utf8::IsValid(value.text))) {
        out.Fail(key + ": the text is not UTF-8, so it cannot be exported");
        return;
    }
    out.plain.push_back({key, value});
}

void ExportRecord(Export& out, const std::string& key, const StoredRecord& record) {
    if (!KeyNames::IsPlainKeyName(key) || key == PlainValues::kFileName) {
        out.Fail(key + ": this key cannot be a file name");
        return;
    }
    WriteFile(out.dir, key, record.text);
    std::cout << "exported " << key << '\n';
}

// The game's records must open; any other text that opens as a record is one, and the rest (plain
// values, damaged copies set aside) is kept as it is stored.
void ExportKey(Export& out, const engine::SqlitePrefs& prefs, const std::string& key) {
    std::optional<engine::PrefValue> value;
    try {
        value = prefs.Get(key);
    } catch (const engine::PrefsError& e) {
        out.Fail(key + ": " + e.what());
        return;
    }
    if (!value) return;
    const bool record = !RecordShapes::TypeOf(key).empty();
    const bool plain = value->kind == engine::PrefValue::Kind::Int || PlainKeys::KindOf(key).has_value();
    if (plain && !record) {
        KeepPlain(out, key, *value);
        return;
    }
    try {
        ExportRecord(out, key, StoredRecordReader::Read(key));
    } catch (const ToolError& e) {
        if (record) {
            out.Fail(e.what());
        } else {
            KeepPlain(out, key, *value);
        }
    }
}

}  // namespace

int ExportCommand::Run(const RecordsOptions& options) {
    DataDirAccess::UsePassPhrase(options);
    auto prefs = DataDirAccess::OpenPrefs(options, DataDirAccess::Access::Read);
    Export out{options.arguments.at(0), {}, true};
    std::error_code ec;
    std::filesystem::create_directories(out.dir, ec);
    if (!std::filesystem::is_directory(out.dir, ec)) throw ToolError("cannot make the folder " + out.dir.string());
    DataDirAccess::WarnAboutUnnamedRows(*prefs);
    for (const auto& key : prefs->Keys()) ExportKey(out, *prefs, key);
    try {
        WriteFile(out.dir, PlainValues::kFileName, PlainValues::Write(out.plain));
        std::cout << "exported " << out.plain.size() << (out.plain.size() == 1 ? " plain value" : " plain values")
                  << " to " << PlainValues::kFileName << '\n';
    } catch (const ToolError& e) {
        out.Fail(e.what());
    }
    return out.allGood ? 0 : 1;
}

}  // namespace huefall::records
