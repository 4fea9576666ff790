#include "ShowCommand.h"

#include <iostream>

#include "DataDirAccess.h"
#include "StoredRecordReader.h"

namespace huefall::records {

int ShowCommand::Run(const RecordsOptions& options) {
    DataDirAccess::UsePassPhrase(options);
    auto prefs = DataDirAccess::OpenPrefs(options, DataDirAccess::Access::Read);
    StoredRecord record = StoredRecordReader::Read(options.arguments.at(0));
    std::cout << record.json.dump(2) << '\n';
    return 0;
}

}  // namespace huefall::records
