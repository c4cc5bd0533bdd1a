// Finds the program's windows on an X screen by their own pixels, for end-to-end tests where the
// window system does not say where a window is (a Wayland compositor shown in an X window).
//
// Usage (DISPLAY names the X server):
//   screen_probe grab OUT.png            the whole screen, to look at
//   screen_probe pixel X Y               the colour of one pixel, as #rrggbb
//   screen_probe digest X Y W H          a digest of the W x H area at X, Y: the same pixels there,
//                                        the same digest, to tell whether what shows has changed
//   screen_probe find PAGE.png X Y W H   where PAGE's top-left corner is, if the W x H patch at X, Y
//                                        of PAGE.png shows on the screen, and shows exactly once
//   screen_probe drawn X Y W H #rrggbb   "x y w h" of what is drawn in the W x H area at X, Y on a
//                                        ground of that colour (the smallest rectangle round every
//                                        pixel of another colour); fails where nothing is
// PAGE.png is a rendering of the window (tools/screenshots); pictures are drawn one image pixel to
// a screen pixel, so a patch of a picture shows on the screen exactly as rendered.

#include <QColor>
#include <QCryptographicHash>
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

QImage grabScreen(Display* display)
{
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* shot = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!shot)
        return {};
    QImage image(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            line[x] = qRgb(int((pixel & shot->red_mask) >> 16), int((pixel & shot->green_mask) >> 8),
                           int(pixel & shot->blue_mask));
        }
    }
    XDestroyImage(shot);
    return image;
}

// Every place where the patch shows on the screen, at most two.
std::vector<QPoint> matches(const QImage& screen, const QImage& patch)
{
    std::vector<QPoint> found;
    const int width = patch.width(), height = patch.height();
    const auto row = [](const QImage& image, int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y)) + x;
    };
    for (int y = 0; y + height <= screen.height(); ++y) {
        for (int x = 0; x + width <= screen.width(); ++x) {
            bool same = true;
            for (int line = 0; line < height && same; ++line)
                same = std::memcmp(row(screen, x, y + line), row(patch, 0, line), width * sizeof(QRgb)) == 0;
            if (same) {
                found.emplace_back(x, y);
                if (found.size() == 2)
                    return found;
            }
        }
    }
    return found;
}

int usage()
{
    std::fprintf(stderr, "usage: screen_probe grab OUT.png | pixel X Y | digest X Y W H | find PAGE.png X Y W H | "
                         "drawn X Y W H #rrggbb\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (!(command == "grab" && argc == 3) && !(command == "pixel" && argc == 4) && !(command == "digest" && argc == 6) &&
        !(command == "find" && argc == 7) && !(command == "drawn" && argc == 7))
        return usage();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "screen_probe: cannot open the display\n");
        return 2;
    }
    const QImage screen = grabScreen(display);
    XCloseDisplay(display);

    if (command == "grab")
        return screen.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (command == "pixel") {
        const QPoint point(std::atoi(argv[2]), std::atoi(argv[3]));
        if (!screen.rect().contains(point))
            return 1;
        std::printf("%s\n", qPrintable(QColor(screen.pixel(point)).name()));
        return 0;
    }
    if (command == "digest") {
        const QRect area(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
        if (area.isEmpty() || !screen.rect().contains(area))
            return 1;
        const QImage pixels = screen.copy(area);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (int y = 0; y < pixels.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                                        qsizetype(pixels.width() * sizeof(QRgb))));
        std::printf("%s\n", hash.result().toHex().constData());
        return 0;
    }
    if (command == "drawn") {
        const QRect area(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
        const QColor ground(QString::fromLocal8Bit(argv[6]));
        if (area.isEmpty() || !screen.rect().contains(area) || !ground.isValid())
            return 2;
        QRect drawn;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (screen.pixel(x, y) != ground.rgb())
                    drawn |= QRect(x, y, 1, 1);
        if (drawn.isEmpty())
            return 1;
        std::printf("%d %d %d %d\n", drawn.x(), drawn.y(), drawn.width(), drawn.height());
        return 0;
    }
    const QImage page = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const QRect area(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
    if (page.isNull() || !page.rect().contains(area) || area.isEmpty()) {
        std::fprintf(stderr, "screen_probe: %s has no patch %d,%d %dx%d\n", argv[2], area.x(), area.y(),
                     area.width(), area.height());
        return 2;
    }
    const std::vector<QPoint> found = matches(screen, page.copy(area));
    if (found.size() != 1) {
        std::fprintf(stderr, "screen_probe: %s %s\n", argv[2],
                     found.empty() ? "is not on the screen" : "shows more than once on the screen");
        return 1;
    }
    const QPoint corner = found.front() - area.topLeft();
    std::printf("%d %d\n", corner.x(), corner.y());
    return 0;
}
