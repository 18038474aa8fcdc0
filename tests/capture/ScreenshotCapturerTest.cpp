/*
 * Takes real pictures of a small red box with two cameras and checks the framing, the images
 * handed back and the files written. The fixture builds design, camera points and capturer, and
 * points the device's data at a temporary folder. Captures run as routines over several frames, so
 * a test starts one, steps the runtime and then looks at the result.
 */
#include <QDir>
#include <QTemporaryDir>

#include "capture/CaptureView.h"
#include "capture/ScreenshotCapturer.h"
#include "capture/ScreenshotFromMainCamera.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "support/Shapes.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// A red box of 0.6 × 0.8 × 0.4 m on the ground, with the capture's rig around it.
class Capture : public SceneTest {
protected:
    Capture() {
        Device::SetDataRoot(data.path());
        // Half of the height of 0.8, so that the box stands on y = 0.
        design.SetLocalPosition({0, 0.4f, 0});
        auto& box = design.AddChild("box").Add<BoxCollider>();
        box.size = {0.6f, 0.8f, 0.4f};
        auto red = std::make_shared<Material>();
        red->Set("_Color", Color{0.8f, 0.05f, 0.05f, 1});
        auto& renderer = design.Child("box")->Add<Renderer>();
        renderer.mesh = Cube();
        renderer.SetSharedMaterial(red);
        design.Child("box")->SetLocalScale(box.size);
        // The scale on the object already gives the box its size, and applies to the collider as
        // well; a collider left at 0.6 × 0.8 × 0.4 would be scaled twice.
        box.size = kOne;

        Object& pivot = Root().AddChild("CameraPoint1");
        pivot.SetLocalEulerAngles({-15, -30, 0});
        Object& second = Root().AddChild("CameraPoint2");
        for (Object* parent : {&pivot, &second}) {
            auto& camera = parent->AddChild("camera").Add<Camera>();
            camera.drawsToScreen = false;
            camera.fieldOfView = 40;
            capturer.cameras.emplace_back(camera);
        }
        home.SetLocalPosition({0, 1, 2});
        home.SetLocalEulerAngles({10, 180, 0});
        capturer.targetObject = design;
        capturer.cameraPoint1 = pivot;
        capturer.cameraPoint2 = second;
        capturer.lookAtPoint = Root().AddChild("LookAt");
        capturer.fontCameraDefault = home;
        runtime.Step(0.02f);
    }
    ~Capture() override {
        // The capture view and the data root outlive the test, so they are put back here; the
        // folder itself goes later, with the members.
        ReleaseCaptureView();
        Device::SetDataRoot({});
    }

    QStringList Images() const { return QDir(capturer.screenshotPath).entryList({"*.jpg"}, QDir::Files, QDir::Name); }

    QTemporaryDir data;
    Object& design = Root().AddChild("Design");
    Object& home = Root().AddChild("Home");
    ScreenshotCapturer& capturer = Root().AddChild("Capture").Add<ScreenshotCapturer>();
};

TEST_F(Capture, FramesTheDesignFromItsBoundsAndTakesTheMarkersPoseForTheSecondCamera) {
    capturer.AdjustCamera();
    // The diagonal of 0.6 × 0.8 × 0.4 is 1.077 m, 0.8707 of the way from large to small: the multiplier is 1.8707;
    // it is 0.1293 of the way up, so the drop is 0.6 × 0.1293² = 0.0100 m.
    EXPECT_NEAR(glm::length(capturer.boundsSize), 1.0770f, 1e-3f);
    EXPECT_NEAR(capturer.adaptiveMultiplier, 1.8707f, 1e-3f);
    EXPECT_NEAR(capturer.adaptiveOffsetY, 0.0100f, 1e-4f);
    const Object& eye = capturer.cameras[0]->Owner();
    // Half the diagonal, 0.5385, over tan(20°) = 0.3640 is 1.4795 m, and 1.8707 times that is
    // 2.768 m.
    EXPECT_NEAR(glm::distance(eye.Position(), capturer.boundsCenter), FramingDistance(1.077f, 40, 1.8707f), 1e-2f);
    const Vec3 aim = glm::normalize(capturer.lookAtPoint->Position() - eye.Position());
    EXPECT_GT(glm::dot(eye.Forward(), aim), 0.9999f);
    EXPECT_GT(eye.Position().z, 0) << "It films the front.";

    // Without a marker the second camera takes the default pose; a marker tilted 60° lifts it by 0.1.
    EXPECT_NEAR(glm::distance(capturer.cameras[1]->Owner().Position(), home.Position()), 0, 1e-4f);
    // The marker is two levels below the design, so the search has to go deeper than the design's
    // children.
    Object& marker = design.AddChild("inner").AddChild("2DCameraPin");
    marker.SetLocalPosition({0, 0.2f, 1});
    marker.SetLocalEulerAngles({60, 180, 0});
    capturer.AdjustCamera();
    EXPECT_NEAR(capturer.cameraPoint2->Position().z, 1, 1e-4f);
    // The lift shows in the camera's own local height, relative to its point.
    EXPECT_NEAR(capturer.cameras[1]->Owner().LocalPosition().y, 0.1f, 1e-4f);
}

