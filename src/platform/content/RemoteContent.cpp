/*
 * Loads content by address from a host, through an index that lists the files of each address with
 * their hashes and sizes, and keeps index and files in a local cache. A request becomes a
 * ContentOperation: Begin creates it, WithIndex waits for the index, IndexReady works out its
 * files, FileDone counts them in, and a load ends with Decode. Finish sets the outcome once, and
 * ContentHandle lets the caller poll it. The shared State holds the index, the jobs and the
 * waiting operations; replies refer to it weakly, so they may arrive after it is gone.
 */
#include "platform/content/RemoteContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

#include "platform/Log.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentReader.h"
#include "platform/content/RemoteContentState.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"

namespace velmora {

using Kind = ContentOperation::Kind;

float DownloadStatus::Percent() const {
    // With nothing to fetch there is no ratio, so the answer jumps from 0 to 1 when the operation
    // is done.
    if (totalBytes < 1) return isDone ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes), 0.0f, 1.0f);
}

bool ContentHandle::IsValid() const { return operation_ && !operation_->released; }
bool ContentHandle::IsDone() const { return IsValid() && operation_->done; }
ContentStatus ContentHandle::Status() const { return IsValid() ? operation_->status : ContentStatus::None; }
// Unlike the other getters this one still answers after a release, so the reason of a failure
// stays readable.
QString ContentHandle::Error() const { return operation_ ? operation_->error : "The handle refers to no operation."; }

float ContentHandle::PercentComplete() const {
    if (!IsValid()) return 0;
    if (operation_->done) return 1;
    const auto owner = operation_->owner.lock();
    // Until IndexReady has added up the file sizes, neededBytes is zero and the progress stays at
    // 0.
    if (!owner || operation_->neededBytes < 1) return 0;
    // Bytes in the cache count, and those on the way; decoding is the last tenth.
    qint64 ready = operation_->neededBytes - operation_->totalBytes + owner->Downloaded(*operation_);
    return 0.9f * std::clamp(static_cast<float>(ready) / static_cast<float>(operation_->neededBytes), 0.0f, 1.0f);
}

DownloadStatus ContentHandle::GetDownloadStatus() const {
    if (!IsValid()) return {};
    const auto owner = operation_->owner.lock();
    return {owner ? owner->Downloaded(*operation_) : 0, operation_->totalBytes, operation_->done};
}

// The caller shares ownership of the result, so an object already taken from here outlives the
// release of the handle.
std::shared_ptr<void> ContentHandle::ResultObject() const { return IsValid() ? operation_->result : nullptr; }
std::type_index ContentHandle::ResultType() const { return IsValid() ? operation_->resultType : typeid(void); }
QString ContentHandle::ResultTypeName() const { return IsValid() ? operation_->resultTypeName : QString(); }
qint64 ContentHandle::SizeResult() const { return IsValid() ? operation_->size : 0; }
QStringList ContentHandle::CatalogsResult() const { return IsValid() ? operation_->catalogs : QStringList(); }

// The released flag sits on the operation and IsValid reads it, so a second call does nothing and
// openHandles goes down once. When the State is gone, there are no jobs or counts left to update.
void ContentHandle::Release() {
    if (!IsValid()) return;
    if (const auto owner = operation_->owner.lock()) {
        owner->Release(*operation_);
    } else {
        operation_->released = true;
        operation_->result.reset();
    }
}

RemoteContent& RemoteContent::Get() {
    static RemoteContent content;
    return content;
}

RemoteContent::RemoteContent() : state_(std::make_shared<State>()) {}
// Operations still under way get an outcome here, so that a handle that is polled does not wait
// forever.
RemoteContent::~RemoteContent() { state_->FailAll("The remote content has closed."); }

void RemoteContent::RegisterDecoder(const QString& contentType, const QString& typeName, std::type_index type,
                                    Decoder decode) {
    state_->decoders[contentType] = {typeName, type, std::move(decode)};
}

void RemoteContent::Configure(Settings settings) {
    // This comes first, while the jobs and waiting operations still belong to the old settings;
    // afterwards the index is dropped too, and the next request loads one for the new address.
    state_->FailAll("The content host was changed.");
    state_->settings = std::move(settings);
    QString url = state_->settings.contentUrl.toString();
    // Without the slash, resolving a file name would replace the last part of the path:
    // "index.hash" against "/pack" gives "/index.hash", against "/pack/" it gives
    // "/pack/index.hash".
    if (!url.isEmpty() && !url.endsWith('/')) state_->settings.contentUrl = QUrl(url + '/');
    state_->settings.parallelDownloads = std::max(1, state_->settings.parallelDownloads);
    state_->configured = !Http::Origin(state_->settings.contentUrl).isEmpty();
    state_->index.reset();
    state_->checked.clear();
}

