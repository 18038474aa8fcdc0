#pragma once

#include <string>
#include <string_view>

namespace velmora::backend {

/// 32 random bytes as URL-safe base64 without padding: every token, code and ID token that the backend hands out.
std::string RandomToken();
/// 16 random bytes in hex, for the ids of users, sessions and designs.
std::string RandomId();
/// A password of four groups of four letters and digits (80 bits), for the demo user.
std::string RandomPassword();

/// SHA-256 in hex. Tokens and codes are kept only as this, so the database file holds none of them.
std::string Digest(std::string_view secret);

/// Argon2id. Minimal is for accounts that a test seeds, which would otherwise spend most of a test's time hashing.
enum class HashCost { Interactive, Minimal };
std::string HashPassword(std::string_view password, HashCost cost);
/// Also takes as long for an account without a password, so that the time does not tell which e-mails exist.
bool VerifyPassword(const std::string& hash, std::string_view password);

}  // namespace velmora::backend
