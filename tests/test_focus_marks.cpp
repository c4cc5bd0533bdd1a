// Where the keyboard focus is, and which picture is picked up, shows on every page: the focus as
// a ring of two bands that stands out at least 3:1 from whatever lies around it, the picked-up
// picture as a striped band; and neither moves or changes any other pixel of the page.

#include "support/ProgramFixture.h"

#include <QTest>
#include <QWindow>

#include <cmath>
#include <functional>

namespace vz::test {
namespace {

// Contrast as the accessibility guidelines measure it, from 1:1 to 21:1.
double luminance(QColor colour)
{
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b)
{
    const double one = luminance(a) + 0.05, two = luminance(b) + 0.05;
    return std::max(one, two) / std::min(one, two);
}

// A point on the edge of a control and the way into it.
struct EdgePoint {
    QPoint at;
    QPoint inward;
};

std::vector<EdgePoint> edgeOf(const QRect& place)
{
    std::vector<EdgePoint> points;
    for (int x = place.left() + 8; x <= place.right() - 8; ++x) {
        points.push_back({{x, place.top()}, {0, 1}});
        points.push_back({{x, place.bottom()}, {0, -1}});
    }
    for (int y = place.top() + 8; y <= place.bottom() - 8; ++y) {
        points.push_back({{place.left(), y}, {1, 0}});
        points.push_back({{place.right(), y}, {-1, 0}});
    }
    return points;
}

// Pixels where two renderings of the window differ, outside the given places.
int differingOutside(const QImage& one, const QImage& two, const std::vector<QRect>& places)
{
    int count = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != two.pixel(x, y) &&
                std::none_of(places.begin(), places.end(), [&](const QRect& r) { return r.contains(x, y); }))
                ++count;
    return count;
}

// The first edge point where the ring of two 2-pixel bands, depth from the edge on, fails: one
// band must stand out 3:1 from the pixel just outside the control, one from the pixel just
// inside the ring, and the two from each other. Empty when it holds all round.
QString ringFault(const QImage& image, const QRect& place, int depth)
{
    for (const EdgePoint& point : edgeOf(place)) {
        auto at = [&](int step) { return image.pixelColor(point.at + point.inward * (depth + step)); };
        const QPoint outsidePoint = point.at - point.inward;
        if (!image.rect().contains(outsidePoint))
            continue;
        const QColor outside = image.pixelColor(outsidePoint);
        const QColor outer = at(0), inner = at(2), within = at(4);
        const bool bands = at(1) == outer && at(3) == inner && contrast(outer, inner) >= 3;
        const bool fromOutside = std::max(contrast(outer, outside), contrast(inner, outside)) >= 3;
        const bool fromWithin = std::max(contrast(outer, within), contrast(inner, within)) >= 3;
        if (!bands || !fromOutside || !fromWithin)
            return QStringLiteral("at %1,%2: bands %3 %4 %5 %6, outside %7, within %8")
                .arg(point.at.x())
                .arg(point.at.y())
                .arg(outer.name(), at(1).name(), inner.name(), at(3).name(), outside.name(), within.name());
    }
    return {};
}

class Marks : public ProgramFixture, public ::testing::WithParamInterface<FormId> {
protected:
    FormWindow& shown()
    {
        registry->answerSelector = AnswerSelector::RiverCrossing;
        registry->Show(GetParam());
        FormWindow& window = *registry->form(GetParam()).window();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    // The controls that take the focus, once round from the first.
    static std::vector<QWidget*> focusCycle(FormWindow& window)
    {
        std::vector<QWidget*> cycle{window.focusWidget()};
        for (QWidget* next = cycle.front()->nextInFocusChain(); next != cycle.front(); next = next->nextInFocusChain())
            if (next->focusPolicy() & Qt::TabFocus && next->isVisibleTo(&window) && dynamic_cast<Control*>(next))
                cycle.push_back(next);
        return cycle;
    }

    static QImage withFocusOn(FormWindow& window, QWidget& widget)
    {
        widget.setFocus(Qt::TabFocusReason);
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static QRect placeOf(FormWindow& window, QWidget& widget)
    {
        return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    }

};

TEST_P(Marks, FocusShowsAsARingThatStandsOutAndMovesNothingElse)
{
    FormWindow& window = shown();
    const std::vector<QWidget*> cycle = focusCycle(window);
    ASSERT_GE(cycle.size(), 2u);
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        QWidget& focused = *cycle[i];
        QWidget& other = *cycle[(i + 1) % cycle.size()];
        const std::string name = focused.objectName().toStdString();
        const QImage here = withFocusOn(window, focused);
        ASSERT_TRUE(focused.hasFocus()) << name;
        const QImage elsewhere = withFocusOn(window, other);
        EXPECT_EQ(differingOutside(here, elsewhere, {placeOf(window, focused), placeOf(window, other)}), 0) << name;
        EXPECT_EQ(ringFault(here, placeOf(window, focused), 0), QString()) << name;
        EXPECT_NE(here.copy(placeOf(window, focused)), elsewhere.copy(placeOf(window, focused))) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(AllForms, Marks, ::testing::ValuesIn(everyForm),
                         [](const ::testing::TestParamInfo<FormId>& info) { return nameOf(info.param).toStdString(); });

// A page asks for the keyboard as it is shown. The control that will have the focus shows its mark
// from the first paint on, so the page looks the same before the window system answers and after,
// and is not drawn again; should the keyboard go to another window of the program, the mark goes.
class KeyboardAsked : public ProgramFixture {
protected:
    FormWindow& shownUnanswered()
    {
        registry->Show(FormId::love1);  // no events processed: the window system has not answered
        EXPECT_FALSE(puzzle().isActiveWindow());
        return puzzle();
    }
    static QImage look(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QRect placeOfFocus(FormWindow& window)
    {
        QWidget& focus = *window.focusWidget();
        return QRect(focus.mapTo(&window, QPoint(0, 0)), focus.size());
    }
};

TEST_F(KeyboardAsked, ThePageShowsItsFocusMarkBeforeTheKeyboardComesAndDoesNotChangeWhenItDoes)
{
    FormWindow& window = shownUnanswered();
    const QImage asked = look(window);
    EXPECT_EQ(ringFault(asked, placeOfFocus(window), 0), QString());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The page is maximized meanwhile: what was drawn first stays as it was.
    EXPECT_EQ(look(window).copy(asked.rect()), asked);
}

TEST_F(KeyboardAsked, TheMarkGoesWhenTheKeyboardGoesToAnotherWindowOfTheProgram)
{
    FormWindow& window = shownUnanswered();
    // The window system's answer, as Qt passes it on: the title page keeps the keyboard.
    emit qGuiApp->focusWindowChanged(registry->form(FormId::Form1).window()->windowHandle());
    EXPECT_NE(ringFault(look(window), placeOfFocus(window), 0), QString());
    // Hidden and shown again, the page asks again.
    registry->Hide(FormId::love1);
    registry->Show(FormId::love1);
    EXPECT_EQ(ringFault(look(window), placeOfFocus(window), 0), QString());
}

class HeldMark : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        openActivePuzzle();
    }
    QImage grab() { return puzzle().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRect placeOf(const QString& name)
    {
        QWidget& widget = this->widget(FormId::love1, name);
        return QRect(widget.mapTo(&puzzle(), QPoint(0, 0)), widget.size());
    }

    // Changes of colour along a row of pixels.
    static int changesAlong(const QImage& image, int y, int left, int right)
    {
        int changes = 0;
        for (int x = left + 1; x <= right; ++x)
            changes += image.pixel(x, y) != image.pixel(x - 1, y);
        return changes;
    }
};

TEST_F(HeldMark, IsAStripedBandToldApartFromTheFocusByItsPatternAndMovesNothing)
{
    widget(FormId::love1, "Command1").setFocus(Qt::TabFocusReason);
    const QImage before = grab();
    std::vector<QRect> places;
    for (Control* control : puzzle().controls())
        places.push_back(control->widget().geometry());

    click(FormId::love1, "seq3");
    ASSERT_EQ(puzzle().held(), &control(FormId::love1, "seq3"));
    const QImage held = grab();
    const QRect seq3 = placeOf("seq3");
    EXPECT_EQ(differingOutside(before, held, {seq3}), 0);
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(puzzle().controls()[i]->widget().geometry(), places[i]);
    // Black and white stripes along the edge: a pattern, where the focus ring is one colour.
    for (int depth = 0; depth < 3; ++depth) {
        const int y = seq3.top() + depth;
        EXPECT_GE(changesAlong(held, y, seq3.left() + 4, seq3.right() - 4), seq3.width() / 8) << depth;
        for (int x = seq3.left() + 4; x <= seq3.right() - 4; ++x) {
            const QColor colour = held.pixelColor(x, y);
            ASSERT_TRUE(colour == Qt::black || colour == Qt::white) << x << "," << y;
        }
    }

    // Focused as well: the ring lies inside the band, whole.
    widget(FormId::love1, "seq3").setFocus(Qt::TabFocusReason);
    const QImage both = grab();
    EXPECT_EQ(ringFault(both, seq3, 3), QString());
    EXPECT_GE(changesAlong(both, seq3.top(), seq3.left() + 4, seq3.right() - 4), seq3.width() / 8);

    // Put down, nothing of either mark is left on the symbol.
    widget(FormId::love1, "Command1").setFocus(Qt::TabFocusReason);
    click(FormId::love1, "box6");
    const QImage after = grab();
    EXPECT_EQ(after.copy(seq3), before.copy(seq3));
}

}  // namespace
}  // namespace vz::test
