// Every page on a double-density screen against the same page on a standard one: the layout in
// logical pixels is the same, pictures are drawn pixel for pixel (each pixel a 2 x 2 block), and
// text is drawn anew at the finer resolution, wrapped into the same lines, so nothing is cut.
// Runs with the two screens of screens.json (see CMakeLists.txt).

#include "forms/Pages.h"
#include "forms/FormRegistry.h"
#include "support/RecordingServices.h"

#include <QApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace vz::test {
namespace {

QScreen* screenWithRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

int difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Each pixel as a 2 x 2 block.
QImage doubled(const QImage& image)
{
    QImage result(image.size() * 2, QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            result.setPixel(x, y, image.pixel(x / 2, y / 2));
    return result;
}

// Each 2 x 2 block as its average.
QImage halved(const QImage& image)
{
    QImage result(image.size() / 2, QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = image.pixel(2 * x + d.x(), 2 * y + d.y());
                r += qRed(p), g += qGreen(p), b += qBlue(p);
            }
            result.setPixel(x, y, qRgb(r / 4, g / 4, b / 4));
        }
    return result;
}

int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

double meanDifference(const QImage& a, const QImage& b)
{
    if (a.isNull())
        return 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += difference(a.pixel(x, y), b.pixel(x, y));
    return sum / (a.width() * a.height());
}

// The commonest colour: the ground that text stands on.
QRgb ground(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

bool isInk(QRgb pixel, QRgb ground) { return difference(pixel, ground) > 60; }

// A run of rows that hold ink, and how far the ink reaches to either side.
struct TextLine {
    int top, bottom, left, right;
};

std::vector<TextLine> textLines(const QImage& image)
{
    const QRgb paper = ground(image);
    std::vector<TextLine> lines;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = image.width(), right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y), paper)) {
                left = std::min(left, x);
                right = x;
            }
        if (right < 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines.push_back({y, y, left, right});
        TextLine& line = lines.back();
        line.bottom = y;
        line.left = std::min(line.left, left);
        line.right = std::max(line.right, right);
        inLine = true;
    }
    return lines;
}

// Of the 2 x 2 blocks that hold ink, the share that is not one flat colour: none when the text
// was merely enlarged, many when it was drawn at the finer resolution.
double finelyDrawnShare(const QImage& image)
{
    const QRgb paper = ground(image);
    int inked = 0, fine = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb block[] = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                                  image.pixel(x + 1, y + 1)};
            if (std::none_of(std::begin(block), std::end(block), [&](QRgb p) { return isInk(p, paper); }))
                continue;
            ++inked;
            fine += std::any_of(std::begin(block), std::end(block), [&](QRgb p) { return p != block[0]; });
        }
    return inked ? double(fine) / inked : 0;
}

class EveryPage : public ::testing::TestWithParam<FormView> {
protected:
    void SetUp() override
    {
        standardScreen = screenWithRatio(1);
        doubleScreen = screenWithRatio(2);
        ASSERT_TRUE(standardScreen && doubleScreen) << "needs the two screens of tests/hidpi/screens.json";
        standard = std::make_unique<FormRegistry>(services);
        dense = std::make_unique<FormRegistry>(services);
        standardWindow = &showOn(*standard, *standardScreen);
        denseWindow = &showOn(*dense, *doubleScreen);
        // Each taken while it is the active window, so that both show the keyboard focus.
        standardGrab = activeGrab(*standardWindow);
        denseGrab = activeGrab(*denseWindow);
    }

