#include "data/crypto/Rijndael256.h"

#include <cstring>
#include <stdexcept>

#include <openssl/crypto.h>

namespace huefall {
namespace {

constexpr std::size_t kColumns = 8;  // Nb
constexpr std::size_t kKeyWords = 8;  // Nk
// Row r moves left by kShift[r] columns. With eight columns rows 2 and 3 move by 3 and 4, not 2 and 3.
constexpr std::size_t kShift[4] = {0, 1, 3, 4};

constexpr std::uint8_t Xtime(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b) {
        if (b & 1) product ^= a;
        a = Xtime(a);
        b >>= 1;
    }
    return product;
}

struct Tables {
    std::array<std::uint8_t, 256> sbox{};
    std::array<std::uint8_t, 256> inverseSbox{};
};

constexpr std::uint8_t RotateLeft(std::uint8_t x, int n) {
    return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

// The S-box from its definition: the multiplicative inverse in GF(2^8), then the affine map.
// p walks the powers of the generator 3 while q walks those of its inverse, so q = 1/p throughout.
constexpr Tables MakeTables() {
    Tables t;
    std::uint8_t p = 1;
    std::uint8_t q = 1;
    do {
        p = static_cast<std::uint8_t>(p ^ Xtime(p));
        q = static_cast<std::uint8_t>(q ^ (q << 1));
        q = static_cast<std::uint8_t>(q ^ (q << 2));
        q = static_cast<std::uint8_t>(q ^ (q << 4));
        if (q & 0x80) q ^= 0x09;
        std::uint8_t s = q ^ RotateLeft(q, 1) ^ RotateLeft(q, 2) ^ RotateLeft(q, 3) ^ RotateLeft(q, 4);
        t.sbox[p] = s ^ 0x63;
    } while (p != 1);
    t.sbox[0] = 0x63;
    for (int x = 0; x < 256; ++x) t.inverseSbox[t.sbox[x]] = static_cast<std::uint8_t>(x);
    return t;
}

constexpr Tables kTables = MakeTables();
static_assert(kTables.sbox[0x00] == 0x63 && kTables.sbox[0x53] == 0xed && kTables.inverseSbox[0x63] == 0x00);

template <std::uint8_t Factor>
constexpr std::array<std::uint8_t, 256> MakeProducts() {
    std::array<std::uint8_t, 256> table{};
    for (int x = 0; x < 256; ++x) table[x] = Multiply(static_cast<std::uint8_t>(x), Factor);
    return table;
}

constexpr auto kMul2 = MakeProducts<2>();
constexpr auto kMul3 = MakeProducts<3>();
constexpr auto kMul9 = MakeProducts<9>();
constexpr auto kMul11 = MakeProducts<11>();
constexpr auto kMul13 = MakeProducts<13>();
constexpr auto kMul14 = MakeProducts<14>();

using State = std::array<std::uint8_t, Rijndael256::BlockSize>;

// The state is column-major, as the block bytes come: byte i is row i % 4 of column i / 4.
void SubBytes(State& s, const std::array<std::uint8_t, 256>& box) {
    for (auto& b : s) b = box[b];
}

void ShiftRows(State& s, bool inverse) {
    State copy = s;
    for (std::size_t r = 1; r < 4; ++r) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            std::size_t from = inverse ? (c + kColumns - kShift[r]) % kColumns : (c + kShift[r]) % kColumns;
            s[c * 4 + r] = copy[from * 4 + r];
        }
    }
}

void MixColumns(State& s) {
    for (std::size_t c = 0; c < kColumns; ++c) {
        std::uint8_t* col = &s[c * 4];
        std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = kMul2[a0] ^ kMul3[a1] ^ a2 ^ a3;
        col[1] = a0 ^ kMul2[a1] ^ kMul3[a2] ^ a3;
        col[2] = a0 ^ a1 ^ kMul2[a2] ^ kMul3[a3];
        col[3] = kMul3[a0] ^ a1 ^ a2 ^ kMul2[a3];
    }
}

void InverseMixColumns(State& s) {
    for (std::size_t c = 0; c < kColumns; ++c) {
        std::uint8_t* col = &s[c * 4];
        std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = kMul14[a0] ^ kMul11[a1] ^ kMul13[a2] ^ kMul9[a3];
        col[1] = kMul9[a0] ^ kMul14[a1] ^ kMul11[a2] ^ kMul13[a3];
        col[2] = kMul13[a0] ^ kMul9[a1] ^ kMul14[a2] ^ kMul11[a3];
        col[3] = kMul11[a0] ^ kMul13[a1] ^ kMul9[a2] ^ kMul14[a3];
    }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t> key) {
    if (key.size() != KeySize) throw std::invalid_argument("Rijndael256 needs a 32-byte key.");
    ExpandKey(key);
}

Rijndael256::~Rijndael256() { OPENSSL_cleanse(roundKeys_.data(), roundKeys_.size()); }

// Nb * (Nr + 1) = 120 words. With Nk = 8 every fourth word of a key-length group also goes
// through the S-box (i mod Nk == 4), which shorter keys do not do.
void Rijndael256::ExpandKey(std::span<const std::uint8_t> key) {
    std::memcpy(roundKeys_.data(), key.data(), KeySize);
    std::uint8_t roundConstant = 0x01;
    const std::size_t words = roundKeys_.size() / 4;
    for (std::size_t i = kKeyWords; i < words; ++i) {
        std::uint8_t temp[4];
        std::memcpy(temp, &roundKeys_[(i - 1) * 4], 4);
        if (i % kKeyWords == 0) {
            std::uint8_t first = temp[0];
            temp[0] = static_cast<std::uint8_t>(kTables.sbox[temp[1]] ^ roundConstant);
            temp[1] = kTables.sbox[temp[2]];
            temp[2] = kTables.sbox[temp[3]];
            temp[3] = kTables.sbox[first];
            roundConstant = Xtime(roundConstant);
        } else if (i % kKeyWords == 4) {
            for (auto& b : temp) b = kTables.sbox[b];
        }
        for (std::size_t j = 0; j < 4; ++j) roundKeys_[i * 4 + j] = roundKeys_[(i - kKeyWords) * 4 + j] ^ temp[j];
    }
}

void Rijndael256::AddRoundKey(State& state, std::size_t round) const {
    const std::uint8_t* k = &roundKeys_[round * BlockSize];
    for (std::size_t i = 0; i < BlockSize; ++i) state[i] ^= k[i];
}

void Rijndael256::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    State s;
    std::memcpy(s.data(), in, BlockSize);
    AddRoundKey(s, 0);
    for (std::size_t round = 1; round < Rounds; ++round) {
        SubBytes(s, kTables.sbox);
        ShiftRows(s, false);
        MixColumns(s);
        AddRoundKey(s, round);
    }
    SubBytes(s, kTables.sbox);
    ShiftRows(s, false);
    AddRoundKey(s, Rounds);
    std::memcpy(out, s.data(), BlockSize);
    OPENSSL_cleanse(s.data(), s.size());
}

void Rijndael256::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    State s;
    std::memcpy(s.data(), in, BlockSize);
    AddRoundKey(s, Rounds);
    for (std::size_t round = Rounds - 1; round >= 1; --round) {
        ShiftRows(s, true);
        SubBytes(s, kTables.inverseSbox);
        AddRoundKey(s, round);
        InverseMixColumns(s);
    }
    ShiftRows(s, true);
    SubBytes(s, kTables.inverseSbox);
    AddRoundKey(s, 0);
    std::memcpy(out, s.data(), BlockSize);
    OPENSSL_cleanse(s.data(), s.size());
}

}  // namespace huefall
