#include "ImportCommand.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "DataDirAccess.h"
#include "KeyNames.h"
#include "StoredRecordReader.h"
#include "ToolError.h"
#include "data/store/RecordStore.h"
#include "data/store/Utf8.h"

namespace huefall::records {
namespace {

struct ImportFile {
    std::string key;
    std::string text;
};

// Reads and checks one file; the problem as one line, or nothing.
std::optional<std::string> Check(const std::filesystem::directory_entry& entry, ImportFile& file) {
    std::error_code ec;
    if (!KeyNames::IsPlainKeyName(file.key)) {
        return "not a plain key name (letters, digits, \"_\", \"-\" and \".\", not starting with \".\")";
    }
    if (entry.symlink_status(ec).type() != std::filesystem::file_type::regular) return "not a plain file";
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return "cannot be read";
    file.text = text.str();
    if (!Utf8::IsValid(file.text)) return "not UTF-8 text";
    try {
        StoredRecordReader::Parse(file.key, file.text);
    } catch (const ToolError& e) {
        return e.what();
    }
    return std::nullopt;
}

std::vector<ImportFile> ReadAll(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw ToolError(dir.string() + " is not a folder");
    std::vector<std::filesystem::directory_entry> entries;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) entries.push_back(entry);
    if (ec) throw ToolError("cannot read the folder " + dir.string() + ": " + ec.message());
    std::sort(entries.begin(), entries.end());
    std::vector<ImportFile> files;
    int problems = 0;
    for (const auto& entry : entries) {
        ImportFile file{entry.path().filename().string(), {}};
        if (auto problem = Check(entry, file)) {
            std::cerr << "huefall-records: " << entry.path().string() << ": " << *problem << '\n';
            ++problems;
        } else {
            files.push_back(std::move(file));
        }
    }
    if (problems > 0) {
        throw ToolError("nothing was imported: " + std::to_string(problems) + " file" + (problems == 1 ? "" : "s") +
                        " in " + dir.string() + (problems == 1 ? " is" : " are") + " not a good record");
    }
    return files;
}

}  // namespace

int ImportCommand::Run(const RecordsOptions& options) {
    std::vector<ImportFile> files = ReadAll(options.arguments.at(0));
    if (files.empty()) {
        std::cout << "nothing to import\n";
        return 0;
    }
    DataDirAccess::UsePassPhrase(options);
    auto prefs = DataDirAccess::OpenPrefs(options, true);
    for (const auto& file : files) {
        if (auto error = RecordStore::Write(file.key, file.text)) {
            throw ToolError(file.key + ": " + *error + "; the files before it were imported");
        }
        std::cout << "imported " << file.key << '\n';
    }
    return 0;
}

}  // namespace huefall::records
