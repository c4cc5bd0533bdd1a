// Another program that drags a picture: a window of its own on the same X display, which starts a
// drag when pressed, and says on standard output what the drop target told it, as it happens.
//
// Usage: drag_source X Y OFFER PATH [gtk]
//   OFFER: file        the file's URL only
//          file+bytes  the file's URL, and its bytes as image/png
//          bytes       its bytes as image/png only
//   gtk: let go where the target's last answer was "no drop", it cancels the drag instead of
//        dropping, as a GTK source does, and says so (Qt 6.4's own drag lets go without dropping
//        there too, but says nothing of it).
//        drag_source --render OUT.png
//   writes what its window shows, for a test that finds the window by its pixels (on Wayland).
//        drag_source --photo OUT.jpg WIDTH HEIGHT
//   writes a JPEG with a photograph's detail (noise in every pixel), as a camera's.
// Prints "ready" once its window is on screen; then, during the drag, "promised copy" or "promised
// nothing" each time the target's answer changes (Qt hears only the last of the answers that came
// together), "asked TYPE" each time the target asks for the data of a type, and "cancelled" when
// it cancels as GTK does; at the end "result copy" or "result nothing" (Qt's result: the last
// answer; Qt drops only where it was "copy"); and on X11, after a drop, what the target's closing
// message said, "finished taken" or "finished refused" (or "finished unheard" after 20 s), and
// exits.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include <xcb/xcb.h>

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
        std::printf("asked %s\n", qPrintable(type));
        std::fflush(stdout);
        return QMimeData::retrieveData(type, wanted);
    }
};

// The target's closing message of a drop on X11 (XdndFinished), which tells whether it took it.
class FinishedWatch : public QAbstractNativeEventFilter {
public:
    FinishedWatch()
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        connection_ = x11 ? x11->connection() : nullptr;
        if (!connection_)
            return;
        static constexpr char name[] = "XdndFinished";
        if (auto* reply = xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name),
                                                nullptr)) {
            finished_ = reply->atom;
            std::free(reply);
        }
    }
    bool available() const { return finished_ != 0; }
    bool heard() const { return heard_; }

protected:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" ||
            (static_cast<xcb_generic_event_t*>(message)->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* event = static_cast<xcb_client_message_event_t*>(message);
        if (event->type == finished_ && !heard_) {
            heard_ = true;
            say(event->data.data32[1] & 1 ? "finished taken" : "finished refused");
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t finished_ = 0;
    bool heard_ = false;
};

class Source : public QWidget {
public:
    Source(QString offer, QString path, bool gtkLike)
        : offer_(std::move(offer)), path_(std::move(path)), gtkLike_(gtkLike)
    {
        qApp->installNativeEventFilter(&finished_);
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
        QObject::connect(drag, &QDrag::actionChanged, [this](Qt::DropAction action) {
            lastAnswer_ = action;
            std::printf("promised %s\n", words(action));
            std::fflush(stdout);
        });
        // Qt's drag watches the mouse through an application event filter of its own, installed as
        // the drag starts; one installed after it sees the release first.
        if (gtkLike_)
            QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });
        const Qt::DropAction result = drag->exec(Qt::CopyAction);
        qApp->removeEventFilter(this);
        std::printf("result %s\n", words(result));
        std::fflush(stdout);
        // Qt's drag too lets go without dropping where the last answer was "no drop": then no word
        // of the drop will come.
        if (cancelled_ || result == Qt::IgnoreAction || !finished_.available() || finished_.heard())
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        else
            QTimer::singleShot(20000, qApp, [] {
                say("finished unheard");
                QCoreApplication::quit();
            });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && lastAnswer_ == Qt::IgnoreAction && !cancelled_) {
            cancelled_ = true;
            say("cancelled");
            QDrag::cancel();
            return true;
        }
        return QWidget::eventFilter(watched, event);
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
    bool gtkLike_;
    FinishedWatch finished_;
    Qt::DropAction lastAnswer_ = Qt::IgnoreAction;  // no answer yet counts as none
    bool cancelled_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--render")
        return Source({}, {}, false).grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (argc == 5 && QByteArray(argv[1]) == "--photo") {
        QImage photo(std::atoi(argv[3]), std::atoi(argv[4]), QImage::Format_RGB32);
        QRandomGenerator noise(7);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(120 + x % 64 + int(noise.bounded(32)), 90 + y % 64 + int(noise.bounded(32)),
                                          160 + int(noise.bounded(32))));
        return photo.save(QString::fromLocal8Bit(argv[2]), "JPEG", 90) ? 0 : 1;
    }
    const bool gtkLike = argc == 6 && QByteArray(argv[5]) == "gtk";
    if (argc != 5 && !gtkLike) {
        std::fprintf(stderr,
                     "usage: drag_source X Y file|file+bytes|bytes PATH [gtk] | drag_source --render OUT.png\n");
        return 2;
    }
    Source source(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]), gtkLike);
    source.move(std::atoi(argv[1]), std::atoi(argv[2]));
    source.show();
    return app.exec();
}
