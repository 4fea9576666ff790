/*
 * Compresses a byte string in one call and inflates one in steps. Inflating collects output chunk
 * by chunk, so that it can stop at the caller's limit, and then sorts the outcome into whole,
 * damaged or too large.
 */
#include "editor/ZlibPacking.h"

#include <stdexcept>

#include <zlib.h>

namespace huefall {

std::string ZlibPacking::Pack(std::string_view bytes) {
    // The largest size that packing this input can need, so the buffer cannot be too small.
    // compress2 then stores the true size, hence the resize below.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not pack the level");
    }
    packed.resize(size);
    return packed;
}

std::optional<std::string> ZlibPacking::Unpack(std::string_view packed, std::size_t limit, Problem& problem) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::runtime_error("zlib could not start");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    char chunk[16384];
    int status = Z_OK;
    problem = Problem::None;
    // A pass yields at most 16384 bytes, so `out` goes beyond the limit by no more than one chunk
    // before the loop stops.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - stream.avail_out);
        if (out.size() > limit) {
            problem = Problem::TooLarge;
            break;
        }
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;  // truncated
    }
    // Bytes left over after the end of the stream count as damage, just as a missing end does.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    // Precedes the returns below, because inflate's state must be released for failed input too.
    inflateEnd(&stream);
    if (problem == Problem::TooLarge) return std::nullopt;
    if (!whole) {
        problem = Problem::Damaged;
        return std::nullopt;
    }
    return out;
}

}  // namespace huefall
