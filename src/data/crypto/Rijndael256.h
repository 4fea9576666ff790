#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace huefall {

// Rijndael with a 256-bit block and a 256-bit key (Nb = 8, Nk = 8, 14 rounds). This is not AES:
// AES fixed the block at 128 bits, and no common library carries the wide-block variant.
// The expanded key is wiped when the object goes away.
class Rijndael256 {
public:
    static constexpr std::size_t BlockSize = 32;
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t Rounds = 14;

    // Throws std::invalid_argument unless the key is exactly KeySize bytes.
    explicit Rijndael256(std::span<const std::uint8_t> key);
    ~Rijndael256();
    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;

    // One block each; in and out may be the same buffer.
    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

    static constexpr std::size_t Columns = BlockSize / 4;  // Nb

private:
    static constexpr std::size_t Words = Columns * (Rounds + 1);

    void ExpandKey(std::span<const std::uint8_t> key);

    // Column words, row 0 in the low byte. The decryption keys of the middle rounds have been
    // through InvMixColumns, so that decryption rounds can use table lookups as encryption does.
    std::array<std::uint32_t, Words> encryptKeys_{};
    std::array<std::uint32_t, Words> decryptKeys_{};
};

}  // namespace huefall
