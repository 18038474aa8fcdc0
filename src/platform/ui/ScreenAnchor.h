#pragma once

#include <span>

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>

#include "platform/scene/Object.h"

namespace velmora {

/// Puts a 2D marker where the main camera sees its object.
class ScreenAnchor : public Tracked<ScreenAnchor> {
    Q_OBJECT
    Q_PROPERTY(QString marker MEMBER marker CONSTANT)
    Q_PROPERTY(QPointF point MEMBER point_ NOTIFY Moved)
    Q_PROPERTY(bool inFront MEMBER inFront_ NOTIFY Moved)
    /// The room that the drawn marker takes, which the screen reports. Markers with room keep out of each other's way.
    Q_PROPERTY(QSizeF keepApart MEMBER keepApart)
    /// A marker that stays where its object is, as one that a tap on the scene behind it must meet; the others move
    /// the whole way out of its room.
    Q_PROPERTY(bool stays MEMBER stays)

public:
    /// The QML type that draws the marker.
    QString marker = "ImageMarker";

    QSizeF keepApart;
    bool stays = false;

    /// Follows the object and the camera as they stand now.
    void Project();
    /// Projects them all, then moves markers that would cover one another apart, each as little as it can, and out
    /// of the rectangles kept free. The same view always gives the same places, so nothing jitters from frame to frame.
    static void ProjectAll(std::span<ScreenAnchor* const> anchors, std::span<const QRectF> keptFree = {});

protected:
    void CopyFrom(const Component& original) override { marker = static_cast<const ScreenAnchor&>(original).marker; }

Q_SIGNALS:
    void Moved();

private:
    void Show(QPointF point, bool inFront);

    /// From the top left, as QML counts.
    QPointF point_;
    bool inFront_ = false;
};

/// Something shown in the scene that markers keep off, as content engraved on a stone, which no plus may cover: the
/// rectangle of the window that the box of its object covers, as the main camera sees it now.
class ScreenKeepOff : public Tracked<ScreenKeepOff> {
    Q_OBJECT

public:
    /// Room left around the box, in pixels.
    double margin = 4;

    /// Empty while its object has no box or the box is not in front of the camera.
    QRectF Seen() const;
    /// The rectangles of every one that is active, after those given.
    static std::vector<QRectF> AllSeen(std::span<const QRectF> given);
};

/// Rectangles of the window that markers keep off, as the content that the customer is handling and its handles,
/// which the screen reports. One is enough for a window.
class ScreenKeptFree : public Component {
    Q_OBJECT
    Q_PROPERTY(QVariantList rects READ Rects WRITE SetRects)

public:
    static std::span<const QRectF> Current();

    QVariantList Rects() const;
    void SetRects(const QVariantList& rects);

protected:
    void OnDestroy() override;

private:
    std::vector<QRectF> rects_;
};

}  // namespace velmora
