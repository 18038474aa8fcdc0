/*
 * Maps class and method names to registered functions, and carries answers back to named scene
 * objects. CallStatic runs the function within the call, while SendMessage only posts. Deliver
 * looks up the receiver when the event loop gets there, so an object renamed or added in between
 * counts as it is then.
 */
#include "platform/device/NativeBridge.h"

#include <map>

#include <QCoreApplication>
#include <QTimer>

#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

std::map<std::pair<QString, QString>, NativeBridge::StaticMethod>& Methods() {
    static std::map<std::pair<QString, QString>, NativeBridge::StaticMethod> methods;
    return methods;
}

// The active scene is searched before the kept objects, so its object wins when both have the
// name.
Object* FindNamed(const QString& name) {
    for (Object* root : {&Runtime::Get().ActiveScene().Root(), &Runtime::Get().Kept()}) {
        if (Object* found = root->Find(Search::IncludeInactive, [&](Object& object) { return object.name == name; }))
            return found;
    }
    return nullptr;
}

void Deliver(const QString& objectName, const QString& method, const QString& text) {
    // The runtime may have ended since the message was posted.
    if (!Runtime::Exists()) return;
    Object* object = FindNamed(objectName);
    bool delivered = false;
    for (Component* component :
         object ? object->GetAllInChildren<Component>(Search::IncludeInactive) : std::vector<Component*>()) {
        // The search also returns components of nodes further down, which are not addressed.
        if (&component->Owner() != object) continue;
        const QByteArray signature = method.toUtf8() + "(QString)";
        // Qt looks methods up by full signature: "OnSaved" is sought as "OnSaved(QString)".
        if (component->metaObject()->indexOfMethod(signature) < 0) continue;
        // Set before the call, so that a receiver which fails is not reported as missing.
        delivered = true;
        Log::Guarded([&] {
            QMetaObject::invokeMethod(component, method.toUtf8().constData(), Qt::DirectConnection,
                                      Q_ARG(QString, text));
        });
    }
    if (!delivered) Log::Warning("The message " + method + " found no receiver named " + objectName + ".");
}

}  // namespace

void NativeBridge::CallStatic(const QString& className, const QString& method, const QStringList& arguments) {
    const auto found = Methods().find({className, method});
    if (found == Methods().end())
        throw CallError(("The class " + className + " has no method " + method + " on this device.").toStdString());
    found->second(arguments);
}

void NativeBridge::Register(const QString& className, const QString& method, StaticMethod implementation) {
    if (implementation) {
        Methods()[{className, method}] = std::move(implementation);
    } else {
        Methods().erase({className, method});
    }
}

void NativeBridge::SendMessage(const QString& objectName, const QString& method, const QString& text) {
    // The texts are captured by value, as the caller's own may be gone by the time this runs.
    QTimer::singleShot(0, QCoreApplication::instance(), [=] { Deliver(objectName, method, text); });
}

}  // namespace velmora