TEST_F(Capture, AThumbnailOfAnUnknownCameraAnswersNoneAtOnce) {
    int answers = 0;
    // There are two cameras, so 5 is out of range; the answer has to come within StartRoutine,
    // since no frame is stepped.
    capturer.StartRoutine(capturer.CaptureSaveThumbnail(5, 768, 512, [&](QImage image, QByteArray jpeg) {
        EXPECT_TRUE(image.isNull());
        EXPECT_TRUE(jpeg.isEmpty());
        ++answers;
    }));
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(log.Has("Invalid thumbnail camera index: 5"));
    log.lines.clear();
}

TEST_F(Capture, AThumbnailComesAfterTheFramesAsAPictureOfItsSizeAndItsJpeg) {
    QImage thumbnail;
    QByteArray jpeg;
    int answers = 0;
    capturer.StartRoutine(capturer.CaptureSaveThumbnail(0, 768, 512, [&](QImage image, QByteArray bytes) {
        thumbnail = image;
        jpeg = bytes;
        ++answers;
    }));
    // The start alone must not answer: the picture needs frames, and the three steps below are the
    // most it may take.
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(capturer.isCaptureComplete);
    for (int i = 0; i < 3; ++i) runtime.Step(0.02f);
    ASSERT_EQ(answers, 1);
    EXPECT_TRUE(capturer.isCaptureComplete);
    EXPECT_EQ(thumbnail.size(), QSize(768, 512));
    EXPECT_EQ(QImage::fromData(jpeg, "JPG").size(), QSize(768, 512));
    // The red design stands in the middle of the picture.
    const QColor middle = thumbnail.pixelColor(384, 256);
    EXPECT_GT(middle.redF(), middle.greenF() + 0.2f) << middle.name().toStdString();
    log.lines.clear();
}

TEST_F(Capture, TheInquiryReplacesTheLastImagesWithOnePerCamera) {
    // This name has the form of an earlier inquiry image and must be deleted; notes.jpg does not
    // and must survive.
    QFile old(capturer.screenshotPath + "/screenshot_0_20200101_000000_000.jpg");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    QFile kept(capturer.screenshotPath + "/notes.jpg");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();

    capturer.CaptureScreenshots();
    for (int i = 0; i < 3 && !capturer.isCaptureComplete; ++i) runtime.Step(0.02f);
    EXPECT_TRUE(capturer.isCaptureComplete);
    const QStringList images = Images();
    // The kept file and one image from each of the two cameras; by name, notes sorts before
    // screenshot.
    ASSERT_EQ(images.size(), 3);
    EXPECT_EQ(images[0], "notes.jpg");
    EXPECT_TRUE(images[1].startsWith("screenshot_0_")) << images[1].toStdString();
    EXPECT_TRUE(images[2].startsWith("screenshot_1_"));
    EXPECT_EQ(QImage(capturer.screenshotPath + "/" + images[1]).size(), QSize(1280, 800));
    EXPECT_EQ(ScreenshotCapturer::InquiryFileName(0, QDateTime({2025, 3, 1}, {14, 5, 9, 123})),
              "screenshot_0_20250301_140509_123.jpg");
    log.lines.clear();
}

TEST_F(Capture, TheScreenshotIsAsLargeAsTheDeviceAllowsAndARefusedGalleryLetsTheNextOneStart) {
    // Asked for nothing but its front camera, which is off.
    Object& screen = Root().AddChild("Screen");
    screen.SetActive(false);
    auto& shot = Root().AddChild("Shot").Add<ScreenshotFromMainCamera>();
    shot._configuratorManager = screen.Add<ConfiguratorManager>();
    shot.cameraMain = capturer.cameras[0];
    shot.resolutionMultiplier = 8;
    runtime.screenSize = {2100, 100};
    const int largest = CaptureView().LargestTexture();
    // Below 2100 the quotient further down would be 0 and the expected size empty.
    ASSERT_GE(largest, 2100);
    const QDir album(Gallery::AlbumFolder(shot.albumName));
    const auto pictures = [&] { return album.entryList({"*.png"}, QDir::Files, QDir::Name); };

    shot.CaptureScreenshot();
    ASSERT_TRUE(StepUntil([&] { return pictures().size() == 1; }));
    // The width decides, being the longer side. With a largest texture of 8192, 8192 / 2100 gives
    // 3 and a picture of 6300 × 300; with 16384 it gives 7.
    EXPECT_EQ(QImage(album.filePath(pictures()[0])).size(),
              QSize(2100 * std::min(8, largest / 2100), 100 * std::min(8, largest / 2100)));

    Gallery::SetPermission(Gallery::Permission::Denied);
    // A failed ASSERT returns from the test at once, so a destructor restores the permission,
    // which is static and would carry over to later tests.
    struct Grant {
        ~Grant() { Gallery::SetPermission(Gallery::Permission::Granted); }
    } grant;
    Advance(0.1f);
    shot.CaptureScreenshot();
    ASSERT_TRUE(StepUntil([&] { return log.Has("Saving screenshot to Gallery/Photos failed"); }));
    Gallery::SetPermission(Gallery::Permission::Granted);
    // A second picture proves that the refused save ended the capture and did not leave it marked
    // as running.
    shot.CaptureScreenshot();
    ASSERT_TRUE(StepUntil([&] { return pictures().size() == 2; }));
    EXPECT_FALSE(log.Has("already in progress"));
}

}  // namespace
}  // namespace velmora
