#include "accounts/TokenProtection.h"

#include <functional>

#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <sodium.h>

#include "platform/Log.h"
#include "platform/device/Device.h"

namespace velmora {
namespace {

constexpr auto kPrefix = "velm1:";
constexpr auto kService = "Velmora";
constexpr auto kKeyName = "token-key";
constexpr auto kKeyFile = "/token-key";
// A key store that has not answered by then is taken to be missing: a locked wallet may wait for its user forever.
constexpr int kKeyStoreWait = 5000;
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

std::optional<QByteArray> key;
bool useKeyStore = true;

QByteArray NewKey() {
    QByteArray bytes(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

/// Runs a key store job to its end or to the wait's, and reads it if it ended. The job deletes itself, also when it
/// ends later, when nobody reads it any more.
bool Finish(QKeychain::Job* job, const std::function<void(QKeychain::Job&)>& read) {
    bool finished = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        read(*done);
        loop.quit();
    });
    QTimer::singleShot(kKeyStoreWait, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->start();
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

bool WriteToKeyStore(const QByteArray& bytes) {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(kKeyName);
    job->setBinaryData(bytes);
    bool stored = false;
    Finish(job, [&](QKeychain::Job& done) { stored = done.error() == QKeychain::NoError; });
    return stored;
}

QString KeyFile() { return Device::DataFolder() + kKeyFile; }

std::optional<QByteArray> ReadKeyFile() {
    QFile file(KeyFile());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray bytes = QByteArray::fromBase64(file.readAll().trimmed(), kBase64);
    if (bytes.size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> FromKeyStore() {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(kKeyName);
    std::optional<QKeychain::Error> error;
    QByteArray bytes;
    Finish(job, [&](QKeychain::Job& done) {
        error = done.error();
        bytes = static_cast<QKeychain::ReadPasswordJob&>(done).binaryData();
    });
    if (!error) return std::nullopt;
    if (*error == QKeychain::NoError && bytes.size() == crypto_secretbox_KEYBYTES) return bytes;
    if (*error != QKeychain::EntryNotFound) return std::nullopt;
    // The first start with a key store, perhaps after starts without one: a key file's key moves into it.
    const QByteArray fresh = ReadKeyFile().value_or(NewKey());
    if (!WriteToKeyStore(fresh)) return std::nullopt;
    QFile::remove(KeyFile());
    return fresh;
}

std::optional<QByteArray> FromKeyFile() {
    if (auto bytes = ReadKeyFile()) return bytes;
    // A file without a whole key, as a start that was killed or ran out of room while it wrote one leaves it, protects
    // nothing: a new key takes its place, whole or not at all.
    const QByteArray fresh = NewKey();
    const QByteArray text = fresh.toBase64(kBase64);
    QSaveFile file(KeyFile());
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(text) != text.size() || !file.commit()) {
        return std::nullopt;
    }
    return fresh;
}

const QByteArray& Key() {
    TokenProtection::Open();
    return *key;
}

}  // namespace

void TokenProtection::Open() {
    if (key) return;
    if (sodium_init() < 0) throw std::runtime_error("The cryptography library could not be started.");
    if (useKeyStore) key = FromKeyStore();
    if (key) return;
    key = FromKeyFile();
    if (key) {
        Log::Warning("[TokenProtection] No key store answered. The key that protects the sign-in tokens is kept in " +
                     KeyFile() + ", which only its owner may read.");
        return;
    }
    key = NewKey();
    Log::Warning("[TokenProtection] No key store answered and " + KeyFile() +
                 " cannot be written. The sign-in is kept only until the app ends.");
}

void TokenProtection::Reset(bool keyStore) {
    key.reset();
    useKeyStore = keyStore;
}

bool TokenProtection::IsSealed(const QString& stored) { return stored.startsWith(kPrefix); }

QString TokenProtection::Seal(const QString& token) {
    if (token.isEmpty()) return {};
    const QByteArray plain = token.toUtf8();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), nonce, reinterpret_cast<const unsigned char*>(Key().data()));
    return kPrefix + QString::fromLatin1(sealed.toBase64(kBase64));
}

std::optional<QString> TokenProtection::Unseal(const QString& stored) {
    if (!IsSealed(stored)) return stored;
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(QString(kPrefix).size()).toLatin1(), kBase64);
    const qsizetype length = sealed.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES;
    if (length < 0) return std::nullopt;
    QByteArray plain(length, Qt::Uninitialized);
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(Key().data())) != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(plain);
}

}  // namespace velmora
