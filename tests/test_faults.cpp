// Faults from outside that the program must survive unchanged: broken sound files and no sound
// server, close requests on pages that have no close box, input while a message box is up, and
// pictures from other programs that are too large or broken.

#include "app/PlayableWav.h"
#include "app/QtServices.h"
#include "support/ProgramFixture.h"
#include "ui/OfferedPicture.h"

#include <QApplication>
#include <QAudioDevice>
#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLabel>
#include <QMediaDevices>
#include <QMessageBox>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <vector>

namespace vz::test {
namespace {

// The whole run has no sound server: the client library is pointed at a socket that does not
// exist and has no runtime folder to look in, so Qt Multimedia finds no audio device. This must
// happen before anything here touches Qt Multimedia; it also keeps the tests silent on a desktop.
[[maybe_unused]] const bool noSoundServer = [] {
    qputenv("PULSE_SERVER", "unix:/nonexistent/vozarovoza-test/native");
    qunsetenv("XDG_RUNTIME_DIR");
    return true;
}();

QByteArray littleEndian16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray randomBytes(int count)
{
    QRandomGenerator generator(4711);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// ---- Sound files ----

struct WavShape {
    quint32 declaredData = 1600;  // what the data chunk says it holds
    int presentData = 1600;       // what it really holds
    quint16 format = 1;           // PCM
    quint16 bits = 16;
    quint32 formatChunkSize = 16;
};

// A mono 8 kHz WAV file of silence.
QByteArray wav(const WavShape& shape)
{
    const quint16 frame = shape.bits / 8;
    QByteArray body = "WAVE";
    body += "fmt " + littleEndian32(shape.formatChunkSize) + littleEndian16(shape.format) + littleEndian16(1) +
            littleEndian32(8000) + littleEndian32(8000 * frame) + littleEndian16(frame) + littleEndian16(shape.bits);
    body += "data" + littleEndian32(shape.declaredData) + QByteArray(shape.presentData, '\0');
    return "RIFF" + littleEndian32(body.size()) + body;
}

using MakeFile = std::function<void(const QString& path)>;

MakeFile withBytes(const QByteArray& bytes)
{
    return [bytes](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
}

struct SoundFile {
    const char* what;
    MakeFile make;
    bool playable;
};

const std::vector<SoundFile> soundFiles{
    {"no file", [](const QString&) {}, false},
    // The tests run as root, for whom no permission bit makes a file unreadable.
    {"a folder of that name", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, false},
    {"a named pipe nobody writes to", [](const QString& path) { ASSERT_EQ(mkfifo(qPrintable(path), 0600), 0); },
     false},
    {"an empty file", withBytes({}), false},
    {"random bytes", withBytes(randomBytes(4096)), false},
    {"a header cut short", withBytes(wav({}).left(30)), false},
    {"samples cut short", withBytes(wav({.declaredData = 16000, .presentData = 40})), false},
    {"a data size of nearly 4 GiB", withBytes(wav({.declaredData = 0xFFFFFFF0})), false},
    {"samples ending inside a frame", withBytes(wav({.declaredData = 1601, .presentData = 1601})), false},
    {"a format chunk claiming 4 GiB", withBytes(wav({.formatChunkSize = 0xFFFFFFFF})), false},
    {"no samples", withBytes(wav({.declaredData = 0, .presentData = 0})), false},
    {"compressed samples", withBytes(wav({.format = 2})), false},
    {"8-bit samples", withBytes(wav({.declaredData = 801, .presentData = 801, .bits = 8})), true},
    {"16-bit samples followed by another chunk", withBytes(wav({}) + "LIST" + littleEndian32(4) + "INFO"), true},
};

QList<QSoundEffect*> effectsOf(const QtServices& services) { return services.findChildren<QSoundEffect*>(); }

bool hasSettled(const QSoundEffect& effect)
{
    return effect.status() == QSoundEffect::Ready || effect.status() == QSoundEffect::Error;
}

// The real sound service in a folder of our own, as the program runs in the folder of its sounds.
class SoundCues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        withBytes(wav({}))(folder.filePath("bubbles.wav"));
        services = std::make_unique<QtServices>(QStringLiteral(VZ_TEST_SOUND_PLUGIN));
    }

    void TearDown() override
    {
        services.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previousFolder);
    }