bool RemoteContent::IsConfigured() const { return state_->configured; }
const RemoteContent::Settings& RemoteContent::GetSettings() const { return state_->settings; }

// The operation can be finished by the time the handle is returned, for example when no host is
// set or when a cached index lacks the address. WithIndex leaves a finished operation alone, so
// the outcome of Begin needs no check here.
ContentHandle RemoteContent::LoadAssetAsync(const QString& address) {
    auto operation = state_->Begin(Kind::Load);
    operation->addresses = {address};
    state_->WithIndex(operation);
    return ContentHandle(operation);
}

ContentHandle RemoteContent::GetDownloadSizeAsync(const QStringList& addresses) {
    auto operation = state_->Begin(Kind::Size);
    operation->addresses = addresses;
    state_->WithIndex(operation);
    return ContentHandle(operation);
}

ContentHandle RemoteContent::DownloadDependenciesAsync(const QStringList& addresses) {
    auto operation = state_->Begin(Kind::Download);
    operation->addresses = addresses;
    state_->WithIndex(operation);
    return ContentHandle(operation);
}

ContentHandle RemoteContent::CheckForCatalogUpdates() {
    auto operation = state_->Begin(Kind::Check);
    // Begin has already failed the operation in this case.
    if (!state_->configured) return ContentHandle(operation);
    const std::weak_ptr<ContentOperation> weak = operation;
    // A new start compares against the index that the last one cached, so that an unchanged catalog is not fetched.
    if (!state_->indexLoading) state_->UseCachedIndex();
    // Without an index the local hash is empty, so whatever valid hash the host sends counts as an
    // update.
    const QString localHash = state_->index ? state_->index->hash : QString();
    // What a reply's callback holds it keeps alive until the reply is deleted: the state only by a weak reference.
    state_->FetchSmall(state_->Address("index.hash"), 1024,
                       [self = state_->weak_from_this(), weak, localHash](const QByteArray& body, QString error) {
                           const auto state = self.lock();
                           const auto operation = weak.lock();
                           // The reply may come after the handle was released or the host was
                           // changed, and then there is nothing left to report.
                           if (!state || !operation || operation->done) return;
                           const QString remote = QString::fromLatin1(body).trimmed();
                           // The form is checked so that, say, an HTML page sent in place of the
                           // hash is reported as an error and not as a new catalog.
                           if (error.isEmpty() && !IsContentHash(remote)) error = "index.hash holds no SHA-256.";
                           if (error.isEmpty() && remote != localHash) operation->catalogs = {state->CatalogId()};
                           state->Finish(*operation, error.isEmpty(), error);
                       });
    return ContentHandle(operation);
}

ContentHandle RemoteContent::UpdateCatalogs(const QStringList& catalogs) {
    auto operation = state_->Begin(Kind::Update);
    if (!state_->configured) return ContentHandle(operation);
    operation->catalogs = catalogs;
    // The only catalog is the one named by the content address. A list without it, such as the
    // empty result of a check that found no change, succeeds without a fetch.
    if (!catalogs.contains(state_->CatalogId())) {
        state_->Finish(*operation, true);
        return ContentHandle(operation);
    }
    const std::weak_ptr<ContentOperation> weak = operation;
    state_->FetchIndex(
        [self = state_->weak_from_this(), weak](const std::shared_ptr<ContentIndex>& index, const QString& error) {
            const auto state = self.lock();
            const auto operation = weak.lock();
            if (!state || !operation || operation->done) return;
            // On success the State already uses the new index, as FetchIndex installs it before it
            // calls back.
            state->Finish(*operation, index != nullptr, error);
        });
    return ContentHandle(operation);
}

std::vector<ResourceLocatorInfo> RemoteContent::ResourceLocators() const {
    if (!state_->configured) return {};
    return {{state_->CatalogId(), true, state_->index ? state_->index->hash : QString(),
             state_->Address("index.hash").toString()}};
}

int RemoteContent::OpenHandleCount() const { return state_->openHandles; }

// The list is empty until an index has been loaded; asking for it does not start that.
QStringList RemoteContent::Addresses() const {
    QStringList addresses;
    if (state_->index)
        for (const auto& entry : state_->index->addresses) addresses.append(entry.first);
    return addresses;
}

RemoteContent::State::~State() {
    // The downloads of this content stop with it; the access manager is shared, and goes with the application.
    for (auto& [hash, job] : jobs)
        if (job) Http::LetGo(job->reply);
    // The last hold on the state may go inside the pump's own timeout.
    if (pump) pump->deleteLater();
}

