// Another program that drags a picture: a window of its own on the same X display, which starts a
// drag when pressed, and says on standard output what the drop target told it, as it happens.
//
// Usage: drag_source X Y OFFER PATH
//   OFFER: file        the file's URL only
//          file+bytes  the file's URL, and its bytes as image/png
//          bytes       its bytes as image/png only
//        drag_source --render OUT.png
//   writes what its window shows, for a test that finds the window by its pixels (on Wayland).
// Prints "ready" once its window is on screen; then, during the drag, "promised copy" or "promised
// nothing" each time the target's answer changes, and "asked image/png" each time the target asks
// for the bytes; and at the end "result copy" or "result nothing", and exits.

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

void say(const char* what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

const char* words(Qt::DropAction action) { return action == Qt::CopyAction ? "copy" : "nothing"; }

class CountingData : public QMimeData {
protected:
    QVariant retrieveData(const QString& type, QMetaType wanted) const override
    {
        if (type == QLatin1String("image/png"))
            say("asked image/png");
        return QMimeData::retrieveData(type, wanted);
    }
};

class Source : public QWidget {
public:
    Source(QString offer, QString path) : offer_(std::move(offer)), path_(std::move(path))
    {
        setWindowTitle(QStringLiteral("drag source"));
        setFixedSize(160, 120);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* data = new CountingData;
        if (offer_.startsWith(QLatin1String("file")))
            data->setUrls({QUrl::fromLocalFile(path_)});
        if (offer_ == QLatin1String("file+bytes") || offer_ == QLatin1String("bytes")) {
            QFile file(path_);
            file.open(QIODevice::ReadOnly);
            data->setData(QStringLiteral("image/png"), file.readAll());
        }
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        QObject::connect(drag, &QDrag::actionChanged, [](Qt::DropAction action) {
            std::printf("promised %s\n", words(action));
            std::fflush(stdout);
        });
        const Qt::DropAction result = drag->exec(Qt::CopyAction);
        std::printf("result %s\n", words(result));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

    // Squares of as many colours, so that each patch of the window shows only once, and exactly
    // so whatever the format of the surface.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int x = 0; x < width(); x += 20)
            for (int y = 0; y < height(); y += 20)
                painter.fillRect(x, y, 20, 20, QColor(60 + x, 40 + 2 * y, 200 - x / 2));
    }

    void showEvent(QShowEvent*) override
    {
        QTimer::singleShot(300, this, [] { say("ready"); });
    }

private:
    QString offer_;
    QString path_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--render")
        return Source({}, {}).grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (argc != 5) {
        std::fprintf(stderr, "usage: drag_source X Y file|file+bytes|bytes PATH | drag_source --render OUT.png\n");
        return 2;
    }
    Source source(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    source.move(std::atoi(argv[1]), std::atoi(argv[2]));
    source.show();
    return app.exec();
}
