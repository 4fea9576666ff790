/*
 * Reads standard input to its end through raw stream-buffer iterators, which keep spaces and line
 * breaks; an empty input gives an empty string.
 */
#include "StandardInput.h"

#include <iostream>
#include <iterator>

namespace huefall::records {

std::string StandardInput::ReadAll() {
    std::cin >> std::noskipws;
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

std::string StandardInput::ReadLine() {
    std::string text = ReadAll();
    // The "\n" goes first, which uncovers the "\r" of a "\r\n"; "a\n\n" keeps one "\n".
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

}  // namespace huefall::records