    // Starts a cue; true when it came back without running the event loop meanwhile, that is
    // within the same turn of the loop.
    bool startsWithinTheTurn(const QString& fileName)
    {
        bool loopRan = false;
        QObject turn;
        QTimer::singleShot(0, &turn, [&loopRan] { loopRan = true; });
        EXPECT_NO_THROW(services->playSoundCue(fileName));
        return !loopRan;
    }

    // The one effect left once the ones cut off are gone, after it has loaded or failed.
    QSoundEffect* settledEffect()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QSoundEffect*> effects = effectsOf(*services);
        if (effects.size() != 1) {
            ADD_FAILURE() << effects.size() << " effects alive";
            return nullptr;
        }
        // Loading runs in a thread of Qt's; an effect that never settles would block every later one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return hasSettled(*effects.front()); }, 10000))
            << "still loading: " << effects.front()->source().toString().toStdString();
        return effects.front();
    }

    QTemporaryDir folder;
    QString previousFolder;
    std::unique_ptr<QtServices> services;
};

TEST_F(SoundCues, OnlyCompleteUncompressedWavFilesCountAsPlayable)
{
    for (const SoundFile& sound : soundFiles) {
        SCOPED_TRACE(sound.what);
        const QString path = folder.filePath("think.wav");
        sound.make(path);
        EXPECT_EQ(isPlayableWav(path), sound.playable);
        QFile::remove(path);
        QDir().rmdir(path);
    }
    EXPECT_TRUE(isPlayableWav(folder.filePath("bubbles.wav")));
}

TEST_F(SoundCues, EveryBrokenFileReturnsAtOnceAndTheNextCueStillPlays)
{
    QPointer<QSoundEffect> previous;
    for (const SoundFile& sound : soundFiles) {
        SCOPED_TRACE(sound.what);
        const QString path = folder.filePath("think.wav");
        sound.make(path);

        EXPECT_TRUE(startsWithinTheTurn("think.wav"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (sound.playable) {
            QSoundEffect* effect = settledEffect();
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->source(), QUrl::fromLocalFile(path));
            EXPECT_EQ(effect->status(), QSoundEffect::Ready);
        } else {
            EXPECT_TRUE(effectsOf(*services).isEmpty()) << "a broken file gives the alert sound, no effect";
        }

        // A good cue afterwards gets an effect of its own, which loads; the earlier ones are gone.
        EXPECT_TRUE(startsWithinTheTurn("bubbles.wav"));
        QSoundEffect* next = settledEffect();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(previous.isNull());
        EXPECT_EQ(next->source(), QUrl::fromLocalFile(folder.filePath("bubbles.wav")));
        EXPECT_EQ(next->status(), QSoundEffect::Ready);
        previous = next;

        QFile::remove(path);
        QDir().rmdir(path);
    }
}

TEST_F(SoundCues, AFailedEffectIsNotReused)
{
    // Passes the file check, but Qt's decoder refuses 16-bit float samples.
    withBytes(wav({.format = 3}))(folder.filePath("think.wav"));
    ASSERT_TRUE(isPlayableWav(folder.filePath("think.wav")));
    EXPECT_TRUE(startsWithinTheTurn("think.wav"));
    QSoundEffect* failed = settledEffect();
    ASSERT_NE(failed, nullptr);
    ASSERT_EQ(failed->status(), QSoundEffect::Error);

    const QPointer<QSoundEffect> watch(failed);
    EXPECT_TRUE(startsWithinTheTurn("bubbles.wav"));
    QSoundEffect* next = settledEffect();
    EXPECT_TRUE(watch.isNull());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->status(), QSoundEffect::Ready);
}

TEST_F(SoundCues, WithoutAnAudioDeviceAPlayableFileStillStartsAndCutsOffTheLastOne)
{
    ASSERT_TRUE(QMediaDevices::audioOutputs().isEmpty()) << "this run was meant to have no sound server";
    QPointer<QSoundEffect> last;
    for (int cue = 0; cue < 3; ++cue) {
        EXPECT_TRUE(startsWithinTheTurn("bubbles.wav"));
        EXPECT_TRUE(last.isNull() || !last->isPlaying()) << "the cue before still plays";
        last = settledEffect();
        ASSERT_TRUE(last);
        EXPECT_EQ(last->status(), QSoundEffect::Ready);
    }
    // Ending the program while a cue "plays" into no device.
    services.reset();
    EXPECT_TRUE(last.isNull());
}

