#pragma once

#include "catalog/CatalogSources.h"
#include "catalog/CompanyLettoraDescriptionSO.h"
#include "catalog/CompanyPavingDescriptionSO.h"
#include "platform/content/ContentReader.h"

// The content files that stand on their own, as docs/content.md describes them.
namespace velmora {

void ReadValue(const ContentReader& file, GraveDescriptionSO& grave);
void ReadValue(const ContentReader& file, MemorialDescriptionSO& memorial);
void ReadValue(const ContentReader& file, AddDescriptionSO& add);
void ReadValue(const ContentReader& file, MaterialDescriptionSO& material);
void ReadValue(const ContentReader& file, CompanyPavingDescriptionSO& paving);
void ReadValue(const ContentReader& file, CompanyLettoraDescriptionSO& lettora);

/// An index into a list, which cannot be negative. Leaves the index as it is when the key is missing.
void ReadIndex(const ContentReader& file, const QString& key, int& index);

}  // namespace velmora

/// Reads a record's member from the key of the same name.
#define VELMORA_READ(reader, record, member) (reader).Read(#member, (record).member)
#define VELMORA_READ_INDEX(reader, record, member) ReadIndex(reader, #member, (record).member)
