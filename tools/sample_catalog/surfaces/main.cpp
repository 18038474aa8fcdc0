/*
 * Renders the stone recipes and a shared matt normal map into JPEG files, then has the engravings
 * saved as well. Each recipe runs as its own task, and within it Sample splits the image into
 * blocks of rows that are shaded in parallel. Success travels back as a bool through the futures
 * and becomes the exit code.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <future>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>

#include "Engravings.h"
#include "Stone.h"

namespace velmora {
namespace {

using Shader = std::function<glm::vec3(glm::vec2)>;

// The shader is called from several threads at once, so it must not change shared state. The jobs
// need no lock, since each writes its own rows.
std::vector<glm::vec3> Sample(int side, const Shader& shade) {
    constexpr int kRowsInJob = 512;
    std::vector<glm::vec3> samples(side * side);
    std::vector<std::future<void>> jobs;
    for (int first = 0; first < side; first += kRowsInJob) {
        // `first` is copied because the loop moves on while the job runs; what is held by
        // reference lives until the jobs are done.
        jobs.push_back(std::async(std::launch::async, [&, first] {
            for (int y = first; y < std::min(first + kRowsInJob, side); ++y)
                for (int x = 0; x < side; ++x) samples[y * side + x] = shade(glm::vec2(x, y) / float(side));
        }));
    }
    for (auto& job : jobs) job.get();
    return samples;
}

/// Softens slightly, as a lens would, which hides the steps in the crystals' borders.
QImage Render(int side, const Shader& shade) {
    const std::vector<glm::vec3> samples = Sample(side, shade);
    // Neighbours wrap around the image, so x = -1 reads the last column and the softening leaves
    // no seam between tiles.
    const auto sample = [&](int x, int y) { return samples[(y + side) % side * side + (x + side) % side]; };
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const glm::vec3 around = sample(x - 1, y) + sample(x + 1, y) + sample(x, y - 1) + sample(x, y + 1);
            // The weights add up to 1 (0.56 + 4 * 0.11), which keeps the brightness; the 0.5
            // rounds to the nearest step instead of cutting off.
            const glm::ivec3 colour(glm::clamp(0.56f * sample(x, y) + 0.11f * around, 0.f, 1.f) * 255.f + 0.5f);
            row[x] = qRgb(colour.r, colour.g, colour.b);
        }
    }
    return image;
}

/// The fine relief that all matt surfaces share.
glm::vec3 MattNormal(glm::vec2 at) {
    const auto height = [](glm::vec2 point) { return Fractal(point, {40, 40}, 4, 0.7f, 1); };
    constexpr float kStep = 1.f / 1024;
    const float here = height(at);
    // The differences are taken in opposite order because y runs down the image while the normal's
    // y points up. A larger z would flatten the relief.
    const glm::vec3 normal(here - height(at + glm::vec2(kStep, 0)), height(at + glm::vec2(0, kStep)) - here, 2.5f);
    return glm::normalize(normal) * 0.5f + 0.5f;
}

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    QImageWriter writer(folder.filePath(name + ".jpg"));
    writer.setQuality(92);
    if (writer.write(image)) return true;
    std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(writer.fileName()), qPrintable(writer.errorString()));
    return false;
}

bool SaveStone(const Recipe& recipe, const QDir& folder) {
    const Stone stone(recipe);
    return Save(Render(recipe.pixels, [&](glm::vec2 at) { return stone.Albedo(at); }), folder, recipe.name);
}

bool SaveAll(const QString& path) {
    std::vector<std::future<bool>> jobs;
    for (const Recipe& recipe : Recipes())
        jobs.push_back(std::async(std::launch::async, [&] { return SaveStone(recipe, path); }));
    // If the normal map fails, the results of the jobs are not read, but their futures still wait
    // for them on destruction, so `path` outlives its users.
    return Save(Render(1024, MattNormal), path, "matt_normal") &&
           std::ranges::all_of(jobs, [](auto& job) { return job.get(); });
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: sample_surfaces OUTDIR\n");
        return 2;
    }
    const QString folder = QDir(application.arguments()[1]).filePath("textures");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Cannot create %s\n", qPrintable(folder));
        return 1;
    }
    return velmora::SaveAll(folder) && velmora::SaveEngravings(QDir(folder).filePath("lettora")) ? 0 : 1;
}