// The real sound service with a sound plugin that cannot serve: the cue still returns at once and
// gives the alert sound, as for a missing file.
class AlertCounting : public QtServices {
public:
    using QtServices::QtServices;
    int alerts = 0;

protected:
    void alert() override { ++alerts; }
};

TEST(SoundPlugin, OneThatCannotServeGivesTheAlertSound)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    withBytes("not a library")(folder.filePath("text.so"));
    const QString otherPlugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqoffscreen.so";
    ASSERT_TRUE(QFileInfo(otherPlugin).isFile());
    const struct {
        const char* what;
        QString path;
        int alerts;
    } plugins[] = {
        {"none found", "", 1},
        {"a path where nothing is", folder.filePath("nothing.so"), 1},
        {"a file that is no library", folder.filePath("text.so"), 1},
        {"a plugin that is not a sound output", otherPlugin, 1},
        {"the real one", QStringLiteral(VZ_TEST_SOUND_PLUGIN), 0},
    };
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    withBytes(wav({}))(folder.filePath("bubbles.wav"));
    // Loaded by the first cue, or prepared at start-up before it: a plugin that cannot serve says
    // nothing until a cue asks for it.
    for (const bool preparedFirst : {false, true}) {
        for (const auto& plugin : plugins) {
            SCOPED_TRACE(std::string(plugin.what) + (preparedFirst ? ", prepared first" : ""));
            AlertCounting services(plugin.path);
            if (preparedFirst) {
                services.prepareSoundOutput();
                EXPECT_EQ(services.alerts, 0);
            }
            services.playSoundCue("bubbles.wav");
            EXPECT_EQ(services.alerts, plugin.alerts);
            EXPECT_EQ(effectsOf(services).size(), 1 - plugin.alerts);
            // The next cue, and a file that is missing, behave the same way.
            services.playSoundCue("think.wav");
            EXPECT_EQ(services.alerts, plugin.alerts + 1);
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(previousFolder);
}

// ---- Close requests on pages without a close box ----

class CloseRequests : public ProgramFixture {};

TEST_F(CloseRequests, APageWithoutACloseBoxStaysAndNothingRuns)
{
    const FormId pages[] = {FormId::love1,  FormId::love3, FormId::score,  FormId::love4,      FormId::love5,
                            FormId::score2, FormId::Love6, FormId::Score3, FormId::About_Midi, FormId::frm_AboutBox};
    const std::vector<std::pair<const char*, std::function<void(QWidget&)>>> requests{
        {"the window's own close", [](QWidget& window) { window.close(); }},
        {"the platform's close", [](QWidget& window) { window.windowHandle()->close(); }},
    };
    for (const FormId page : pages) {
        for (const auto& [how, request] : requests) {
            TearDown();
            services.trace.clear();
            SetUp();
            registry->Show(page);
            SCOPED_TRACE(registry->form(page).formTemplate().name.toStdString() + ", " + how);
            registry->Hide(FormId::Form1);  // the page is the program's only window
            services.trace.clear();

            request(*registry->existing(page)->window());
            QCoreApplication::processEvents();

            EXPECT_EQ(visibleForms(), QList<FormId>{page});
            EXPECT_TRUE(services.trace.isEmpty()) << services.trace.join(", ").toStdString();
            EXPECT_EQ(services.ends, 0);
        }
    }
}

// ---- Input while a message box is up ----

// The real application-modal box for every message, with a person who, while it is up, clicks,
// drags and types all over the program's windows and then dismisses it in one of three ways.
class InputDuringAMessage : public ProgramFixture {
protected:
    enum class Dismissal { OkButton, Enter, Escape };

    void SetUp() override
    {
        ProgramFixture::SetUp();
        services.whileMessageShown = [this] { showRealBox(services.trace.last().mid(8)); };
    }

    void showRealBox(const QString& text)
    {
        traceWhileUp = services.trace;
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no modal message box is up";
                return;
            }
            boxText = box->text();
            pesterEveryWindow();
            dismiss(*box);
        });
        realBox.showMessage(text);
    }

    void pesterEveryWindow()
    {
        for (int round = 0; round < 3; ++round) {
            for (const FormId form : visibleForms()) {
                QWindow* window = registry->existing(form)->window()->windowHandle();
                const std::vector<Control*>& controls = registry->existing(form)->window()->controls();
                for (Control* control : controls) {
                    const QPoint centre = centreInWindow(*control);
                    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
                    QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
                    for (Control* target : controls) {
                        QTest::mousePress(window, Qt::LeftButton, {}, centre);
                        QTest::mouseMove(window, centreInWindow(*target));
                        QTest::mouseRelease(window, Qt::LeftButton, {}, centreInWindow(*target));
                    }
                }
                for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab})
                    QTest::keyClick(window, key);
            }
        }
    }

    static QPoint centreInWindow(Control& control)
    {
        QWidget& widget = control.widget();
        return widget.mapTo(widget.window(), widget.rect().center());
    }

    void dismiss(QMessageBox& box)
    {
        QWindow* window = box.windowHandle();
        switch (dismissal) {
        case Dismissal::OkButton: {
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            QTest::mouseClick(window, Qt::LeftButton, {}, ok->mapTo(&box, ok->rect().center()));
            break;
        }
        case Dismissal::Enter: QTest::keyClick(window, Qt::Key_Return); break;
        case Dismissal::Escape: QTest::keyClick(window, Qt::Key_Escape); break;
        }
    }

    // All a person could see: the pages on screen and every control's place, caption and picture.
    QStringList screen() const
    {
        QStringList seen;
        for (const FormId form : visibleForms()) {
            const Form& page = *registry->existing(form);
            for (Control* control : page.window()->controls()) {
                const QWidget& widget = control->widget();
                QString caption;
                if (auto* label = qobject_cast<const QLabel*>(&widget))
                    caption = label->text();
                else if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
                    caption = button->text();
                const QRect place = widget.isVisible() ? widget.geometry() : QRect();
                seen << QStringLiteral("%1.%2 at %3,%4 %5x%6 picture %7: %8")
                            .arg(page.formTemplate().name, control->name())
                            .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                            .arg(quintptr(pictureOf(*control).get()), 0, 16)
                            .arg(caption);
            }
        }
        return seen;
    }

    QtServices realBox;
    Dismissal dismissal = Dismissal::OkButton;
    QStringList traceWhileUp;
    QString boxText;
};

