#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/Log.h"
#include "platform/content/RemoteContentState.h"
#include "platform/net/Http.h"

namespace velmora {
namespace {

/// Work between two frames is cut into slices of about this many milliseconds, so that no frame waits long.
constexpr qint64 kSliceMs = 6;
constexpr qint64 kCheckChunk = 1 << 20;

/// What failed in words, the server's status where it gave one.
QString FailureOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) return QString("the content host answered HTTP %1").arg(status);
    if (reply.error() == QNetworkReply::OperationCanceledError) return "the content host stopped answering";
    return reply.errorString();
}

}  // namespace

QNetworkAccessManager& RemoteContent::State::Network() {
    // One for every content, a child of the application, so that it goes before the application does. Deleting it
    // with a content would take down replies that have finished but whose deferred deletion is still to come.
    static QPointer<QNetworkAccessManager> network;
    if (!network) network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

void RemoteContent::State::FetchSmall(const QUrl& url, qint64 largest, std::function<void(QByteArray, QString)> done) {
    QNetworkRequest request(url);
    request.setTransferTimeout(Http::StallTimeout());
    QPointer<QNetworkReply> reply = Network().get(request);
    // Answers longer than any such file are cut off rather than read into memory.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, largest](qint64 received, qint64) {
        if (received > largest && reply) Http::Abort(*reply);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, largest, done, url] {
        if (!reply) return;
        reply->deleteLater();
        const QByteArray body = reply->readAll();
        if (body.size() > largest) return done({}, url.fileName() + " is longer than it can be");
        if (reply->error() != QNetworkReply::NoError) return done({}, FailureOf(*reply));
        done(body, {});
    });
}

bool RemoteContent::State::IsCached(const QString& hash) const {
    const QFileInfo file(CachedFile(hash));
    return file.isFile() && index && index->sizes.contains(hash) && file.size() == index->sizes.at(hash);
}

bool RemoteContent::State::Await(const std::shared_ptr<ContentOperation>& operation, const QString& hash) {
    if (checked.contains(hash) && IsCached(hash)) return true;
    auto& job = jobs[hash];
    if (!job) {
        job = std::make_unique<FileJob>();
        job->hash = hash;
        job->size = operation->index->sizes.at(hash);
        // A file that lies in the cache from an earlier run is read once before it is trusted again.
        checked.erase(hash);
        if (IsCached(hash)) {
            job->step = FileJob::Step::Check;
            checks.push_back(hash);
            Wake();
        } else {
            queue.push_back(hash);
        }
    }
    job->waiters.push_back(operation);
    StartFetches();
    return false;
}

void RemoteContent::State::StartFetches() {
    while (std::ssize(fetching) < settings.parallelDownloads && !queue.empty()) {
        const QString hash = queue.front();
        queue.pop_front();
        const auto job = jobs.find(hash);
        if (job != jobs.end() && job->second->step == FileJob::Step::Queued) Fetch(*job->second);
    }
}

namespace {

/// Why a file of the cache could not be written. A write that the disk cuts short has no error of the system's.
QString WriteFailure(const QFile& file) {
    const bool known = file.error() != QFileDevice::NoError && file.errorString() != QLatin1String("Unknown error");
    return "the cache cannot be written: " + (known ? file.errorString() : QString("the disk is full"));
}

/// Renames a finished download to its place in the cache; the error, or empty.
QString EnterCache(QFile& part, const QString& target) {
    part.close();
    if (part.error() != QFileDevice::NoError) return WriteFailure(part);
    QFile::remove(target);
    if (!part.rename(target)) return "the cache cannot be written: " + part.errorString();
    return {};
}

}  // namespace

void RemoteContent::State::Fetch(FileJob& job) {
    job.step = FileJob::Step::Fetch;
    fetching.insert(job.hash);
    QDir().mkpath(CacheFolder() + "/files");
    // The file enters the cache by a rename, only after its hash matched. Nothing is synced to the disk for it: a
    // file that an earlier run left is read and checked once before it is trusted.
    job.writing = std::make_unique<QFile>(CachedFile(job.hash) + ".part");
    if (!job.writing->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fetching.erase(job.hash);
        return JobDone(job.hash, false, "the cache cannot be written: " + job.writing->errorString());
    }
    job.digest.reset();
    job.received = 0;
    QNetworkRequest request(Address("files/" + job.hash));
    request.setTransferTimeout(Http::StallTimeout());
    job.reply = Network().get(request);
    const auto self = weak_from_this();
    const QString hash = job.hash;
    QObject::connect(job.reply, &QNetworkReply::readyRead, job.reply, [self, hash] {
        if (const auto state = self.lock(); state && state->jobs.contains(hash)) state->Received(*state->jobs[hash]);
    });
    QObject::connect(job.reply, &QNetworkReply::finished, job.reply, [self, hash] {
        if (const auto state = self.lock()) state->Fetched(hash);
    });
}

