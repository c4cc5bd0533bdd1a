// Measures a picture dragged in from another program onto a box of the sequence puzzle page, on
// whatever platform it is started on:
//   drop_bench <runs>   for each kind of large picture, <runs> times: a drag enters box 3, moves
//                       over it until the read has ended, and drops; prints one line a run:
//                       "<kind> <answer ms> <longest stall ms> <RSS before KiB> <peak KiB> <RSS after KiB>"
// The answer is the time from the drag's entering to the end of the read, when the pointer's answer
// is known for sure (a header that promises a picture is answered "copy" at once); the longest stall is
// the longest the event loop went without turning, from the entering until the picture is shown;
// the peak is the resident memory's high-water mark over that time (reset before each run).

#include "forms/love1.h"
#include "ui/FormWindow.h"
#include "ui/PictureBoxControl.h"
#include "ui/PictureCatalogue.h"
#include "ui/ProgramStyle.h"

#include "ProcessMemory.h"

#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Smooth shading with a scattering of specks: compresses far better than a photograph does.
QImage smooth(QSize size, QImage::Format format)
{
    QImage image(size, format);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, size.width(), size.height());
    shade.setColorAt(0, Qt::darkCyan);
    shade.setColorAt(1, QColor(240, 200, 120));
    painter.fillRect(image.rect(), shade);
    QRandomGenerator grain(2026);
    for (int n = 0; n < size.width() * size.height() / 64; ++n)
        painter.fillRect(grain.bounded(size.width()), grain.bounded(size.height()), 3, 3,
                         QColor::fromRgb(grain.generate()));
    return image;
}

// A photograph's worth of detail: shading with a little noise in every pixel, so that a PNG of it
// is as large as one of a photo (21 MB at 4096 x 4096, about 40 % of its pixels) and as hard to decode.
QImage photoLike(QSize size, QImage::Format format)
{
    QImage image = smooth(size, QImage::Format_RGB32);
    QRandomGenerator noise(2027);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 random = noise.generate();
            const auto jitter = [&](int value, int shift) {
                return qBound(0, value + int((random >> shift) & 3) - 2, 255);
            };
            row[x] = qRgb(jitter(qRed(row[x]), 0), jitter(qGreen(row[x]), 5), jitter(qBlue(row[x]), 10));
        }
    }
    return image.convertToFormat(format);
}

// An interlaced PNG of 16 bits a channel, which Qt cannot write: the worst case for memory, read
// whole before it is reduced.
bool writeInterlaced16(const QString& path, const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGBA64);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = file && info && !setjmp(png_jmpbuf(png)) && [&] {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 16, PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_set_swap(png);  // QImage holds the channels in the machine's order
        std::vector<png_bytep> rows(std::size_t(image.height()));
        for (int y = 0; y < image.height(); ++y)
            rows[std::size_t(y)] = const_cast<png_bytep>(image.constScanLine(y));
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        return true;
    }();
    png_destroy_write_struct(&png, &info);
    if (file)
        std::fclose(file);
    return written;
}

struct Kind {
    const char* name;
    std::function<std::unique_ptr<QMimeData>()> offer;
};

// The longest the event loop goes without turning while it watches: a timer that fires every
// millisecond notes the gaps. (One that fired at every turn kept the main thread busy on one of the
// two CPUs, and slowed the read it watched by a third.)
class StallWatch {
public:
    StallWatch()
    {
        clock_.start();
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.setInterval(1);
        QObject::connect(&tick_, &QTimer::timeout, [this] { note(); });
        tick_.start();
    }
    double longestMs()
    {
        note();
        return double(longest_) / 1e6;
    }

private:
    void note()
    {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }

    QElapsedTimer clock_;
    QTimer tick_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(vz::programStyle());
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fprintf(stderr, "usage: drop_bench <runs>\n");
        return 2;
    }
    QTemporaryDir files;
    const auto saved = [&](const char* name, const QImage& image, const char* format, int quality = -1) {
        const QString path = files.filePath(QLatin1String(name));
        if (!image.save(path, format, quality)) {
            std::fprintf(stderr, "drop_bench: cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        return path;
    };
    const QString photo = saved("photo.jpg", photoLike({4032, 3024}, QImage::Format_RGB32), "JPEG", 90);
    const QString smoothPng = saved("smooth.png", smooth({4096, 4096}, QImage::Format_RGB32), "PNG");
    const QString png = saved("large.png", photoLike({4096, 4096}, QImage::Format_RGB32), "PNG");
    const QString deep = saved("deep.png", photoLike({4000, 4000}, QImage::Format_RGBA64), "PNG");
    const QString deepSmooth = saved("deep-smooth.png", smooth({4096, 4096}, QImage::Format_RGBA64), "PNG");
    const QString interlaced = files.filePath(QStringLiteral("interlaced.png"));
    if (!writeInterlaced16(interlaced, photoLike({4096, 4096}, QImage::Format_RGB32))) {
        std::fprintf(stderr, "drop_bench: cannot write %s\n", qPrintable(interlaced));
        return 1;
    }
    QFile pngFile(png);
    pngFile.open(QIODevice::ReadOnly);
    const QByteArray pngBytes = pngFile.readAll();
    const auto asFile = [](const QString& path) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    };
    const Kind kinds[] = {
        {"photo-jpeg-4032x3024-file", [&] { return asFile(photo); }},
        {"png-smooth-4096x4096-file", [&] { return asFile(smoothPng); }},
        {"png-4096x4096-file", [&] { return asFile(png); }},
        {"png-4096x4096-bytes",
         [&] {
             auto data = std::make_unique<QMimeData>();
             data->setData(QStringLiteral("image/png"), pngBytes);
             return data;
         }},
        {"png16-4000x4000-file", [&] { return asFile(deep); }},
        {"png16-smooth-4096x4096-file", [&] { return asFile(deepSmooth); }},
        {"png16-interlaced-4096x4096-file", [&] { return asFile(interlaced); }},
    };

    vz::FormWindow page(vz::love1::layout(), &vz::PictureCatalogue::picture, &vz::PictureCatalogue::icon,
                        [](const QString&, const QString&, const vz::EventArgs&) { return false; });
    page.showAsTemplate();
    // The page settles on the screen first: its first paints are not the drop's.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    auto& box = static_cast<vz::PictureBoxControl&>(page.control(QStringLiteral("box3"))->widget());
    // As the window system delivers a drag from another program: to the page's native window.
    QWindow& window = *page.windowHandle();
    const QPoint at = box.mapTo(&page, box.rect().center());
    for (const Kind& kind : kinds) {
        for (int run = 0; run < runs; ++run) {
            std::unique_ptr<QMimeData> data = kind.offer();
            QCoreApplication::processEvents();
            const long before = memoryKiB("VmRSS:");
            resetPeakMemory();
            StallWatch stalls;
            QElapsedTimer clock;
            clock.start();
            QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &enter);
            while (page.readingForeignOffer())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const double answerMs = double(clock.nsecsElapsed()) / 1e6;
            QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &move);
            QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &drop);
            if (!move.isAccepted() || !drop.isAccepted()) {
                std::fprintf(stderr, "drop_bench: %s was refused\n", kind.name);
                return 1;
            }
            QCoreApplication::processEvents();  // the box shows it
            const double stallMs = stalls.longestMs();
            const long peak = memoryKiB("VmHWM:");
            data.reset();  // the offering program's data, which a real drag keeps in that program
            std::printf("%s %.1f %.1f %ld %ld %ld\n", kind.name, answerMs, stallMs, before, peak,
                        memoryKiB("VmRSS:"));
        }
    }
    return 0;
}
