#include "data/crypto/Rijndael256.h"

#include <stdexcept>
#include <utility>

#include <openssl/crypto.h>

namespace huefall {
namespace {

constexpr std::size_t kColumns = Rijndael256::Columns;  // Nb = 8
constexpr std::size_t kKeyWords = 8;                    // Nk = 8
// Row r moves left by kShift[r] columns. With eight columns rows 2 and 3 move by 3 and 4, not 2 and 3.
constexpr std::size_t kShift[4] = {0, 1, 3, 4};

using Table = std::array<std::uint32_t, 256>;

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

constexpr std::uint8_t RotateLeft(std::uint8_t x, int n) {
    return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

constexpr std::uint32_t RotateWord(std::uint32_t x, int bits) { return (x << bits) | (x >> (32 - bits)); }

constexpr std::uint32_t Pack(std::uint8_t r0, std::uint8_t r1, std::uint8_t r2, std::uint8_t r3) {
    return std::uint32_t{r0} | std::uint32_t{r1} << 8 | std::uint32_t{r2} << 16 | std::uint32_t{r3} << 24;
}

constexpr std::uint8_t Row(std::uint32_t word, int row) { return static_cast<std::uint8_t>(word >> (8 * row)); }

struct Boxes {
    std::array<std::uint8_t, 256> forward{};
    std::array<std::uint8_t, 256> inverse{};
};

// The S-box from its definition: the multiplicative inverse in GF(2^8), then the affine map.
// p walks the powers of the generator 3 while q walks those of its inverse, so q = 1/p throughout.
constexpr Boxes MakeBoxes() {
    Boxes b;
    std::uint8_t p = 1;
    std::uint8_t q = 1;
    do {
        p = static_cast<std::uint8_t>(p ^ Xtime(p));
        q = static_cast<std::uint8_t>(q ^ (q << 1));
        q = static_cast<std::uint8_t>(q ^ (q << 2));
        q = static_cast<std::uint8_t>(q ^ (q << 4));
        if (q & 0x80) q ^= 0x09;
        std::uint8_t s = q ^ RotateLeft(q, 1) ^ RotateLeft(q, 2) ^ RotateLeft(q, 3) ^ RotateLeft(q, 4);
        b.forward[p] = s ^ 0x63;
    } while (p != 1);
    b.forward[0] = 0x63;
    for (int x = 0; x < 256; ++x) b.inverse[b.forward[x]] = static_cast<std::uint8_t>(x);
    return b;
}

constexpr Boxes kBox = MakeBoxes();
static_assert(kBox.forward[0x00] == 0x63 && kBox.forward[0x53] == 0xed && kBox.inverse[0x63] == 0x00);

// One round's SubBytes and MixColumns for a byte in row `row`: the column it adds to the output.
// Encryption mixes with (2 1 1 3), decryption with (14 9 13 11), each rotated down by the row.
constexpr Table MakeRoundTable(bool inverse, int row) {
    Table t{};
    for (int x = 0; x < 256; ++x) {
        std::uint8_t s = inverse ? kBox.inverse[x] : kBox.forward[x];
        std::uint32_t column = inverse ? Pack(Multiply(s, 14), Multiply(s, 9), Multiply(s, 13), Multiply(s, 11))
                                       : Pack(Multiply(s, 2), s, s, Multiply(s, 3));
        t[x] = row == 0 ? column : RotateWord(column, 8 * row);
    }
    return t;
}

constexpr Table kEncrypt[4] = {MakeRoundTable(false, 0), MakeRoundTable(false, 1), MakeRoundTable(false, 2),
                               MakeRoundTable(false, 3)};
constexpr Table kDecrypt[4] = {MakeRoundTable(true, 0), MakeRoundTable(true, 1), MakeRoundTable(true, 2),
                               MakeRoundTable(true, 3)};

using State = std::array<std::uint32_t, kColumns>;

void Load(const std::uint8_t* in, State& s, const std::uint32_t* key) {
    for (std::size_t c = 0; c < kColumns; ++c) s[c] = Pack(in[4 * c], in[4 * c + 1], in[4 * c + 2], in[4 * c + 3]) ^ key[c];
}

void Store(const State& s, std::uint8_t* out) {
    for (std::size_t c = 0; c < kColumns; ++c) {
        for (int r = 0; r < 4; ++r) out[4 * c + static_cast<std::size_t>(r)] = Row(s[c], r);
    }
}

// Output column c takes row r from input column c + shift (encryption) or c - shift (decryption).
template <bool Inverse>
constexpr std::size_t Source(std::size_t c, std::size_t row) {
    return Inverse ? (c + kColumns - kShift[row]) % kColumns : (c + kShift[row]) % kColumns;
}

// Written out per column (the index sequence), so the shifts are constants and the loop is unrolled.
template <bool Inverse, std::size_t... C>
void RoundColumns(State& s, const Table (&t)[4], const std::uint32_t* key, std::index_sequence<C...>) {
    const State in = s;
    ((s[C] = t[0][Row(in[C], 0)] ^ t[1][Row(in[Source<Inverse>(C, 1)], 1)] ^ t[2][Row(in[Source<Inverse>(C, 2)], 2)] ^
             t[3][Row(in[Source<Inverse>(C, 3)], 3)] ^ key[C]),
     ...);
}

template <bool Inverse>
void Round(State& s, const Table (&t)[4], const std::uint32_t* key) {
    RoundColumns<Inverse>(s, t, key, std::make_index_sequence<kColumns>{});
}

// The last round has no MixColumns.
template <bool Inverse>
void FinalRound(State& s, const std::array<std::uint8_t, 256>& box, const std::uint32_t* key) {
    const State in = s;
    for (std::size_t c = 0; c < kColumns; ++c) {
        s[c] = Pack(box[Row(in[c], 0)], box[Row(in[Source<Inverse>(c, 1)], 1)], box[Row(in[Source<Inverse>(c, 2)], 2)],
                    box[Row(in[Source<Inverse>(c, 3)], 3)]) ^
               key[c];
    }
}

std::uint32_t SubWord(std::uint32_t w) {
    return Pack(kBox.forward[Row(w, 0)], kBox.forward[Row(w, 1)], kBox.forward[Row(w, 2)], kBox.forward[Row(w, 3)]);
}

std::uint32_t InverseMixColumn(std::uint32_t w) {
    // The decryption tables apply the inverse S-box first; undo it by looking up S(x).
    return kDecrypt[0][kBox.forward[Row(w, 0)]] ^ kDecrypt[1][kBox.forward[Row(w, 1)]] ^
           kDecrypt[2][kBox.forward[Row(w, 2)]] ^ kDecrypt[3][kBox.forward[Row(w, 3)]];
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t> key) {
    if (key.size() != KeySize) throw std::invalid_argument("Rijndael256 needs a 32-byte key.");
    ExpandKey(key);
}

Rijndael256::~Rijndael256() {
    OPENSSL_cleanse(encryptKeys_.data(), sizeof encryptKeys_);
    OPENSSL_cleanse(decryptKeys_.data(), sizeof decryptKeys_);
}

// Nb * (Nr + 1) = 120 words. With Nk = 8 every fourth word of a key-length group also goes
// through the S-box (i mod Nk == 4), which shorter keys do not do.
void Rijndael256::ExpandKey(std::span<const std::uint8_t> key) {
    auto& w = encryptKeys_;
    for (std::size_t i = 0; i < kKeyWords; ++i) w[i] = Pack(key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]);
    std::uint8_t roundConstant = 0x01;
    for (std::size_t i = kKeyWords; i < Words; ++i) {
        std::uint32_t temp = w[i - 1];
        if (i % kKeyWords == 0) {
            temp = SubWord(RotateWord(temp, 24)) ^ roundConstant;  // RotWord moves row 1 up to row 0
            roundConstant = Xtime(roundConstant);
        } else if (i % kKeyWords == 4) {
            temp = SubWord(temp);
        }
        w[i] = w[i - kKeyWords] ^ temp;
    }
    // Decryption walks the rounds backwards; its middle round keys go through InvMixColumns.
    for (std::size_t round = 0; round <= Rounds; ++round) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            std::uint32_t word = w[round * kColumns + c];
            bool middle = round != 0 && round != Rounds;
            decryptKeys_[round * kColumns + c] = middle ? InverseMixColumn(word) : word;
        }
    }
}

void Rijndael256::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    State s;
    Load(in, s, &encryptKeys_[0]);
    for (std::size_t round = 1; round < Rounds; ++round) Round<false>(s, kEncrypt, &encryptKeys_[round * kColumns]);
    FinalRound<false>(s, kBox.forward, &encryptKeys_[Rounds * kColumns]);
    Store(s, out);
}

void Rijndael256::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    State s;
    Load(in, s, &decryptKeys_[Rounds * kColumns]);
    for (std::size_t round = Rounds - 1; round >= 1; --round) Round<true>(s, kDecrypt, &decryptKeys_[round * kColumns]);
    FinalRound<true>(s, kBox.inverse, &decryptKeys_[0]);
    Store(s, out);
}

}  // namespace huefall
