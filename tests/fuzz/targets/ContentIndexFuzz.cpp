/*
 * Parses the input as a content index and walks the result, so that an accepted index keeps the
 * rules its users rely on: names that lead back to their entry, paths inside the folder, and
 * hashes with a sound size. Only ContentError counts as a refusal; any other exception leaves the
 * target.
 */
#include <QDir>

#include "fuzz/targets/FuzzSupport.h"
#include "platform/content/ContentError.h"
#include "platform/content/RemoteContentState.h"

namespace velmora::fuzz {

void ContentIndex(Input input) {
    std::shared_ptr<velmora::ContentIndex> index;
    try {
        index = ParseContentIndex(Bytes(input), "index.json");
    } catch (const ContentError&) {
        return;
    }
    if (!index) Violated("an index that is read is there");

    for (const auto& [address, entry] : index->addresses) {
        if (address.trimmed().isEmpty()) Violated("every address has a name");
        // Pointers are compared, so Find must give this very entry and not an equal one under
        // another name.
        if (index->Find(address) != &entry) Violated("an address finds its own entry");
        if (!entry.files.contains(entry.entry)) Violated("an entry file is one of the address's files");
        for (const auto& [path, hash] : entry.files) {
            // The remote content reads each path from the cache file of its hash, so a path is only ever a key.
            if (path.isEmpty() || QDir::isAbsolutePath(path) || path == ".." || path.startsWith("../") ||
                QDir::cleanPath(path) != path)
                Violated("no path of the content leaves its folder");
            if (!IsContentHash(hash) || !index->sizes.contains(hash)) Violated("a file is named by a known SHA-256");
        }
    }
    for (const auto& [hash, size] : index->sizes)
        if (!IsContentHash(hash) || size < 0 || size > AssetLibrary::kLargestFile) Violated("sizes are sound");
}

}  // namespace velmora::fuzz
