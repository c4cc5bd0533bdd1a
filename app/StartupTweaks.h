#pragma once

// What the program does about its start beyond starting: where it looks for a display, what it
// tells Qt before Qt starts, how Qt's own words at start are told, and work moved off the way of
// the first window.

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class QApplication;

namespace vz {

// Whether there is a display to show windows on: an X or a Wayland display, or a platform chosen.
bool displayNamed();

// Sets the environment that Qt reads as it starts: the platform, how Wayland is drawn and logged,
// and the accessibility bus.
void prepareForQt();

// Starts Qt. A display that cannot be opened ends the program with a plain error, not a crash, the
// first of Qt's words giving the reason; whatever else Qt says as it starts is said once it has.
std::unique_ptr<QApplication> startQt(int& argc, char** argv);

// Reading the desktop's font configuration is the largest single cost before the first window can
// show its text, and it needs nothing of Qt: it runs on the other core while the application starts
// and the first window is built and mapped. The library is the one Qt's font database loaded.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp() { wait(); }
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void wait();

private:
    std::thread thread_;
};

// Work around the first paint of the program's first window: `before` runs just before it, and
// `after` once the window has settled on the screen, so that it delays nothing the user waits to
// see. A window manager frames and exposes a new window in the tens of milliseconds after its first
// paint, and each of those paints waits for whatever the program does meanwhile.
class AroundFirstPaint : public QObject {
public:
    AroundFirstPaint(std::function<void()> before, std::function<void()> after);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    static constexpr std::chrono::milliseconds settlingTime{250};
    std::function<void()> before_;
    std::function<void()> after_;
};

}  // namespace vz
