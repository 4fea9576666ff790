/*
 * Decrypts one line of standard input and prints the plaintext, setting up the pass phrase before
 * GamePassPhrase is asked for it.
 */
#include "DecryptCommand.h"

#include <iostream>

#include "DataDirAccess.h"
#include "StandardInput.h"
#include "ToolError.h"
#include "data/DataEncryptDecrypt.h"
#include "data/GameConstants.h"

namespace huefall::records {

int DecryptCommand::Run(const RecordsOptions& options) {
    DataDirAccess::UsePassPhrase(options);
    std::string value = StandardInput::ReadLine();
    try {
        // No newline is added, so redirected output ends where the plaintext ends.
        std::cout << DataEncryptDecrypt::DecryptData(value, GameConstants::GamePassPhrase());
    } catch (const StoreFormatError& e) {
        throw ToolError(std::string("the value on standard input: ") + e.what());
    }
    return 0;
}

}  // namespace huefall::records