TEST_F(InputDuringAMessage, NoHandlerRunsUntilTheBoxIsDismissed)
{
    // The title page, the About dialog and the puzzle page on screen together.
    click(FormId::Form1, "turn_page");
    registry->Show(FormId::Form1);
    registry->Show(FormId::frm_AboutBox);
    const QStringList before = screen();
    services.trace.clear();

    // The puzzle's question mark grades the empty row in a box; the pages go on after it.
    const QString grade = "Sorry! I think you can do better than that!";
    for (const Dismissal way : {Dismissal::OkButton, Dismissal::Enter}) {
        SCOPED_TRACE(static_cast<int>(way));
        dismissal = way;
        services.trace.clear();
        click(FormId::love1, "Image1");
        EXPECT_EQ(boxText, grade);
        EXPECT_EQ(services.trace, traceWhileUp) << "a handler ran while the box was up";
        EXPECT_EQ(services.trace, (QStringList{"sound bubbles.wav", "message " + grade}));
        EXPECT_EQ(screen(), before);
    }

    // The exit quote: the program ends once, after the box.
    dismissal = Dismissal::Escape;
    services.trace.clear();
    click(FormId::Form1, "quits");
    EXPECT_EQ(boxText, partingQuote);
    EXPECT_EQ(traceWhileUp, (QStringList{"pointer on", "sound think.wav", "pointer off", "message " + partingQuote}));
    EXPECT_EQ(services.trace, traceWhileUp + QStringList{"end"});
    EXPECT_EQ(services.ends, 1);
}

// ---- Pictures dragged in from other programs ----

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = type + data;
    return bigEndian32(data.size()) + typed + bigEndian32(crc32(typed));
}

// A well-formed PNG whose header claims a size, with hardly any pixel data after it.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    const QByteArray header = bigEndian32(width) + bigEndian32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray emptyStream("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", emptyStream) + pngChunk("IEND", {});
}

// A BMP file header and info header that claim a size, with no pixel data after them.
QByteArray bmpClaiming(quint32 width, quint32 height)
{
    return "BM" + littleEndian32(54) + littleEndian32(0) + littleEndian32(54) + littleEndian32(40) +
           littleEndian32(width) + littleEndian32(height) + littleEndian16(1) + littleEndian16(24) +
           littleEndian32(0) + littleEndian32(0) + littleEndian32(2835) + littleEndian32(2835) + littleEndian32(0) +
           littleEndian32(0);
}

QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QSize claimedSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer).size();
}

struct ForeignData {
    const char* what;
    std::function<std::unique_ptr<QMimeData>(const QTemporaryDir& files)> make;
};

std::unique_ptr<QMimeData> asFormat(const char* format, const QByteArray& bytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(format, bytes);
    return data;
}

std::unique_ptr<QMimeData> asUrl(const QString& path)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

std::unique_ptr<QMimeData> asFile(const QTemporaryDir& files, const QString& name, const QByteArray& bytes)
{
    QFile file(files.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return asUrl(file.fileName());
}

const std::vector<ForeignData> refusedData{
    {"a PNG claiming 100000 x 100000",
     [](const QTemporaryDir&) { return asFormat("image/png", pngClaiming(100000, 100000)); }},
    {"a PNG file claiming 100000 x 100000",
     [](const QTemporaryDir& files) { return asFile(files, "huge.png", pngClaiming(100000, 100000)); }},
    {"a PNG claiming 100000 x 1", [](const QTemporaryDir&) { return asFormat("image/png", pngClaiming(100000, 1)); }},
    {"a BMP header claiming 5000 x 5000",
     [](const QTemporaryDir&) { return asFormat("image/bmp", bmpClaiming(5000, 5000)); }},
    {"a real PNG of 10 x 4097", [](const QTemporaryDir&) { return asFormat("image/png", pngOf({10, 4097})); }},
    {"a picture object of 4097 x 1", [](const QTemporaryDir&) {
         auto data = std::make_unique<QMimeData>();
         QImage wide(4097, 1, QImage::Format_RGB32);
         wide.fill(Qt::black);
         data->setImageData(wide);
         return data;
     }},
    {"a PNG file cut short",
     [](const QTemporaryDir& files) { return asFile(files, "cut.png", pngOf({80, 60}).left(90)); }},
    {"random bytes as a GIF", [](const QTemporaryDir&) { return asFormat("image/gif", randomBytes(1024)); }},
    {"a named pipe named like a picture", [](const QTemporaryDir& files) {
         mkfifo(qPrintable(files.filePath("pipe.png")), 0600);
         return asUrl(files.filePath("pipe.png"));
     }},
    {"an endless device", [](const QTemporaryDir&) { return asUrl("/dev/zero"); }},
    {"a folder", [](const QTemporaryDir& files) { return asUrl(files.path()); }},
};

TEST(ForeignPictures, TheForgedHeadersReadAsHugePictures)
{
    EXPECT_EQ(claimedSize(pngClaiming(100000, 100000)), QSize(100000, 100000));
    EXPECT_EQ(claimedSize(pngClaiming(100000, 1)), QSize(100000, 1));
    EXPECT_EQ(claimedSize(bmpClaiming(5000, 5000)), QSize(5000, 5000));
}

TEST(ForeignPictures, TheLargestSideTakenIs4096)
{
    OfferedPicture offer(*asFormat("image/png", pngOf({4096, 3})), {});
    offer.waitForAnswer();
    const Picture picture = offer.picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(4096, 3));
}

class ForeignDrops : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        ASSERT_TRUE(files.isValid());
        click(FormId::Form1, "turn_page");
        services.trace.clear();
    }

    QTemporaryDir files;
};

TEST_F(ForeignDrops, HugeBrokenOrEndlessDataIsRefusedAndNothingChanges)
{
    QWidget& box = widget(FormId::love1, "box2");
    for (const ForeignData& data : refusedData) {
        SCOPED_TRACE(data.what);
        const std::unique_ptr<QMimeData> mime = data.make(files);
        OfferedPicture offer(*mime, {});
        offer.waitForAnswer();
        EXPECT_EQ(offer.answer(), OfferedPicture::Answer::Bad);
        EXPECT_EQ(offer.picture(), nullptr);

        const Picture before = pictureOf(control(FormId::love1, "box2"));
        const QRect geometry = box.geometry();
        dragFromOutside(FormId::love1, "box2", *mime, LetGo::AtOnce);
        EXPECT_TRUE(samePicture(pictureOf(control(FormId::love1, "box2")), before));
        EXPECT_EQ(box.geometry(), geometry);
        EXPECT_TRUE(services.trace.isEmpty());
    }
}

}  // namespace
}  // namespace vz::test
