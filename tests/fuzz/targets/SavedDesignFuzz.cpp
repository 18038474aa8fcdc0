#include "fuzz/targets/FuzzSupport.h"
#include "saved_designs/document/VelmSavedDesignDocument.h"

namespace velmora::fuzz {

void SavedDesign(Input input) {
    // As the detail request reads the backend's answer.
    auto [detail, unreadable] = ParseRecord<VelmSavedGraveDetailDto>(Bytes(input));
    if (!detail) return;
    if (!unreadable.isEmpty()) Violated("a record that is read has no error");

    // What is read is written again as it was read: the saved form holds every value that the reader took.
    if (detail->design) {
        const QByteArray written = WriteJson(*detail->design, true);
        auto [again, error] = ParseRecord<VelmSavedDesignDocument>(written);
        if (!again || !error.isEmpty()) Violated("a written document can be read");
        if (WriteJson(*again, true) != written) Violated("a document reads back as it was written");
    }
}

}  // namespace velmora::fuzz
