#pragma once

#include <optional>

#include <QString>

/// The protected form in which tokens are kept in the preferences: sealed with a key that the device's key store
/// keeps for the app (libsodium's secretbox, XSalsa20 and Poly1305), so that the preferences file alone reveals
/// nothing. Where no key store answers, the key lives in a file of the app's data folder that only its owner may
/// read, and a warning says so.
namespace velmora::TokenProtection {

/// Opens the key, or makes one, before the first token is sealed or read. It may wait a few seconds for the key
/// store, so the app calls it before its first frame; otherwise the first use does.
void Open();
/// Forgets the key that Open found, and whether the key store may be asked; for tests, which keep their keys in
/// their own data folders.
void Reset(bool useKeyStore);

/// The protected form of a token; the empty text stays empty.
QString Seal(const QString& token);
/// The token of a stored value: a sealed one opened, any other one as an earlier version wrote it in the clear.
/// None for a sealed value that this key cannot open.
std::optional<QString> Unseal(const QString& stored);
bool IsSealed(const QString& stored);

}  // namespace velmora::TokenProtection
