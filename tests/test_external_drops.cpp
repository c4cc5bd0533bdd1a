#include "support/ProgramFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vz::test {
namespace {

QByteArray pngBytes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray randomBytes(int count)
{
    QRandomGenerator generator(20240607);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

struct DataCase {
    const char* what;
    std::function<std::unique_ptr<QMimeData>(const QTemporaryDir& files)> make;
    std::optional<QSize> picture;  // none: refused
};

std::unique_ptr<QMimeData> withFormat(const QString& format, const QByteArray& bytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(format, bytes);
    return data;
}

std::unique_ptr<QMimeData> withFile(const QTemporaryDir& files, const QString& name, const QByteArray& bytes)
{
    QFile file(files.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(file.fileName())});
    return data;
}

const std::vector<DataCase> dataCases{
    {"PNG bytes", [](const QTemporaryDir&) { return withFormat("image/png", pngBytes({30, 20})); }, QSize(30, 20)},
    {"a local PNG file", [](const QTemporaryDir& files) { return withFile(files, "a.png", pngBytes({24, 50})); },
     QSize(24, 50)},
    {"a picture object", [](const QTemporaryDir&) {
         auto data = std::make_unique<QMimeData>();
         data->setImageData(QImage(40, 12, QImage::Format_RGB32));
         return data;
     }, QSize(40, 12)},
    {"garbage as PNG", [](const QTemporaryDir&) { return withFormat("image/png", "no picture in here"); },
     std::nullopt},
    {"truncated PNG", [](const QTemporaryDir&) { return withFormat("image/png", pngBytes({64, 64}).left(60)); },
     std::nullopt},
    {"PNG too large", [](const QTemporaryDir&) { return withFormat("image/png", pngBytes({5000, 10})); },
     std::nullopt},
    {"random bytes as JPEG", [](const QTemporaryDir&) { return withFormat("image/jpeg", randomBytes(2048)); },
     std::nullopt},
    {"a local file that is no picture",
     [](const QTemporaryDir& files) { return withFile(files, "notes.png", "just some words"); }, std::nullopt},
    {"a remote picture", [](const QTemporaryDir&) {
         auto data = std::make_unique<QMimeData>();
         data->setUrls({QUrl("http://example.com/a.png")});
         return data;
     }, std::nullopt},
    {"plain text", [](const QTemporaryDir&) {
         auto data = std::make_unique<QMimeData>();
         data->setText("a picture");
         return data;
     }, std::nullopt},
};

TEST(PictureFromDrop, DecodesPicturesAndRefusesEverythingElse)
{
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    for (const DataCase& data : dataCases) {
        SCOPED_TRACE(data.what);
        const Picture picture = pictureFromDrop(*data.make(files));
        EXPECT_EQ(picture != nullptr, data.picture.has_value());
        if (picture && data.picture) {
            EXPECT_EQ(picture->size(), *data.picture);
        }
    }
}

class ExternalDrops : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        click(FormId::Form1, "turn_page");
        ASSERT_TRUE(files.isValid());
    }

    // As the platform delivers a drag from another program: it enters the widget, then drops.
    void dropFromOutside(const QString& box, const QMimeData& data)
    {
        QWidget& target = widget(FormId::love1, box);
        const QPointF at = target.rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
    }

    Picture pictureIn(const QString& name) { return pictureOf(control(FormId::love1, name)); }

    QStringList check()
    {
        services.trace.clear();
        click(FormId::love1, "Image1");
        return services.trace;
    }

    QTemporaryDir files;
};

TEST_F(ExternalDrops, GoodDataOnlyReplacesTheBoxPictureAndBadDataChangesNothing)
{
    const QStringList scoreOne{"sound bubbles.wav", "message Keep trying....."};
    for (const DataCase& data : dataCases) {
        SCOPED_TRACE(data.what);
        TearDown();
        SetUp();
        drag(FormId::love1, "seq6", "box1");
        QWidget& box = widget(FormId::love1, "box3");
        const QRect before = box.geometry();
        const Picture blank = pictureIn("box3");
        services.trace.clear();

        dropFromOutside("box3", *data.make(files));

        EXPECT_TRUE(services.trace.isEmpty());
        if (data.picture) {
            ASSERT_TRUE(pictureIn("box3"));
            EXPECT_NE(pictureIn("box3"), blank);
            EXPECT_EQ(pictureIn("box3")->size(), *data.picture);
            EXPECT_EQ(box.geometry(), QRect(before.topLeft(), *data.picture));
        } else {
            EXPECT_TRUE(samePicture(pictureIn("box3"), blank));
            EXPECT_EQ(box.geometry(), before);
        }
        EXPECT_EQ(check(), scoreOne);
    }
}

TEST_F(ExternalDrops, ADroppedInPictureNeverCountsAsASource)
{
    const Picture blank = pictureIn("box1");
    dropFromOutside("box1", *withFile(files, "look-alike.png", pngBytes({65, 73})));
    const Picture foreign = pictureIn("box1");
    ASSERT_FALSE(samePicture(foreign, blank));
    drag(FormId::love1, "box1", "box1");
    drag(FormId::love1, "box1", "box2");
    EXPECT_TRUE(samePicture(pictureIn("box1"), foreign));
    EXPECT_TRUE(samePicture(pictureIn("box2"), foreign));
    EXPECT_EQ(check(), (QStringList{"sound bubbles.wav", "message Sorry! I think you can do better than that!"}));
}

}  // namespace
}  // namespace vz::test
