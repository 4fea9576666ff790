/*
 * Opens the preferences read-only and prints one line per key; nothing is decrypted, so no pass
 * phrase is set up.
 */
#include "ListCommand.h"

#include <iostream>

#include "DataDirAccess.h"

namespace huefall::records {

int ListCommand::Run(const RecordsOptions& options) {
    auto prefs = DataDirAccess::OpenPrefs(options, DataDirAccess::Access::Read);
    DataDirAccess::WarnAboutUnnamedRows(*prefs);
    for (const auto& key : prefs->Keys()) {
        auto value = prefs->Get(key);
        // Keys and Get are separate calls, so a key without a value is passed over.
        if (!value) continue;
        if (value->kind == engine::PrefValue::Kind::Int) {
            std::cout << key << "\tint\t-\n";
        } else {
            std::cout << key << "\ttext\t" << value->text.size() << " bytes\n";
        }
    }
    return 0;
}

}  // namespace huefall::records
