#include "ui/OfferedPicture.h"

#include "ui/DroppedPicture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMimeData>
#include <QPromise>
#include <QThread>
#include <QThreadPool>

namespace vz {
namespace {

// One decode at a time for all the drags there are: a large picture costs tens of megabytes while
// it is decoded, and one read that nobody waits for any more must not hold up the next.
QThreadPool& decodingThread()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return pool;
}

}  // namespace

OfferedPicture::OfferedPicture(const QMimeData& data, QSize fit)
{
    for (const QString& file : offeredLocalFiles(data))
        steps_.push_back([file, fit]() -> Decode {
            if (!fileHeaderPromisesPicture(file))
                return {};
            return [files = QStringList{file}, fit] { return pictureFromFiles(files, fit); };
        });
    for (const auto& [type, format] : offeredImageTypes) {
        const QString mimeType = QLatin1String(type);
        if (!data.hasFormat(mimeType))
            continue;
        steps_.push_back([&data, mimeType, format = QByteArray(format), fit]() -> Decode {
            QByteArray bytes = data.data(mimeType);  // the offering program may encode them only now
            if (!bytesHeaderPromisesPicture(bytes, format))
                return {};
            return [bytes = std::move(bytes), format, fit] { return pictureFromBytes(bytes, format, fit); };
        });
    }
    const QImage object = offeredPictureObject(data);
    if (!object.isNull())
        steps_.push_back([object, fit]() -> Decode {
            if (!objectPromisesPicture(object))
                return {};
            return [object, fit] { return pictureFromObject(object, fit); };
        });

    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] { stepDone(watcher_.result()); });
    nextStep();
    promised_ = answer_ == Answer::Reading;
}

OfferedPicture::~OfferedPicture() { abandoned_->store(true); }

// Starts decoding the next place whose header promises a picture; with none left, the offer holds
// no picture.
void OfferedPicture::nextStep()
{
    Decode decode;
    while (!decode && nextStep_ < steps_.size())
        decode = steps_[nextStep_++]();
    if (!decode) {
        answered(Answer::Bad);
        return;
    }
    // The worker holds only what it decodes, the promise and the flag: this object may go first.
    auto promise = std::make_shared<QPromise<QImage>>();
    watcher_.setFuture(promise->future());
    promise->start();
    decodingThread().start([promise, decode, abandoned = abandoned_] {
        promise->addResult(abandoned->load() ? QImage() : decode());
        promise->finish();
    });
}

void OfferedPicture::stepDone(const QImage& image)
{
    if (image.isNull()) {
        nextStep();
        return;
    }
    picture_ = std::make_shared<const QPixmap>(QPixmap::fromImage(image));
    answered(Answer::Good);
}

void OfferedPicture::answered(Answer answer)
{
    answer_ = answer;
    if (waiting_)
        waiting_->quit();
    if (whenAnswered_)
        whenAnswered_();
}

void OfferedPicture::waitForAnswer()
{
    if (answer_ != Answer::Reading)
        return;
    QEventLoop loop;
    waiting_ = &loop;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiting_ = nullptr;
}

void OfferedPicture::waitForAnswerBlocked()
{
    while (answer_ == Answer::Reading) {
        watcher_.waitForFinished();
        // The watcher hears of the end by an event posted to it, a moment after the end: that event
        // alone is handled here. It may start the next place's decode.
        QCoreApplication::sendPostedEvents(&watcher_, QEvent::FutureCallOut);
        QThread::yieldCurrentThread();
    }
}

}  // namespace vz