    void TearDown() override
    {
        standard.reset();
        dense.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The page, shown by a registry of its own and moved onto the given screen.
    FormWindow& showOn(FormRegistry& registry, QScreen& screen)
    {
        registry.answerSelector = GetParam().answer;
        registry.Show(GetParam().form);
        FormWindow& window = *registry.form(GetParam().form).window();
        if (window.screen() != &screen) {
            const QPoint offset = screen.geometry().topLeft() - window.screen()->geometry().topLeft();
            window.hide();
            window.setScreen(&screen);
            window.move(window.pos() + offset);
            window.showAsTemplate();
        }
        QApplication::processEvents();
        return window;
    }

    static QImage activeGrab(FormWindow& window)
    {
        window.activateWindow();
        QApplication::processEvents();
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A control's place in its window, logical pixels.
    static QRect placeOf(const FormWindow& window, Control& control, QRect local)
    {
        return local.translated(control.widget().mapTo(&window, QPoint(0, 0)));
    }
    QImage standardPart(QRect logical) const { return standardGrab.copy(logical); }
    QImage densePart(QRect logical) const
    {
        return denseGrab.copy(QRect(logical.topLeft() * 2, logical.size() * 2));
    }

    RecordingServices services;
    QScreen* standardScreen = nullptr;
    QScreen* doubleScreen = nullptr;
    std::unique_ptr<FormRegistry> standard;
    std::unique_ptr<FormRegistry> dense;
    FormWindow* standardWindow = nullptr;
    FormWindow* denseWindow = nullptr;
    QImage standardGrab;
    QImage denseGrab;
};

TEST_P(EveryPage, KeepsItsLayoutInLogicalPixelsAndRendersAtTwiceTheSize)
{
    ASSERT_EQ(denseWindow->devicePixelRatio(), 2);
    ASSERT_EQ(standardWindow->devicePixelRatio(), 1);
    EXPECT_EQ(denseWindow->size(), standardWindow->size());
    EXPECT_EQ(denseGrab.size(), standardGrab.size() * 2);
    ASSERT_EQ(denseWindow->controls().size(), standardWindow->controls().size());
    for (std::size_t i = 0; i < standardWindow->controls().size(); ++i) {
        QWidget& one = standardWindow->controls()[i]->widget();
        QWidget& two = denseWindow->controls()[i]->widget();
        EXPECT_EQ(two.geometry(), one.geometry()) << one.objectName().toStdString();
        EXPECT_EQ(two.isVisible(), one.isVisible()) << one.objectName().toStdString();
    }
}

TEST_P(EveryPage, LooksTheSameAtEitherDensity)
{
    // Averaged back down, the fine rendering matches the standard one control by control: nothing
    // moved, vanished or changed colour.
    for (Control* control : standardWindow->controls()) {
        if (!control->widget().isVisible())
            continue;
        const QRect place = placeOf(*standardWindow, *control, control->widget().rect());
        const double mean = meanDifference(halved(densePart(place)), standardPart(place));
        EXPECT_LT(mean, 20) << control->name().toStdString();
    }
}

TEST_P(EveryPage, PicturesAreDrawnPixelForPixel)
{
    // Stretched or not, each pixel of what a picture shows at 96 dpi becomes a 2 x 2 block.
    for (Control* control : standardWindow->controls()) {
        auto* holder = dynamic_cast<PictureHolder*>(control);
        if (!holder || !holder->isVisible() || !holder->picture())
            continue;
        const QRect inside = holder->contentsRect();
        const QRect shown = holder->hasScaledContents()
                                ? inside
                                : inside.intersected(QRect(inside.topLeft(), holder->picture()->size()));
        const QRect place = placeOf(*standardWindow, *control, shown);
        const int differing = differingPixels(densePart(place), doubled(standardPart(place)));
        EXPECT_EQ(differing, 0) << control->name().toStdString();
    }
}

TEST_P(EveryPage, TextIsDrawnAtTheFinerResolutionInTheSameLines)
{
    for (Control* control : standardWindow->controls()) {
        auto* label = dynamic_cast<LabelControl*>(control);
        if (!label || !label->isVisible() || label->text().trimmed().isEmpty())
            continue;
        const std::string name = control->name().toStdString();
        const QRect place = placeOf(*standardWindow, *control, label->contentsRect());
        const QImage fine = densePart(place);
        EXPECT_GT(finelyDrawnShare(fine), 0.3) << name;

        const std::vector<TextLine> one = textLines(standardPart(place));
        const std::vector<TextLine> two = textLines(fine);
        ASSERT_FALSE(one.empty()) << name;
        ASSERT_EQ(two.size(), one.size()) << name;
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_NEAR(two[i].top / 2.0, one[i].top, 1.5) << name << " line " << i;
            EXPECT_NEAR(two[i].bottom / 2.0, one[i].bottom, 1.5) << name << " line " << i;
            EXPECT_NEAR(two[i].left / 2.0, one[i].left, 2) << name << " line " << i;
            EXPECT_NEAR(two[i].right / 2.0, one[i].right, 2) << name << " line " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllForms, EveryPage, ::testing::ValuesIn(everyFormView()),
                         [](const ::testing::TestParamInfo<FormView>& info) { return info.param.name.toStdString(); });

}  // namespace
}  // namespace vz::test
