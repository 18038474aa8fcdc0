/*
 * Makes the backend's random values with libsodium and turns secrets into forms fit for storing.
 * Digest gives the same text for the same input, so it can serve as a lookup key, while
 * HashPassword salts its result, which therefore has to be checked with VerifyPassword.
 */
#include "Secrets.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

namespace velmora::backend {
namespace {

std::string Hex(const unsigned char* bytes, size_t size) {
    // One byte more than the digits, for the terminator that sodium_bin2hex writes; it is dropped
    // again below.
    std::string text(size * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, size);
    text.pop_back();
    return text;
}

}  // namespace

std::string RandomToken() {
    std::array<unsigned char, 32> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), variant);
    // The encoded length counts the terminator: 32 bytes need 44 characters, of which 43 remain.
    text.resize(text.find('\0'));
    return text;
}

std::string RandomId() {
    std::array<unsigned char, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes.data(), bytes.size());
}

std::string RandomPassword() {
    // Without 0, 1, i, l and o, which are easily misread.
    static constexpr std::string_view alphabet = "23456789abcdefghjkmnpqrstuvwxyz";
    std::string password;
    for (int i = 0; i < 16; ++i) {
        if (i > 0 && i % 4 == 0) password += '-';
        // randombytes_uniform avoids the bias towards the first letters that a plain remainder
        // would give with 31 symbols. Dashes come before the letters 4, 8 and 12, so the result
        // has 19 characters.
        password += alphabet[randombytes_uniform(alphabet.size())];
    }
    return password;
}

std::string Digest(std::string_view secret) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
    return Hex(digest.data(), digest.size());
}

std::string HashPassword(std::string_view password, HashCost cost) {
    const bool minimal = cost == HashCost::Minimal;
    std::array<char, crypto_pwhash_STRBYTES> hash;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("Out of memory while hashing a password.");
    }
    // The text carries its own salt and cost limits, so verifying needs no HashCost.
    return hash.data();
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    // Made once, on the first call, at the interactive cost, so that an empty hash takes real work
    // to refuse.
    static const std::string stranger = HashPassword(RandomToken(), HashCost::Interactive);
    const bool known = !hash.empty();
    const bool match =
        crypto_pwhash_str_verify(known ? hash.c_str() : stranger.c_str(), password.data(), password.size()) == 0;
    return known && match;
}

}  // namespace velmora::backend
