/*
 * Renders a material into an off-screen target on a private OpenGL context and copies the pixels
 * into memory. Both public functions go through one Gpu object, made on first use, whose Draw
 * makes the context current, finds the program and target, uploads the material's textures, draws
 * and reads back. Linked programs and the latest target are kept between draws, while input
 * textures are created anew for each. Failed checks surface as std::runtime_error through Require.
 */
#include "inscription/render/FullScreenPass.h"

#include <algorithm>
#include <map>

#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>

#include "platform/assets/Material.h"
#include "platform/assets/Texture.h"

// Keeps the linker from dropping the shaders' library. The macro cannot be used inside a namespace.
static void LinkShaders() { Q_INIT_RESOURCE(lettora_shaders); }

namespace velmora {
namespace {

void Require(bool condition, const QString& problem) {
    if (!condition) throw std::runtime_error(("The inscription maps cannot be rendered: " + problem).toStdString());
}

QString Source(const QString& path) {
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "the shader " + path + " is missing.");
    return QString::fromUtf8(file.readAll());
}

/// An OpenGL context of its own with what the passes keep between runs.
class Gpu {
public:
    Gpu() {
        LinkShaders();
        // The offscreen surface needs a QGuiApplication; with none, or with a plain
        // QCoreApplication, the cast gives null and this throws.
        Require(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), "there is no display.");
        QSurfaceFormat format;
        // Asks which OpenGL library Qt has loaded, as no context exists yet that could tell.
        if (QOpenGLContext::openGLModuleType() == QOpenGLContext::LibGLES) {
            format.setRenderableType(QSurfaceFormat::OpenGLES);
            format.setVersion(3, 0);
        } else {
            format.setVersion(3, 3);
            format.setProfile(QSurfaceFormat::CoreProfile);
        }
        context_.setFormat(format);
        Require(context_.create(), "OpenGL is not available.");
        // The surface takes the format the context really got, which may differ from the requested
        // one, so that the two fit together.
        surface_.setFormat(context_.format());
        surface_.create();
        MakeCurrent();
        // A successful create does not guarantee the requested version. The pairs compare major
        // version first: 4.1 passes, 3.2 does not.
        Require(context_.isOpenGLES() ? context_.format().majorVersion() >= 3
                                      : context_.format().version() >= qMakePair(3, 3),
                "OpenGL 3.3 or OpenGL ES 3 is needed.");
        // It holds no vertex data, but a core profile context refuses to draw without a bound
        // vertex array.
        vertices_.create();
    }

    ~Gpu() {
        // OpenGL objects can only be freed while their context is current, so they are released
        // here by hand before the members are destroyed.
        context_.makeCurrent(&surface_);
        programs_.clear();
        target_.reset();
        vertices_.destroy();
        context_.doneCurrent();
    }

    /// Reads the picture into pixels, RGBA with 8 bits per channel and tightly packed, from the top row down.
    void Draw(const Material& material, QSize size, uchar* pixels) {
        // Other code on this thread may have made its own context current since the last draw.
        MakeCurrent();
        QOpenGLExtraFunctions& gl = *context_.extraFunctions();
        QOpenGLShaderProgram& program = ProgramOf(material.shader);
        QOpenGLFramebufferObject& target = TargetOf(size);
        Require(target.bind(), "the render target cannot be bound.");
        gl.glViewport(0, 0, size.width(), size.height());
        gl.glDisable(GL_BLEND);
        gl.glDisable(GL_DEPTH_TEST);
        gl.glClearColor(0, 0, 0, 0);
        gl.glClear(GL_COLOR_BUFFER_BIT);

        program.bind();
        // The program must already be bound, because BindInputs sets uniforms on it.
        const std::vector<std::unique_ptr<QOpenGLTexture>> inputs = BindInputs(material, program);
        QOpenGLVertexArrayObject::Binder binder(&vertices_);
        // A single triangle, drawn without any vertex buffer.
        gl.glDrawArrays(GL_TRIANGLES, 0, 3);

        gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
        // Row 0 of the target becomes the first row in memory. Rows of 4 bytes per pixel are
        // multiples of the pack alignment, so no padding appears: a width of 3 gives 12 bytes. The
        // caller's buffer must hold width * height * 4 bytes.
        gl.glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        program.release();
        target.release();
        // One check covers the uploads, the draw and the reading back. It comes after the
        // releases, so an error reported here does not leave the program or target bound.
        const GLenum error = gl.glGetError();
        Require(error == GL_NO_ERROR, QString("OpenGL reports error 0x%1.").arg(error, 0, 16));
    }

private:
    void MakeCurrent() { Require(context_.makeCurrent(&surface_), "the OpenGL context is lost."); }

    QOpenGLShaderProgram& ProgramOf(const QString& fragmentShader) {
        // The lookup creates an empty entry, which is filled only after linking succeeds. A shader
        // that failed is therefore tried again on the next draw.
        auto& program = programs_[fragmentShader];
        if (program) return *program;
        // The shaders are written in the language that OpenGL ES 3 and desktop OpenGL 3.3 share. Qt defines the
        // precision qualifiers away on the desktop, where a precision statement would then not compile.
        const QString version =
            context_.isOpenGLES() ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
        // The version line has to come before any other statement of a shader, which is why it is
        // put in front of the text that Source returns.
        auto made = std::make_unique<QOpenGLShaderProgram>();
        Require(made->addShaderFromSourceCode(QOpenGLShader::Vertex, version + Source(":/lettora/FullScreen.vert")),
                made->log());
        Require(made->addShaderFromSourceCode(QOpenGLShader::Fragment, version + Source(fragmentShader)),
                fragmentShader + ": " + made->log());
        Require(made->link(), fragmentShader + ": " + made->log());
        program = std::move(made);
        return *program;
    }

