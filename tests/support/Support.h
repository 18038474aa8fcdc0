#pragma once

#include <ostream>

#include <QStringList>

#include <gmock/gmock.h>

#include "catalog/CompanyLoader.h"
#include "platform/Log.h"
#include "platform/scene/Runtime.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace glm {
inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
}  // namespace glm

namespace velmora {

inline constexpr float kFrame = 1.0f / 60;

/// Within a tenth of a millimetre.
MATCHER_P3(IsAt, x, y, z, "") { return glm::distance(arg, Vec3(x, y, z)) < 1e-4f; }

/// Puts back everything that outlives a scene, as a new process has it.
void ResetSession();

/// Freshly loaded, so that a test may change it.
CompanyContent LoadSampleCompany();

/// Writes a file, making its folder first; a file that cannot be written fails the test.
void WriteFile(const QString& path, const QByteArray& bytes);
/// What a file holds; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

/// Steps the runtime by whole frames until this much time has passed.
void Advance(float seconds);
inline void StepFrame() { Runtime::Get().Step(kFrame); }
/// Steps frames, letting the network and other processes answer in real time meanwhile, until the condition holds.
/// False when it still fails after this many seconds of real time.
bool StepUntil(const std::function<bool()>& condition, float seconds = 15);

/// Collects the warnings and errors that are logged while it lives, those of QML included.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    QStringList lines;
    /// The warnings and errors of QML and of Qt itself, which the app's own lines (category "velmora") are not.
    QStringList foreign;
    /// Every line, information included, while the category logs it.
    QStringList everything;

    bool Has(const QString& text) const { return !lines.filter(text).isEmpty(); }

private:
    LogCapture* outer_;
    QtMessageHandler previous_;
};

/// A runtime with an empty scene, in a fresh session.
class SceneTest : public testing::Test {
protected:
    SceneTest() { ResetSession(); }

    Object& Root() { return runtime.ActiveScene().Root(); }

    LogCapture log;
    Runtime runtime;
};

}  // namespace velmora
