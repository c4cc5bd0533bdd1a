#pragma once

// What a drag from another program offers the page, read once while the drag hovers: its kind and
// header are looked at as the drag comes over a box, which tells at once whether it promises a
// picture; then it is decoded on another thread, so that the page paints and answers keys
// meanwhile, and kept for the drop, so that the pointer's answer and the drop come from one decode.
//
// The places a picture may come from are tried in this order until one holds a picture: the local
// files named (read directly, so that the offering program need not encode anything), then the
// offered image bytes (asked for only when no file served), then a picture object of this program.
// Only a place whose header promises a picture is decoded.

#include "ui/Picture.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QMimeData;
class QEventLoop;

namespace vz {

class OfferedPicture : public QObject {
public:
    enum class Answer { Reading, Good, Bad };

    // Looks at what `data` offers and starts reading the first place that promises a picture, for a
    // picture shown within `fit` (see fittedSize). The data is asked only on this thread and only
    // while this object lives, which must be no longer than the drag that offers it. A read not
    // yet started when this object goes is never started.
    OfferedPicture(const QMimeData& data, QSize fit);
    ~OfferedPicture() override;

    // Whether the offer's kind and header said it is a picture that a box takes.
    bool promised() const { return promised_; }
    Answer answer() const { return answer_; }
    // What the pointer says now: a copy while a promise holds or once the picture is good.
    bool promisesCopy() const { return answer_ == Answer::Good || (answer_ == Answer::Reading && promised_); }
    // The picture, once the answer is Good.
    const Picture& picture() const { return picture_; }
    // Runs the event loop until the answer is in: the page paints, while the user's input waits.
    void waitForAnswer();
    // Waits for the answer without running the event loop: nothing else is handled meanwhile, not
    // even what the window system sends.
    void waitForAnswerBlocked();
    // Called once the answer is in, when that comes after the construction.
    void whenAnswered(std::function<void()> answered) { whenAnswered_ = std::move(answered); }

private:
    using Decode = std::function<QImage()>;  // runs on another thread
    using Step = std::function<Decode()>;    // looks at the data on this thread; empty when it holds no picture

    void nextStep();
    void stepDone(const QImage& image);
    void answered(Answer answer);

    std::vector<Step> steps_;
    std::size_t nextStep_ = 0;
    bool promised_ = false;
    // Set when nobody waits for the read any more: a decode not yet started then does nothing.
    std::shared_ptr<std::atomic<bool>> abandoned_ = std::make_shared<std::atomic<bool>>(false);
    QFutureWatcher<QImage> watcher_;
    Answer answer_ = Answer::Reading;
    Picture picture_;
    QEventLoop* waiting_ = nullptr;  // the loop of waitForAnswer, while it runs
    std::function<void()> whenAnswered_;
};

}  // namespace vz
