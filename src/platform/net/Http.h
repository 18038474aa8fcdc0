#pragma once

#include <utility>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "platform/routine/Routine.h"

class QNetworkReply;

namespace velmora {

/// One part of a multipart form.
struct HttpFormPart {
    QByteArray name;
    QByteArray data;
    QByteArray contentType;
    /// Makes the part a file of this name.
    QString fileName;
};

/// What a request sends.
struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// When there are parts, they are the body, as a multipart form whose boundary the HTTP layer chooses.
    std::vector<HttpFormPart> form;
    /// Sent as "Authorization: Bearer …" to the origins below and to no other, at every hop of a redirect. Another
    /// address is still fetched, without it.
    QString bearerToken;
    /// Origins as Http::Origin gives them.
    QStringList tokenOrigins;
    /// Milliseconds without progress after which the request is given up; 0 takes Http::StallTimeout.
    int stallTimeout = 0;
};

struct HttpResponse {
    /// 0 when no answer came: no connection, a cut one, a stall, a TLS failure, a redirect that was not followed.
    int status = 0;
    QByteArray body;
    /// The HTTP layer's description of a failure, such as "HTTP/1.1 404 Not Found"; empty on success.
    QString error;
    /// The address that gave the answer, after redirects.
    QUrl url;

    /// The server was reached and answered below 400.
    bool Succeeded() const { return status > 0 && status < 400; }
};

struct HttpPicture {
    HttpResponse response;
    /// Null when the request failed or its answer is no picture; the response then says why.
    QImage image;
};

/// The HTTP client of everything that talks to servers, on Qt Network.
///
/// A request is awaited from a routine, which it resumes once a frame until the answer is in; a routine that is
/// destroyed meanwhile aborts it. The layer follows redirects itself, so that the token goes only where it may, and
/// never ignores a TLS error.
namespace Http {

Task<HttpResponse> Send(HttpRequest request);
/// A picture, decoded. An answer that is no picture fails with its status and the error "The answer is no picture.".
Task<HttpPicture> DownloadPicture(HttpRequest request);

/// "scheme://host:port", lower case, with the scheme's port where the address has none; empty for an address that
/// is not http or https.
QString Origin(const QUrl& url);

/// The setting for requests that name none: 30 s.
int StallTimeout();
void SetStallTimeout(int milliseconds);

/// Aborts a reply that runs. A reply that has failed already, as when the server cut the connection, runs on until
/// it finishes by itself, and is left to do so: aborting it then would fail it twice.
void Abort(QNetworkReply& reply);
/// Lets go of a reply that nobody waits for any more: disconnects it, aborts it and deletes it later.
void LetGo(QNetworkReply* reply);

/// Closes the connections that are kept open for later requests, as before a server goes away.
void CloseConnections();

/// False only when the device reports that it has no network; an unknown state counts as reachable.
bool IsNetworkReachable();

}  // namespace Http

}  // namespace velmora