    QOpenGLFramebufferObject& TargetOf(QSize size) {
        Require(!size.isEmpty(), "a render target has no size.");
        GLint longest = 0;
        // The target is backed by a texture, so the texture limit applies to its longer side.
        context_.functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longest);
        Require(std::max(size.width(), size.height()) <= longest, "a render target is too large.");
        // Maps are as large as what they show, so sizes vary from run to run: only the last target is kept.
        auto& target = target_;
        if (!target || target->size() != size) {
            // Freed first, so that the old and the new target never occupy graphics memory
            // together; plain assignment would build the new one before dropping the old.
            target.reset();
            target = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::NoAttachment,
                                                                GL_TEXTURE_2D, GL_RGBA8);
            Require(target->isValid(), "there is no graphics memory for a render target.");
        }
        return *target;
    }

    /// The textures live until the draw has been read back.
    std::vector<std::unique_ptr<QOpenGLTexture>> BindInputs(const Material& material, QOpenGLShaderProgram& program) {
        std::vector<std::unique_ptr<QOpenGLTexture>> inputs;
        for (const auto& [name, value] : material.Properties().Values()) {
            const QByteArray uniform = name.toUtf8();
            if (const float* number = std::get_if<float>(&value)) program.setUniformValue(uniform.constData(), *number);
            const TexturePtr* texture = std::get_if<TexturePtr>(&value);
            // Properties that are neither a float nor a set texture are passed over and take up no
            // texture unit.
            if (!texture || !*texture) continue;
            // This format has a fixed byte order of R, G, B, A, matching the upload below, and its
            // rows of 4 bytes per pixel need no padding.
            const QImage pixels = (*texture)->StoredPixels().convertToFormat(QImage::Format_RGBA8888);
            auto& input = inputs.emplace_back(std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D));
            input->setFormat(QOpenGLTexture::RGBA8_UNorm);
            input->setSize(pixels.width(), pixels.height());
            input->setMipLevels(1);
            input->allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8);
            input->setData(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8, pixels.constBits());
            input->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
            input->setWrapMode(QOpenGLTexture::ClampToEdge);
            // Units are numbered in the order of upload, starting at 0, and the sampler uniform
            // receives that number.
            const int unit = static_cast<int>(inputs.size()) - 1;
            input->bind(unit);
            program.setUniformValue(uniform.constData(), unit);
            // The step from one texel to the next in texture coordinates: a picture of 200 by 100
            // gives (0.005, 0.01).
            program.setUniformValue((uniform + "_TexelSize").constData(),
                                    QVector2D(1.0f / pixels.width(), 1.0f / pixels.height()));
        }
        return inputs;
    }

    // Declared before the context so that it is destroyed after it.
    QOffscreenSurface surface_;
    QOpenGLContext context_;
    QOpenGLVertexArrayObject vertices_;
    std::map<QString, std::unique_ptr<QOpenGLShaderProgram>> programs_;
    std::unique_ptr<QOpenGLFramebufferObject> target_;
};

Gpu* gpu = nullptr;

// Before the application object goes, which the context needs.
void FreeGpu() {
    delete gpu;
    // Cleared so that a later call to TheGpu builds a new device instead of using the deleted one.
    gpu = nullptr;
}

Gpu& TheGpu() {
    if (!gpu) {
        // If the constructor throws, the pointer stays null and no clean-up is registered, so the
        // next call starts afresh.
        gpu = new Gpu;
        qAddPostRoutine(FreeGpu);
    }
    return *gpu;
}

}  // namespace

QImage FullScreenPass::Draw(const Material& material, QSize size) {
    Gpu& device = TheGpu();
    QImage picture(size, QImage::Format_RGBA8888);
    // An empty size makes this throw before anything is written to the picture.
    device.Draw(material, size, picture.bits());
    return picture;
}

Texture::Rows FullScreenPass::DrawBottomUp(const Material& material, QSize size) {
    Gpu& device = TheGpu();
    // Computed as qsizetype so that the byte count of a large picture does not overflow an int.
    const qsizetype row = qsizetype(size.width()) * 4;
    // The bytes may start uninitialized because reading back fills all of them, and a failure
    // throws before they are returned.
    Texture::Rows rows{size, QByteArray(row * size.height(), Qt::Uninitialized)};
    device.Draw(material, size, reinterpret_cast<uchar*>(rows.rgba.data()));
    char* top = rows.rgba.data();
    // Swaps the outermost rows and moves inwards. With 5 rows, 0 and 4 then 1 and 3 change places,
    // and the middle one stays.
    for (char* bottom = top + row * (size.height() - 1); top < bottom; top += row, bottom -= row)
        std::swap_ranges(top, top + row, bottom);
    return rows;
}

}  // namespace velmora
