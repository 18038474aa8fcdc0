#pragma once

#include <QAbstractListModel>

#include "platform/scene/Object.h"

namespace velmora {

/// Objects for a Repeater or a ListView, under the role "object". The list catches up once a frame.
class ObjectListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ObjectListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    virtual void Refresh() = 0;
    void Show(std::vector<Object*> objects);

private:
    std::vector<Object*> objects_;
};

/// The children of an object that are switched on.
class ChildModel : public ObjectListModel {
    Q_OBJECT
    // QML sees a plain QObject, since it knows no type of the object model.
    Q_PROPERTY(QObject* source READ Source WRITE SetSourceObject)

public:
    using ObjectListModel::ObjectListModel;

    Object* Source() const { return source_; }
    void SetSource(Object* source);
    void SetSourceObject(QObject* source) { SetSource(qobject_cast<Object*>(source)); }

protected:
    void Refresh() override;

private:
    Ref<Object> source_;
    bool stale_ = false;
};

/// The objects that have an active ScreenAnchor.
class AnchorModel : public ObjectListModel {
    Q_OBJECT

public:
    using ObjectListModel::ObjectListModel;

protected:
    void Refresh() override;
};

}  // namespace velmora
