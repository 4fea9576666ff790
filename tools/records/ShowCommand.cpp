/*
 * Prints one stored record as JSON indented by two spaces. Run sets the pass phrase, opens the
 * preferences for reading, then lets StoredRecordReader decrypt, parse and check the record, and
 * refuses one nested too deeply before printing it.
 */
#include "ShowCommand.h"

#include <iostream>
#include <string>

#include "DataDirAccess.h"
#include "StoredRecordReader.h"
#include "ToolError.h"
#include "data/RecordJson.h"

namespace huefall::records {

int ShowCommand::Run(const RecordsOptions& options) {
    DataDirAccess::UsePassPhrase(options);
    auto prefs = DataDirAccess::OpenPrefs(options, DataDirAccess::Access::Read);
    // RecordsOptions::Parse has made sure that `show` carries exactly one argument.
    const std::string& key = options.arguments.at(0);
    StoredRecord record = StoredRecordReader::Read(key);
    // Printing recurses once per level: a forged record nested deep enough would overflow the stack.
    if (RecordJson::Nesting(record.text) > RecordJson::kMaxNesting) {
        throw ToolError(key + ": the record nests more than " + std::to_string(RecordJson::kMaxNesting) +
                        " levels deep, deeper than any record of the game, so it is not shown; "
                        "`decrypt` prints its text as it is.");
    }
    std::cout << record.json.dump(2) << '\n';
    return 0;
}

}  // namespace huefall::records
