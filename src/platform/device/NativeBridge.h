#pragma once

#include <functional>
#include <stdexcept>

#include <QString>
#include <QStringList>

/// Calls into the device's own code, whose answers come back as messages to a named object of the scene.
///
/// On a phone the classes are the maker's native plug-ins. A desktop has none, so stand-ins register themselves
/// under the same class and method names, and the code that calls them cannot tell the difference.
namespace velmora::NativeBridge {

/// A class or method that the device does not have, or a call that it refused.
class CallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using StaticMethod = std::function<void(const QStringList& arguments)>;

/// Throws CallError for a class or method that nobody registered, and passes on what the method throws.
void CallStatic(const QString& className, const QString& method, const QStringList& arguments);
/// Replaces an earlier registration of the same method; an empty one removes it.
void Register(const QString& className, const QString& method, StaticMethod implementation);

/// Delivers a message on the main loop, after the caller has returned: every component of the first object with this
/// name, in the scene or among the kept objects, whose class has an invokable method of this name taking one text,
/// is called with it. A message that finds no receiver is dropped with a warning.
void SendMessage(const QString& objectName, const QString& method, const QString& text);

}  // namespace velmora::NativeBridge