void RemoteContent::State::Received(FileJob& job) {
    if (!job.reply || !job.failure.isEmpty()) return;
    const QByteArray bytes = job.reply->readAll();
    if (job.received + bytes.size() > job.size) {
        job.failure = "the content host sent more than the index says";
        // Aborting here would finish the reply while this job is still being read.
        QTimer::singleShot(0, job.reply, [reply = job.reply] { Http::Abort(*reply); });
        return;
    }
    job.received += bytes.size();
    job.digest.addData(bytes);
    if (job.writing->write(bytes) != bytes.size()) {
        job.failure = WriteFailure(*job.writing);
        QTimer::singleShot(0, job.reply, [reply = job.reply] { Http::Abort(*reply); });
    }
}

void RemoteContent::State::CancelFetch(FileJob& job) {
    if (job.step != FileJob::Step::Fetch) return;
    fetching.erase(job.hash);
    job.step = FileJob::Step::Queued;
    if (job.writing) job.writing->remove();
    Http::LetGo(job.reply);
    job.reply = nullptr;
}

void RemoteContent::State::Fetched(const QString& hash) {
    const auto found = jobs.find(hash);
    if (found == jobs.end() || !found->second->reply) return;
    FileJob& job = *found->second;
    Received(job);
    QNetworkReply& reply = *job.reply;
    QString failure = job.failure;
    if (failure.isEmpty() && reply.error() != QNetworkReply::NoError) failure = FailureOf(reply);
    if (failure.isEmpty() && job.received != job.size)
        failure = QString("the download was cut off after %1 of %2 bytes").arg(job.received).arg(job.size);
    if (failure.isEmpty() && QString::fromLatin1(job.digest.result().toHex()) != hash)
        failure = "the download is damaged: its SHA-256 is not the one of the index";
    if (failure.isEmpty()) failure = EnterCache(*job.writing, CachedFile(hash));
    if (!failure.isEmpty()) job.writing->remove();
    job.reply->disconnect();
    job.reply->deleteLater();
    job.reply = nullptr;
    fetching.erase(hash);
    JobDone(hash, failure.isEmpty(), failure);
    StartFetches();
}

void RemoteContent::State::JobDone(const QString& hash, bool succeeded, const QString& failure) {
    const auto found = jobs.find(hash);
    if (found == jobs.end()) return;
    const std::unique_ptr<FileJob> job = std::move(found->second);
    jobs.erase(found);
    if (succeeded) checked.insert(hash);
    const QString error = "A file of the content (" + hash.left(12) + "…): " + failure;
    if (!succeeded) Log::Warning("[RemoteContent] " + error);
    for (const auto& waiter : job->waiters)
        if (const auto operation = waiter.lock()) FileDone(operation, hash, succeeded, error);
}

qint64 RemoteContent::State::Downloaded(const ContentOperation& operation) const {
    if (operation.waiting.empty()) return operation.totalBytes;
    // The files that have ended, and the few on the way: asked for in every frame, it must not grow with the catalog.
    qint64 bytes = operation.fetchedEndedBytes;
    for (const QString& hash : fetching) {
        if (!operation.waiting.contains(hash) || !operation.fetched.contains(hash)) continue;
        if (const auto job = jobs.find(hash); job != jobs.end()) bytes += job->second->received;
    }
    return std::min(bytes, operation.totalBytes);
}

void RemoteContent::State::Wake() {
    if (!pump) {
        pump = new QTimer(QCoreApplication::instance());
        pump->setSingleShot(true);
        pump->setInterval(0);
        const auto self = weak_from_this();
        QObject::connect(pump, &QTimer::timeout, pump, [self] {
            if (const auto state = self.lock()) state->Pump();
        });
    }
    if (!pump->isActive()) pump->start();
}

void RemoteContent::State::Pump() {
    QElapsedTimer slice;
    slice.start();
    while (slice.elapsed() < kSliceMs) {
        if (!decoding.empty()) {
            const auto operation = decoding.front().lock();
            decoding.pop_front();
            if (operation) Decode(*operation);
            continue;
        }
        while (!checks.empty()) {
            const auto job = jobs.find(checks.front());
            if (job != jobs.end() && job->second->step == FileJob::Step::Check) break;
            checks.pop_front();
        }
        if (checks.empty()) return;
        if (CheckSlice(*jobs.at(checks.front()), kCheckChunk)) checks.pop_front();
    }
    Wake();
}

bool RemoteContent::State::CheckSlice(FileJob& job, qint64 budget) {
    if (!job.reading) {
        job.reading = std::make_unique<QFile>(CachedFile(job.hash));
        job.digest.reset();
        if (!job.reading->open(QIODevice::ReadOnly)) job.reading->close();
    }
    if (job.reading->isOpen() && !job.reading->atEnd()) {
        job.digest.addData(job.reading->read(budget));
        if (!job.reading->atEnd()) return false;
    }
    const bool sound = job.reading->isOpen() && QString::fromLatin1(job.digest.result().toHex()) == job.hash;
    job.reading.reset();
    if (sound) {
        JobDone(job.hash, true, {});
        return true;
    }
    Log::Warning("[RemoteContent] A cached file (" + job.hash.left(12) + "…) was damaged; it is fetched again.");
    QFile::remove(CachedFile(job.hash));
    job.step = FileJob::Step::Queued;
    queue.push_back(job.hash);
    StartFetches();
    return true;
}

}  // namespace velmora
