/*
 * Cuts a leading JSON library tag and turns line breaks into spaces:
 * "[json.exception.parse_error.101] bad\ninput" becomes "bad input".
 */
#include "ErrorText.h"

namespace huefall::records {

std::string ErrorText::OneLine(const std::exception& e) {
    std::string text = e.what();
    if (text.rfind("[json.exception.", 0) == 0) {
        auto close = text.find("] ");
        if (close != std::string::npos) text = text.substr(close + 2);
    }
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace huefall::records
