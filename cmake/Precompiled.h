#pragma once

#include <algorithm>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <variant>
#include <vector>

#include <QAbstractListModel>
#include <QColor>
#include <QEasingCurve>
#include <QImage>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QUrl>
#include <QVariant>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
