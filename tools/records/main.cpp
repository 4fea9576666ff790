/*
 * Runs one command of the records tool and turns its outcome into an exit status. main parses the
 * command line, answers help and version itself and leaves the rest to Dispatch. Commands report
 * failure by throwing, and the handlers in main print the reason on standard error.
 */
#include <iostream>

#include "DecryptCommand.h"
#include "EncryptCommand.h"
#include "ErrorText.h"
#include "ExportCommand.h"
#include "FormatCommand.h"
#include "ImportCommand.h"
#include "ListCommand.h"
#include "RecordsOptions.h"
#include "ShowCommand.h"
#include "ToolError.h"
#include "cli/ProgramOptions.h"
#include "engine/Debug.h"

using namespace huefall::records;

namespace {

int Dispatch(const RecordsOptions& options) {
    if (options.command == "list") return ListCommand::Run(options);
    if (options.command == "show") return ShowCommand::Run(options);
    if (options.command == "decrypt") return DecryptCommand::Run(options);
    if (options.command == "encrypt") return EncryptCommand::Run(options);
    if (options.command == "export") return ExportCommand::Run(options);
    if (options.command == "format") return FormatCommand::Run(options);
    // Import is what remains: Parse has already refused names outside its table of commands.
    return ImportCommand::Run(options);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before parsing, so that logging is off for the whole run.
    engine::Debug::logEnabled = false;
    try {
        RecordsOptions options = RecordsOptions::Parse(argc, argv);
        if (options.help || options.version) {
            std::cout << (options.help ? RecordsOptions::Usage() : RecordsOptions::Version());
            return 0;
        }
        return Dispatch(options);
    } catch (const UsageError& e) {
        // This handler must stand before the general one. UsageError is a std::exception too, and
        // would otherwise end with status 1 and without the hint for a wrong command line.
        return huefall::ProgramOptions::WrongCommandLine("huefall-records", e.what(), std::cerr);
    } catch (const std::exception& e) {
        // Catches ToolError as well as what the standard library and the JSON library throw.
        std::cerr << "huefall-records: " << ErrorText::OneLine(e) << '\n';
        return 1;
    }
}
