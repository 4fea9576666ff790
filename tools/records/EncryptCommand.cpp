/*
 * Encrypts the whole of standard input and prints the stored form, setting up the pass phrase
 * before GamePassPhrase is asked for it.
 */
#include "EncryptCommand.h"

#include <iostream>

#include "DataDirAccess.h"
#include "StandardInput.h"
#include "ToolError.h"
#include "data/DataEncryptDecrypt.h"
#include "data/GameConstants.h"

namespace huefall::records {

int EncryptCommand::Run(const RecordsOptions& options) {
    DataDirAccess::UsePassPhrase(options);
    std::string plain = StandardInput::ReadAll();
    try {
        // The newline only ends the output; DecryptCommand takes its value with ReadLine.
        std::cout << DataEncryptDecrypt::EncryptData(plain, GameConstants::GamePassPhrase()) << '\n';
    } catch (const StoreFormatError& e) {
        throw ToolError(std::string("standard input: ") + e.what());
    }
    return 0;
}

}  // namespace huefall::records
