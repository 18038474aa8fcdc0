#include "platform/net/Redact.h"

#include <QRegularExpression>

namespace velmora {
namespace {

// Shorter values are too likely to stand for something else, too.
constexpr qsizetype kShortestSecret = 4;

constexpr auto kSecretNames =
    "access_?token|refresh_?token|id_?token|token|password|passwd|secret|client_secret|one_?time_?code|otp|"
    "authorization";

}  // namespace

QString Redacted(QString text, const QStringList& secrets) {
    for (const QString& secret : secrets) {
        if (secret.size() >= kShortestSecret) text.replace(secret, kRedacted);
    }
    // "accessToken": "…", also with escaped quotes inside, and to the end of a text that breaks off inside the value.
    static const QRegularExpression jsonValue(
        QString(R"REGEX(("(?:%1)"\s*:\s*)"(?:[^"\\]|\\.)*"?)REGEX").arg(kSecretNames),
        QRegularExpression::CaseInsensitiveOption);
    text.replace(jsonValue, QString(R"(\1"%1")").arg(kRedacted));
    // ?code=… and &id_token=… in an address, its fragment or a form.
    static const QRegularExpression parameter(
        QString(R"REGEX(((?:^|[?&#;\s"'])(?:%1|code)=)[^&#;\s"']*)REGEX").arg(kSecretNames),
        QRegularExpression::CaseInsensitiveOption);
    text.replace(parameter, QString(R"(\1%1)").arg(kRedacted));
    static const QRegularExpression bearer(R"((Bearer\s+)[A-Za-z0-9._~+/=-]+)",
                                           QRegularExpression::CaseInsensitiveOption);
    text.replace(bearer, QString(R"(\1%1)").arg(kRedacted));
    return text;
}

}  // namespace velmora
