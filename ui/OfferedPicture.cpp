#include "ui/OfferedPicture.h"

#include "ui/DroppedPicture.h"

#include <QEventLoop>
#include <QMimeData>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace vz {

OfferedPicture::OfferedPicture(const QMimeData& data, QSize fit)
{
    const QStringList files = offeredLocalFiles(data);
    if (!files.isEmpty())
        steps_.push_back([files, fit]() -> Decode { return [files, fit] { return pictureFromFiles(files, fit); }; });
    for (const auto& [type, format] : offeredImageTypes) {
        const QString mimeType = QLatin1String(type);
        if (!data.hasFormat(mimeType))
            continue;
        steps_.push_back([&data, mimeType, format = QByteArray(format), fit]() -> Decode {
            QByteArray bytes = data.data(mimeType);  // the offering program may encode them only now
            return [bytes = std::move(bytes), format, fit] { return pictureFromBytes(bytes, format, fit); };
        });
    }
    const QImage object = offeredPictureObject(data);
    if (!object.isNull())
        steps_.push_back([object, fit]() -> Decode { return [object, fit] { return pictureFromObject(object, fit); }; });

    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] { stepDone(watcher_.result()); });
    nextStep();
}

void OfferedPicture::nextStep()
{
    if (nextStep_ == steps_.size()) {
        answered(Answer::Bad);
        return;
    }
    const Decode decode = steps_[nextStep_++]();
    // The worker holds only what it decodes and the promise: this object may go before it ends.
    auto promise = std::make_shared<QPromise<QImage>>();
    watcher_.setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, decode] {
        promise->addResult(decode());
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

}  // namespace vz
