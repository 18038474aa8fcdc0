#include "platform/ui/ObjectModels.h"

#include "platform/Lists.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/ScreenAnchor.h"

namespace velmora {

ObjectListModel::ObjectListModel(QObject* parent) : QAbstractListModel(parent) {
    for (auto moment : {&Runtime::Draw, &Runtime::Freeing})
        connect(&Runtime::Get(), moment, this, &ObjectListModel::Refresh);
}

int ObjectListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(objects_); }

QVariant ObjectListModel::data(const QModelIndex& index, int) const {
    Object* const* object = EntryAt(objects_, index.row());
    return object ? QVariant::fromValue(*object) : QVariant();
}

QHash<int, QByteArray> ObjectListModel::roleNames() const { return {{Qt::UserRole, "object"}}; }

void ObjectListModel::Show(std::vector<Object*> objects) {
    if (objects == objects_) return;
    // The rows go and come rather than the model being reset: a list view that is still making the item of a row when
    // the model is reset cancels it by its old row, which Qt refuses with a warning once the rows are fewer.
    if (!objects_.empty()) {
        beginRemoveRows({}, 0, Count(objects_) - 1);
        objects_.clear();
        endRemoveRows();
    }
    if (objects.empty()) return;
    beginInsertRows({}, 0, Count(objects) - 1);
    objects_ = std::move(objects);
    endInsertRows();
}

void ChildModel::SetSource(Object* source) {
    if (source_) source_->disconnect(this);
    source_ = source;
    if (source) connect(source, &Object::ChildrenChanged, this, [this] { stale_ = true; });
    stale_ = true;
    Refresh();
}

void ChildModel::Refresh() {
    if (!source_) return Show({});
    if (!std::exchange(stale_, false)) return;
    auto children = source_->Children();
    std::erase_if(children, [](const Object* child) { return !child->IsActiveSelf(); });
    Show(std::move(children));
}

void AnchorModel::Refresh() {
    std::vector<Object*> objects;
    ScreenAnchor::ProjectAll(ScreenAnchor::Active(), ScreenKeepOff::AllSeen(ScreenKeptFree::Current()));
    for (ScreenAnchor* anchor : ScreenAnchor::Active()) objects.push_back(&anchor->Owner());
    Show(std::move(objects));
}

}  // namespace velmora
