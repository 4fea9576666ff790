/*
 * Imports a folder of exported files into the encrypted store, either whole or not at all. Run
 * hands the folder to ReadAll, which lists and sorts the entries and passes each one to Take. Take
 * checks the file and adds it to one ImportSet, as a record to encrypt or as a plain value.
 * Problems are printed as they turn up and counted, and a single one stops the import before the
 * data dir is opened. A set without problems goes to RecordStore::WriteAll in one call.
 */
#include "ImportCommand.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <vector>

#include "DataDirAccess.h"
#include "KeyNames.h"
#include "PlainValues.h"
#include "RecordShapes.h"
#include "StoredRecordReader.h"
#include "ToolError.h"
#include "data/RecordJson.h"
#include "data/store/PlainKeys.h"
#include "data/store/RecordStore.h"
#include "data/store/Utf8.h"

namespace huefall::records {
namespace {

// Everything an import dir holds, checked: records to encrypt and plain values to store as they are.
struct ImportSet {
    std::vector<RecordWrite> records;
    std::vector<engine::PrefWrite> plain;
};

std::string ReadText(const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    // symlink_status does not follow links, so a symbolic link is refused even when it points at a
    // regular file, and so is a subfolder. If the status cannot be had, the type is not regular
    // either, which ends in the same error.
    if (entry.symlink_status(ec).type() != std::filesystem::file_type::regular) throw ToolError("not a plain file");
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that failed to open leaves `in` failed. An empty file sets the fail bit on `text`
    // instead, so it passes here as empty text and is left to the later checks.
    if (!in) throw ToolError("cannot be read");
    if (!Utf8::IsValid(text.str())) throw ToolError("not UTF-8 text");
    return text.str();
}

// Reads and checks one file into the set; throws ToolError with the problem.
void Take(const std::filesystem::directory_entry& entry, ImportSet& set) {
    const std::string name = entry.path().filename().string();
    // A stray hidden file such as ".notes" is an error, not something to skip: it stops the whole
    // import.
    if (!KeyNames::IsPlainKeyName(name)) {
        throw ToolError("not a plain key name (letters, digits, \"_\", \"-\" and \".\", not starting with \".\")");
    }
    const std::string text = ReadText(entry);
    if (name == PlainValues::kFileName) {
        auto values = PlainValues::Parse(text);
        // Parse has already thrown if one of its values is bad, so the set takes the values of
        // this file all together or not at all.
        set.plain.insert(set.plain.end(), values.begin(), values.end());
    } else if (auto kind = PlainKeys::KindOf(name)) {
        set.plain.push_back({name, PlainValues::FromKeyFile(*kind, text)});
    } else {
        // The game refuses such a record on load and starts afresh: better refused here.
        if (RecordJson::Nesting(text) > RecordJson::kMaxNesting) {
            throw ToolError("the record nests more than " + std::to_string(RecordJson::kMaxNesting) +
                            " levels deep, deeper than any record of the game, so the game could not read it");
        }
        RecordShapes::CheckPlayable(name, StoredRecordReader::Parse(name, text));
        // The text is stored as it was read; the parsed JSON serves the check only, so the file's
        // spacing and member order are kept.
        set.records.push_back({name, text});
    }
}

// A key given twice (a file and a line of the plain values) has no one value to import.
int CountTwice(const ImportSet& set, const std::filesystem::path& dir) {
    std::set<std::string> seen;
    int twice = 0;
    auto see = [&](const std::string& key) {
        // insert reports false for a key seen before. Folder entries have distinct names, so a
        // clash means that a file and a line of the plain values share a key.
        if (seen.insert(key).second) return;
        std::cerr << "huefall-records: " << (dir / key).string() << ": given twice, as a file and in "
                  << PlainValues::kFileName << '\n';
        ++twice;
    };
    for (const auto& record : set.records) see(record.key);
    for (const auto& value : set.plain) see(value.key);
    return twice;
}

ImportSet ReadAll(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw ToolError(dir.string() + " is not a folder");
    std::vector<std::filesystem::directory_entry> entries;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) entries.push_back(entry);
    if (ec) throw ToolError("cannot read the folder " + dir.string() + ": " + ec.message());
    // Directory order is unspecified; sorting by path makes the messages and the order of the
    // import repeatable.
    std::sort(entries.begin(), entries.end());
    ImportSet set;
    int problems = 0;
    for (const auto& entry : entries) {
        try {
            Take(entry, set);
        } catch (const ToolError& e) {
            // The loop goes on after a bad file, so one run reports the problems of all of them.
            // Other exception types are not caught here and end the import, with nothing written
            // yet.
            std::cerr << "huefall-records: " << entry.path().string() << ": " << e.what() << '\n';
            ++problems;
        }
    }
    problems += CountTwice(set, dir);
    if (problems > 0) {
        throw ToolError("nothing was imported: " + std::to_string(problems) + " file" + (problems == 1 ? "" : "s") +
                        " in " + dir.string() + (problems == 1 ? " is" : " are") + " not a good record");
    }
    return set;
}

}  // namespace

int ImportCommand::Run(const RecordsOptions& options) {
    // at(0) is there because RecordsOptions::Parse demands exactly one argument for import.
    // Reading comes first, so a bad or empty folder ends the command before the pass phrase is set
    // or the preferences are opened.
    ImportSet set = ReadAll(options.arguments.at(0));
    if (set.records.empty() && set.plain.empty()) {
        std::cout << "nothing to import\n";
        return 0;
    }
    DataDirAccess::UsePassPhrase(options);
    // WriteAll is given no store to work on, so the pass phrase and the opened preferences have to
    // be in place before it. `prefs` is named to keep it alive until the return.
    auto prefs = DataDirAccess::OpenPrefs(options, DataDirAccess::Access::Write);
    // A returned string is the reason for failure; an empty optional means that everything was
    // written, and only then are the keys printed as imported.
    if (auto error = RecordStore::WriteAll(set.records, set.plain)) throw ToolError("nothing was imported: " + *error);
    for (const auto& record : set.records) std::cout << "imported " << record.key << '\n';
    if (!set.plain.empty()) {
        std::cout << "imported " << set.plain.size() << (set.plain.size() == 1 ? " plain value\n" : " plain values\n");
    }
    return 0;
}

}  // namespace huefall::records
