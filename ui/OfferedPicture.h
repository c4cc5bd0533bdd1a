#pragma once

// What a drag from another program offers a box, read once while the drag hovers: started as the
// drag enters, decoded on another thread so that the page paints and answers keys meanwhile, and
// kept for the drop, so that the pointer's promise and the drop are one answer from one decode.
//
// The places a picture may come from are tried in this order until one holds a picture: the local
// files named (read directly, so that the offering program need not encode anything), then the
// offered image bytes (asked for only when no file served), then a picture object of this program.

#include "ui/Picture.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>

#include <functional>
#include <vector>

class QMimeData;
class QEventLoop;

namespace vz {

class OfferedPicture : public QObject {
public:
    enum class Answer { Reading, Good, Bad };

    // Starts reading what `data` offers, for a picture shown within `fit` (see fittedSize). The
    // data is asked only on this thread and only while this object lives, which must be no longer
    // than the drag that offers it.
    OfferedPicture(const QMimeData& data, QSize fit);

    Answer answer() const { return answer_; }
    // The picture, once the answer is Good.
    const Picture& picture() const { return picture_; }
    // Runs the event loop until the answer is in: the page paints, while the user's input waits.
    void waitForAnswer();

private:
    using Decode = std::function<QImage()>;  // runs on another thread
    using Step = std::function<Decode()>;    // asks the data, on this thread

    void nextStep();
    void stepDone(const QImage& image);
    void answered(Answer answer);

    std::vector<Step> steps_;
    std::size_t nextStep_ = 0;
    QFutureWatcher<QImage> watcher_;
    Answer answer_ = Answer::Reading;
    Picture picture_;
    QEventLoop* waiting_ = nullptr;  // the loop of waitForAnswer, while it runs
};

}  // namespace vz
