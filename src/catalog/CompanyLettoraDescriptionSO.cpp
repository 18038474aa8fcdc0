/*
 * Keeps inscription blocks by id, with a shared pointer to the active one that can outlive its
 * place in the list.
 */
#include "catalog/CompanyLettoraDescriptionSO.h"

#include <algorithm>

namespace velmora {

CompanyLettoraDescriptionSO::BlockPtr CompanyLettoraDescriptionSO::GetBlock(const QString& blockId) const {
    const auto found = std::ranges::find(_lettoraBlocks, blockId, &LettoraBlock::blockId);
    return found == _lettoraBlocks.end() ? nullptr : *found;
}

LettoraBlock& CompanyLettoraDescriptionSO::SetActiveBlock(const QString& blockId) {
    _activeBlock = GetBlock(blockId);
    if (!_activeBlock) _activeBlock = _lettoraBlocks.emplace_back(std::make_shared<LettoraBlock>(blockId));
    return *_activeBlock;
}

LettoraBlock& CompanyLettoraDescriptionSO::EnsureActiveBlock() {
    return _activeBlock ? *_activeBlock : SetActiveBlock(kDefaultBlockId);
}

void CompanyLettoraDescriptionSO::RemoveBlock(const QString& blockId) {
    // Taken before the erase, so that the block is still owned once it has left the list.
    _activeBlock = GetBlock(blockId);
    std::erase(_lettoraBlocks, _activeBlock);
}

void CompanyLettoraDescriptionSO::RemoveAllBlocks() {
    _lettoraBlocks.clear();
    // Without the reset, EnsureActiveBlock would go on returning a block that the list no longer
    // holds.
    _activeBlock.reset();
}

}  // namespace velmora
