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

private:
    using State = std::array<std::uint8_t, BlockSize>;

    void ExpandKey(std::span<const std::uint8_t> key);
    void AddRoundKey(State& state, std::size_t round) const;

    std::array<std::uint8_t, BlockSize * (Rounds + 1)> roundKeys_{};
};

}  // namespace huefall