QString RemoteContent::State::CatalogId() const { return settings.contentUrl.toString(); }

QString RemoteContent::State::CacheFolder() const {
    if (!settings.cacheFolder.isEmpty()) return settings.cacheFolder;
    return Device::CacheFolder() + "/content";
}

// The name is the hash of the content, so addresses that share a file share one copy, and a
// changed file gets a new name instead of meeting its old copy.
QString RemoteContent::State::CachedFile(const QString& hash) const { return CacheFolder() + "/files/" + hash; }

QString RemoteContent::State::CachedIndexFile() const {
    // The address is hashed, so that no part of it becomes a path.
    return CacheFolder() + "/indexes/" + Sha256(CatalogId().toUtf8()) + ".json";
}

QUrl RemoteContent::State::Address(const QString& file) const { return settings.contentUrl.resolved(QUrl(file)); }

// The operation is counted as open even when it fails right here, and Release takes it off again.
// It knows its State only weakly, so a handle that is kept does not keep the State alive.
std::shared_ptr<ContentOperation> RemoteContent::State::Begin(Kind kind) {
    auto operation = std::make_shared<ContentOperation>();
    operation->kind = kind;
    operation->owner = weak_from_this();
    ++openHandles;
    if (!configured) Finish(*operation, false, "No content host is set.");
    return operation;
}

void RemoteContent::State::Finish(ContentOperation& operation, bool succeeded, const QString& error) {
    // The first outcome stands. Callers such as Release rely on this and call Finish without
    // asking whether the operation is done.
    if (operation.done) return;
    operation.done = true;
    operation.status = succeeded ? ContentStatus::Succeeded : ContentStatus::Failed;
    operation.error = succeeded ? QString() : error;
    // DropInterest works from this set, so whoever wants to give up the files must call it before
    // Finish.
    operation.waiting.clear();
    // An operation keeps its index alive while it runs; letting go here frees one that has been
    // replaced meanwhile.
    operation.index.reset();
}

void RemoteContent::State::FailAll(const QString& error) {
    // The list is emptied before the walk, so nothing that runs inside can meet it half processed.
    for (const auto& operation : std::exchange(awaitingIndex, {})) Finish(*operation, false, error);
    for (auto& [hash, job] : jobs) {
        for (const auto& waiter : job->waiters)
            if (const auto operation = waiter.lock()) Finish(*operation, false, error);
        CancelFetch(*job);
    }
    for (const auto& weak : std::exchange(decoding, {}))
        if (const auto operation = weak.lock()) Finish(*operation, false, error);
    jobs.clear();
    queue.clear();
    fetching.clear();
    indexLoading = false;
}

void RemoteContent::State::Release(ContentOperation& operation) {
    operation.released = true;
    operation.result.reset();
    --openHandles;
    // The order matters: Finish clears the waiting set, and the jobs would then keep this
    // operation as a waiter. For an operation that was already done, Finish changes nothing and
    // its status stays on record.
    DropInterest(operation);
    Finish(operation, false, "The handle was released.");
}

void RemoteContent::State::DropInterest(ContentOperation& operation) {
    // Files that nobody else awaits are given up.
    for (const QString& hash : std::exchange(operation.waiting, {})) {
        const auto job = jobs.find(hash);
        // The file may have ended already, or FailAll may have cleared the jobs.
        if (job == jobs.end()) continue;
        // Besides this operation, waiters that have expired or are done are swept out, so they do
        // not keep a fetch going that nobody needs.
        std::erase_if(job->second->waiters, [&](const auto& waiter) {
            const auto other = waiter.lock();
            return !other || other.get() == &operation || other->done;
        });
        if (!job->second->waiters.empty()) continue;
        CancelFetch(*job->second);
        std::erase(queue, hash);
        jobs.erase(job);
    }
    // Runs after the loop, when neither the queue nor the jobs name the dropped files any more.
    StartFetches();
}

// Passes the operation to IndexReady at once if an index is in memory or in the cache, and
// otherwise parks it. Operations that arrive during a fetch join the same list, so one fetch
// serves them together.
void RemoteContent::State::WithIndex(std::shared_ptr<ContentOperation> operation) {
    if (operation->done) return;
    if (index) return IndexReady(operation);
    awaitingIndex.push_back(std::move(operation));
    if (indexLoading) return;
    indexLoading = true;

    // A cached index serves at once, so that the content loads while its host is down.
    UseCachedIndex();
    if (index) {
        indexLoading = false;
        for (const auto& waiting : std::exchange(awaitingIndex, {})) IndexReady(waiting);
        return;
    }
    // FetchIndex checks its weak reference to the State before it calls back, so the plain this is
    // alive whenever this runs.
    FetchIndex([this](const std::shared_ptr<ContentIndex>& fetched, const QString& error) {
        // The flag is cleared before the operations go on, so that after a failure the next
        // request starts a new fetch.
        indexLoading = false;
        for (const auto& waiting : std::exchange(awaitingIndex, {})) {
            if (fetched)
                IndexReady(waiting);
            else
                Finish(*waiting, false, "The content index could not be fetched: " + error);
        }
    });
}

