// Writes the image of one size from an icon file as PNG, so the installed icons are the program's
// own. Usage: icon_png <icon file> <size> <output.png>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_png <icon file> <size> <output.png>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const int size = QByteArray(argv[2]).toInt();
    QImageReader reader(source);
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        if (image.size() == QSize(size, size))
            return image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
    } while (reader.jumpToNextImage());
    std::fprintf(stderr, "icon_png: %s holds no %dx%d image\n", argv[1], size, size);
    return 1;
}
