#include "platform/net/Redact.h"

#include <map>
#include <mutex>

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace velmora {
namespace {

// Shorter values are too likely to stand for something else, too.
constexpr qsizetype kShortestSecret = 4;
// Spellings of the values that were masked lately, made once each.
constexpr qsizetype kKeptSpellings = 64;

std::mutex mutex;
std::map<QString, QStringList> held;
QHash<QString, QRegularExpression> spellings;

/// A JSON key or address parameter that carries a secret, compared without case, "_", "-" and ".".
bool IsSecretName(QString name) {
    static const QSet<QString> names{"password", "passwd",  "pwd",       "passphrase",  "secret",     "clientsecret",
                                     "jwt",      "session", "sessionid", "onetimecode", "otp",        "authorization",
                                     "apikey",   "cookie",  "setcookie", "credential",  "credentials"};
    name = name.toLower();
    name.remove('_');
    name.remove('-');
    name.remove('.');
    return name.endsWith("token") || names.contains(name);
}

/// The text of a JSON string literal without its quotes, its escapes read; what is not an escape stays as it is.
QString DecodeJsonString(QStringView literal) {
    QString text;
    text.reserve(literal.size());
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            text += literal[i];
            continue;
        }
        const QChar escaped = literal[++i];
        switch (escaped.unicode()) {
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u': {
                bool ok = false;
                const ushort unit = literal.mid(i + 1, 4).toUShort(&ok, 16);
                if (ok && i + 4 < literal.size()) {
                    text += QChar(unit);
                    i += 4;
                } else {
                    text += escaped;
                }
                break;
            }
            default: text += escaped;
        }
    }
    return text;
}

/// Where the JSON value that begins at start ends: a string, an object or an array with what it holds, or a plain
/// value up to the next delimiter; the end of the text for one that breaks off.
qsizetype ValueEnd(const QString& text, qsizetype start) {
    if (start >= text.size()) return start;
    const QChar first = text[start];
    if (first == '"') {
        for (qsizetype i = start + 1; i < text.size(); ++i) {
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '"') {
                return i + 1;
            }
        }
        return text.size();
    }
    if (first == '{' || first == '[') {
        int depth = 0;
        for (qsizetype i = start; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == '"') {
                i = ValueEnd(text, i) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    }
    qsizetype i = start;
    while (i < text.size() && !QStringView(u",}]\r\n").contains(text[i])) ++i;
    return i;
}

/// The values of secret keys, whatever their type and however the key is spelled: {"acc\u0065ssToken": 1} too.
QString MaskJsonValues(const QString& text) {
    static const QRegularExpression key(R"REGEX("((?:[^"\\]|\\.)*)"\s*:\s*)REGEX");
    QString masked;
    qsizetype copied = 0;
    for (auto matches = key.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedStart() < copied || !IsSecretName(DecodeJsonString(match.capturedView(1)))) continue;
        const qsizetype start = match.capturedEnd();
        masked += text.mid(copied, start - copied);
        masked += QString("\"%1\"").arg(kRedacted);
        copied = ValueEnd(text, start);
    }
    if (copied == 0) return text;
    return masked + text.mid(copied);
}

/// ?code=… and &id_token=… in an address, its fragment or a form, the name also percent-encoded.
QString MaskParameters(const QString& text) {
    static const QRegularExpression parameter(R"REGEX((?:^|[?&#;\s"'])([A-Za-z0-9_.%-]+)=([^&#;\s"']*))REGEX");
    QString masked;
    qsizetype copied = 0;
    for (auto matches = parameter.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = QUrl::fromPercentEncoding(match.captured(1).toUtf8());
        if (match.capturedLength(2) == 0 || (!IsSecretName(name) && name.compare("code", Qt::CaseInsensitive) != 0))
            continue;
        masked += text.mid(copied, match.capturedStart(2) - copied);
        masked += kRedacted;
        copied = match.capturedEnd(2);
    }
    if (copied == 0) return text;
    return masked + text.mid(copied);
}

/// The value with any of its characters written as a JSON escape, as a body may spell it.
QRegularExpression EscapedSpelling(const QString& secret) {
    std::lock_guard lock(mutex);
    if (const auto found = spellings.constFind(secret); found != spellings.cend()) return *found;
    QString pattern;
    for (const QChar c : secret) {
        pattern +=
            "(?:" + QRegularExpression::escape(QString(c)) + QString(R"(|\\u%1)").arg(c.unicode(), 4, 16, QChar('0'));
        if (QStringView(u"\"\\/").contains(c)) pattern += QString(R"(|\\)") + QRegularExpression::escape(QString(c));
        pattern += ')';
    }
    if (spellings.size() >= kKeptSpellings) spellings.clear();
    return *spellings.insert(secret, QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
}

QString MaskValues(QString text, const QStringList& secrets) {
    for (const QString& secret : secrets) {
        if (secret.size() < kShortestSecret) continue;
        text.replace(secret, kRedacted);
        if (text.contains('\\')) text.replace(EscapedSpelling(secret), kRedacted);
        if (text.contains('%')) {
            const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
            if (encoded != secret) {
                text.replace(encoded, kRedacted, Qt::CaseInsensitive);
                text.replace(QString(encoded).replace("%20", "+"), kRedacted, Qt::CaseInsensitive);
            }
        }
    }
    return text;
}

}  // namespace

void SetHeldSecrets(const QString& holder, const QStringList& values) {
    std::lock_guard lock(mutex);
    if (values.isEmpty()) {
        held.erase(holder);
    } else {
        held[holder] = values;
    }
}

QString Redacted(QString text, const QStringList& secrets) {
    QStringList all = secrets;
    {
        std::lock_guard lock(mutex);
        for (const auto& [holder, values] : held) all += values;
    }
    text = MaskValues(std::move(text), all);
    text = MaskJsonValues(text);
    text = MaskParameters(text);
    static const QRegularExpression bearer(R"((Bearer\s+)[A-Za-z0-9._~+/=-]+)",
                                           QRegularExpression::CaseInsensitiveOption);
    text.replace(bearer, QString(R"(\1%1)").arg(kRedacted));
    return text;
}

}  // namespace velmora