void RemoteContent::State::UseCachedIndex() {
    if (index) return;
    QFile cached(CachedIndexFile());
    if (!cached.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = cached.readAll();
    try {
        // The empty bytes tell UseIndex that this index came from the cache and need not be
        // written again.
        UseIndex(ParseContentIndex(bytes, "the cached content index"), {});
    } catch (const ContentError& error) {
        Log::Warning(QString("[RemoteContent] %1; it is fetched again.").arg(error.what()));
        // With the damaged file gone, index stays null and WithIndex goes on to fetch.
        cached.remove();
    }
}

// Fetches the hash first and then the index, which must match it. On success the index is
// installed and then passed to done; otherwise done gets null and the reason. If the State has
// gone in between, done is not called at all.
void RemoteContent::State::FetchIndex(const std::function<void(std::shared_ptr<ContentIndex>, QString)>& done) {
    const auto self = weak_from_this();
    FetchSmall(Address("index.hash"), 1024, [self, done](const QByteArray& hashText, QString error) {
        const auto state = self.lock();
        if (!state) return;
        const QString expected = QString::fromLatin1(hashText).trimmed();
        if (error.isEmpty() && !IsContentHash(expected)) error = "index.hash holds no SHA-256.";
        if (!error.isEmpty()) return done(nullptr, error);
        state->FetchSmall(state->Address("index.json"), AssetLibrary::kLargestFile,
                          [self, done, expected](const QByteArray& bytes, const QString& error) {
                              if (!self.lock()) return;
                              if (!error.isEmpty()) return done(nullptr, error);
                              // Hashing and reading the index of a large catalog takes tens of milliseconds, too
                              // long for one frame: a worker does it, and the answer comes back between frames.
                              // The worker hands the callback on rather than keep a copy: what the callback holds
                              // may be the last hold on the content's state, which must end on this thread.
                              QThreadPool::globalInstance()->start([self, done = done, expected, bytes]() mutable {
                                  std::shared_ptr<ContentIndex> index;
                                  QString refusal;
                                  if (Sha256(bytes) != expected) {
                                      refusal = "index.json does not match index.hash; it may be half published.";
                                  } else {
                                      try {
                                          index = ParseContentIndex(bytes, "index.json");
                                      } catch (const ContentError& refused) {
                                          refusal = QString::fromUtf8(refused.what());
                                      }
                                  }
                                  QMetaObject::invokeMethod(
                                      QCoreApplication::instance(),
                                      [self, done = std::move(done), index, refusal, bytes] {
                                          const auto state = self.lock();
                                          if (!state) return;
                                          // The index is installed before the callback, because
                                          // the one from WithIndex calls IndexReady, which reads
                                          // it from the State.
                                          if (index) state->UseIndex(index, bytes);
                                          done(index, refusal);
                                      },
                                      Qt::QueuedConnection);
                              });
                          });
    });
}

void RemoteContent::State::UseIndex(std::shared_ptr<ContentIndex> newIndex, const QByteArray& bytes) {
    // The library maps every path of the index to its place in the cache, whether or not the file
    // is there yet. Locate looks for the file only when it is read, and by then a load has its
    // files.
    std::map<QString, QString> files;
    for (const auto& [address, entry] : newIndex->addresses)
        for (const auto& [path, hash] : entry.files) files[path] = CachedFile(hash);
    newIndex->library = std::make_shared<AssetLibrary>(std::move(files), "the remote content", settings.components);
    // Operations under way hold the index they started with, so replacing it here does not change
    // their files or sizes.
    index = std::move(newIndex);
    if (bytes.isEmpty()) return;
    QDir().mkpath(QFileInfo(CachedIndexFile()).path());
    // QSaveFile writes beside the target and replaces it on commit, so an interrupted write leaves
    // the earlier index whole. A failure here costs only the cached copy; the index in memory
    // serves on.
    QSaveFile file(CachedIndexFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Log::Warning("[RemoteContent] The content index could not be cached: " + file.errorString());
}

void RemoteContent::State::IndexReady(const std::shared_ptr<ContentOperation>& operation) {
    if (operation->done) return;
    // A set, so that a file shared by several addresses is counted and fetched once.
    std::set<QString> hashes;
    for (const QString& address : operation->addresses) {
        const ContentIndexEntry* entry = index->Find(address);
        if (!entry && operation->kind == Kind::Load) return Finish(*operation, false, "No content at " + address + '.');
        // A size query or a pre-download passes over an unknown address and goes on with the rest;
        // only a load fails on it.
        if (!entry) continue;
        for (const auto& [path, hash] : entry->files) hashes.insert(hash);
    }
    for (const QString& hash : hashes) operation->neededBytes += index->sizes.at(hash);

    if (operation->kind == Kind::Size) {
        // With one file of 10 MB in the cache and one of 30 MB outside it, neededBytes is 40 MB
        // and the size reported is 30 MB.
        for (const QString& hash : hashes)
            if (!IsCached(hash)) operation->size += index->sizes.at(hash);
        return Finish(*operation, true);
    }
    operation->index = index;
    // The files to fetch and their total are complete before the first one is awaited, because the
    // progress counts below and in FileDone look files up in fetched.
    for (const QString& hash : hashes) {
        if (!IsCached(hash)) {
            operation->fetched.insert(hash);
            operation->totalBytes += index->sizes.at(hash);
        }
    }
    for (const QString& hash : hashes) {
        // A file that cannot even be started, as in a cache that cannot be written, ends a load there and then.
        if (operation->done) return;
        // Where Await answers true there is nothing to wait for, so a file that was to be fetched
        // counts as ended at once.
        if (!Await(operation, hash))
            operation->waiting.insert(hash);
        else if (operation->fetched.contains(hash))
            operation->fetchedEndedBytes += index->sizes.at(hash);
    }
    // The empty hash is in no set, so this call counts nothing and only sends the operation on to
    // decoding or to its end.
    if (operation->waiting.empty()) FileDone(operation, {}, true, {});
}

// Takes note that one file has ended, well or badly, and moves the operation on when it was the
// last one awaited.
void RemoteContent::State::FileDone(const std::shared_ptr<ContentOperation>& operation, const QString& hash,
                                    bool succeeded, const QString& failure) {
    if (operation->done || operation->released) return;
    // The erase answers 1 only while the file is still awaited, so its bytes are added once. A
    // failed file is added too, which lets the progress run on to the end.
    if (operation->waiting.erase(hash) && operation->fetched.contains(hash) && operation->index)
        operation->fetchedEndedBytes += operation->index->sizes.at(hash);
    if (!succeeded) {
        ++operation->failedFiles;
        if (operation->error.isEmpty()) operation->error = failure;
        // A load needs every file, so it fails at the first; a pre-download brings in all that it can.
        if (operation->kind == Kind::Load) {
            // Gives up the other files while the waiting set still names them; Finish would clear
            // it.
            DropInterest(*operation);
            return Finish(*operation, false, failure);
        }
    }
    if (!operation->waiting.empty()) return;
    if (operation->kind == Kind::Load) {
        // Decoding is not done here, inside the handling of a file; the operation is put in line
        // and Wake is called.
        decoding.push_back(operation);
        return Wake();
    }
    if (operation->failedFiles > 0) {
        const QString error =
            QString("%1 file(s) could not be fetched; the first: %2").arg(operation->failedFiles).arg(operation->error);
        return Finish(*operation, false, error);
    }
    Finish(*operation, true);
}

void RemoteContent::State::Decode(ContentOperation& operation) {
    if (operation.done || operation.released || !operation.index) return;
    // A load has exactly one address, and IndexReady found it in this same index, so the entry
    // exists.
    const ContentIndexEntry* entry = operation.index->Find(operation.addresses.value(0));
    const auto decoder = decoders.find(entry->type);
    if (decoder == decoders.end())
        return Finish(operation, false, "No loader for content of the type \"" + entry->type + "\".");
    try {
        // The library belongs to the operation's own index, so the paths lead to the files that
        // were fetched for it even if a newer index is in use.
        const ContentReader reader = operation.index->library->ReadJson(entry->entry);
        operation.result = decoder->second.decode(reader);
        operation.resultType = decoder->second.type;
        operation.resultTypeName = decoder->second.typeName;
    } catch (const std::exception& error) {
        return Finish(operation, false, QString::fromUtf8(error.what()));
    }
    // A decoder that returns null counts as failed; when there is a result, Finish drops the text
    // given here.
    Finish(operation, operation.result != nullptr, "The loader made nothing of " + entry->entry + '.');
}

}  // namespace velmora
