/*
 * Builds windows from templates written out here and checks their pixel geometry, drawing,
 * stacking, focus order, keys, drags and the picking up of pictures. The Builder fixture hands
 * FormWindow callbacks for pictures, icons and events; the last one logs its calls in a vector,
 * which tests compare with what they expect after acting through QTest. Picking runs the same
 * set-up on another template. The log grows for as long as a test runs, so the tests that compare
 * it case by case clear it before each one.
 */
#include "ui/FormWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <qdrawutil.h>

#include <functional>
#include <tuple>

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

Picture solid(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return std::make_shared<const QPixmap>(pixmap);
}

// Pictures by key: "red40x30" is a 40 x 30 solid red picture.
Picture testPicture(const QString& key)
{
    if (key.isEmpty())
        return {};
    // The search skips three letters, the length of the shortest colour name used here. In
    // "yellow200x60" the digits begin at 6 and the x stands at 9, which gives the width 200, the
    // height 60 and the name "yellow".
    const qsizetype x = key.indexOf(QLatin1Char('x'), 3);
    const qsizetype digits = key.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
    return solid({key.mid(digits, x - digits).toInt(), key.mid(x + 1).toInt()}, QColor(key.left(digits)));
}

// Colours are written red, green, blue: the label's 0x8080FF below is looked for on screen as
// QColor(0x80, 0x80, 0xFF).
constexpr Colour face = 0xC0C0FF;

// A small page with every kind of control and the cases that matter for layout and input.
FormTemplate sampleForm()
{
    // The tests below hold pixel positions worked out from these numbers, so a changed place or
    // size has to be followed there. The order of the list counts as well: of two overlapping
    // boxes the earlier one lies in front. The image "stretched" is left out of focusOrder, yet
    // Tab is expected to reach it.
    return {
        .name = "sample",
        .window = {.caption = "Sample", .size = {9000, 6000}, .backColor = 0x000040},
        .controls = {
            {.name = "boxA", .kind = ControlKind::PictureBox, .text = "red40x30", .place = {150, 150},
             .size = {1500, 1500}, .behaviour = {.draggable = true}, .events = {"boxA_DragDrop"}},
            {.name = "boxB", .kind = ControlKind::PictureBox, .text = "blue40x30", .place = {1200, 900},
             .size = {1500, 1500}, .look = {.border = Border::None, .autoSize = true},
             .behaviour = {.draggable = true}, .events = {"boxB_DragDrop"}},
            {.name = "strip", .kind = ControlKind::PictureBox, .text = "yellow200x60", .place = {3000, 150},
             .size = {1500, 600}},
            {.name = "inner", .kind = ControlKind::PictureBox, .text = "green20x20", .place = {150, 75},
             .size = {300, 300}, .look = {.border = Border::None}, .behaviour = {.draggable = true},
             .events = {"inner_DragDrop"}, .container = "strip"},
            {.name = "stretched", .kind = ControlKind::Image, .text = "red10x10", .place = {6000, 150},
             .size = {1065, 930}, .look = {.border = Border::Single, .stretch = true}, .events = {"stretched_Click"}},
            {.name = "natural", .kind = ControlKind::Image, .text = "blue30x20", .place = {6000, 1500},
             .size = {3000, 3000}},
            {.name = "text", .kind = ControlKind::Label, .place = {150, 2700}, .size = {3000, 780},
             .look = {.border = Border::Single, .alignment = Alignment::Centre, .fore = 0xFFFFFF, .back = 0x8080FF,
                      .font = sansBold(12)}},
            {.name = "first", .kind = ControlKind::CommandButton, .text = "First", .place = {150, 4500},
             .size = {1500, 450}, .look = {.back = face}, .events = {"first_Click"}},
            {.name = "second", .kind = ControlKind::CommandButton, .text = "Second", .place = {1800, 4500},
             .size = {1500, 450}, .look = {.back = face}, .behaviour = {.isDefault = true},
             .events = {"second_Click"}},
            {.name = "third", .kind = ControlKind::CommandButton, .text = "Third", .place = {3450, 4500},
             .size = {1500, 450}, .look = {.back = face}, .behaviour = {.isCancel = true}, .events = {"third_Click"}},
            {.name = "cover", .kind = ControlKind::Label, .place = {0, 4350}, .size = {9000, 900},
             .look = {.transparent = true}},
            {.name = "rule", .kind = ControlKind::Line, .place = {315, 5400}, .size = {4350, 5400},
             .look = {.lineWidth = 2}},
        },
        .focusOrder = {"second", "boxA", "first", "third"},
    };
}

// One logged call. The source is the dragged control for a drop and null for a click; it is
// compared by address, so an entry means something only while its window lives.
struct Event {
    QString control, event;
    Control* source;
    bool operator==(const Event&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints a failed comparison as
    // boxB_DragDrop(boxA), or as first_Click() where the source is null.
    friend void PrintTo(const Event& e, std::ostream* os)
    {
        *os << e.control.toStdString() << "_" << e.event.toStdString() << "("
            << (e.source ? e.source->name().toStdString() : "") << ")";
    }
};

class Builder : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<FormWindow>(
            form, testPicture, [](const QString&) { return QIcon(); },
            [this](const QString& control, const QString& event, const EventArgs& args) {
                // Logged whether or not the template lists a handler: a drop on the strip, which
                // lists none, is expected in the log too.
                events.push_back({control, event, args.source});
                return true;
            });
        window->showAsTemplate();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    QWidget& w(const char* name) { return window->control(name)->widget(); }
    // Given in the window's coordinates, also for "inner", whose parent is the strip and not the
    // window.
    QPoint centreOf(const char* name) { return w(name).mapTo(window.get(), w(name).rect().center()); }
    // Takes the release point in the window's coordinates; it may lie outside the window. The
    // events go to the native window and not to a widget, so Qt's own delivery decides which
    // control gets them, as with a real mouse.
    void dragTo(const char* source, QPoint release)
    {
        QWindow* handle = window->windowHandle();
        const QPoint start = centreOf(source);
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        QTest::mouseMove(handle, release);
        // Checked between move and release: a drag that never began would otherwise look like a
        // drop that reached nothing.
        EXPECT_TRUE(window->dragInProgress());
        QTest::mouseRelease(handle, Qt::LeftButton, {}, release);
    }
    // Paints the one widget by itself, so neighbours lying over it do not show. The tests read the
    // image by widget coordinates, which fits a device pixel ratio of 1.
    QImage render(const char* name) { return w(name).grab().toImage(); }

    // Declared before the window and so destroyed after it. A derived fixture can replace it up to
    // the moment SetUp builds the window.
    FormTemplate form = sampleForm();
    std::unique_ptr<FormWindow> window;
    std::vector<Event> events;
};

TEST_F(Builder, PlacesAndSizesComeFromTwipsAtFifteenToAPixel)
{
    EXPECT_EQ(window->size(), QSize(600, 400));
    EXPECT_EQ(w("boxA").geometry(), QRect(10, 10, 100, 100));
    EXPECT_EQ(w("stretched").geometry(), QRect(400, 10, 71, 62));  // 1065 x 930 twips
    EXPECT_EQ(w("text").geometry(), QRect(10, 180, 200, 52));
    EXPECT_EQ(w("first").geometry(), QRect(10, 300, 100, 30));
    // A child sits inside its container's border.
    EXPECT_EQ(w("inner").mapTo(&w("strip"), QPoint(0, 0)), QPoint(2 + 10, 2 + 5));
    // 880 / 15 is 58.67 and gives 59, so the division rounds instead of cutting; 870 is exactly
    // 58, and a negative length keeps its sign.
    EXPECT_EQ(toPixels(880), 59);
    EXPECT_EQ(toPixels(870), 58);
    EXPECT_EQ(toPixels(-15), -1);
}

TEST_F(Builder, SingleBordersAreTwoPixelsInsideTheOuterSize)
{
    // With 2 pixels taken off each side, boxA's 100 x 100 leaves 96 x 96 inside. boxB has
    // Border::None, so its inside is the whole control.
    for (const char* name : {"boxA", "stretched", "text"})
        EXPECT_EQ(qobject_cast<QFrame*>(&w(name))->contentsRect(), w(name).rect().adjusted(2, 2, -2, -2)) << name;
    EXPECT_EQ(qobject_cast<QFrame*>(&w("boxB"))->contentsRect(), w("boxB").rect());
}

TEST_F(Builder, PictureBoxShowsItsPictureFromTheInsideCornerAndCutsItOff)
{
    // strip: 100 x 40 box, 200 x 60 picture, cut at the inner edges; the border stays.
    const QImage strip = render("strip");
    // The inside of a 100 x 40 box runs from (2, 2) to (97, 37). Both corners show the picture,
    // while (99, 39) is the outermost corner and belongs to the border.
    EXPECT_EQ(strip.pixelColor(2, 2), QColor("yellow"));
    EXPECT_EQ(strip.pixelColor(97, 37), QColor("yellow"));
    EXPECT_NE(strip.pixelColor(99, 39), QColor("yellow"));
    // boxA: 100 x 100 box, 40 x 30 picture; the box's back colour shows beyond it.
    const QImage boxA = render("boxA");
    // The picture starts at (2, 2), so 40 x 30 pixels end at (41, 31); (43, 33) is just past it.
    EXPECT_EQ(boxA.pixelColor(41, 31), QColor("red"));
    EXPECT_NE(boxA.pixelColor(43, 33), QColor("red"));
}

// The border is drawn by the controls themselves; it must come out exactly as Qt's frame would.
TEST_F(Builder, BorderedLabelLooksExactlyAsAQLabelWithASunkenPanelFrame)
{
    auto& label = *qobject_cast<QLabel*>(&w("text"));
    // Longer than the label: the last line runs over the lower edge, as it does in a framed QLabel.
    label.setText("Short words wrap within the width and every line is centred, the last one too, "
                  "while lines past the lower edge are cut off and never make the label grow taller.");
    // The plain QLabel to compare with takes over the control's text, geometry, palette, font and
    // alignment, which leaves the way the two are drawn as the thing that can differ.
    QLabel framed(label.text(), window.get());
    framed.setGeometry(label.geometry());
    framed.setPalette(label.palette());
    framed.setFont(label.font());
    framed.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    framed.setLineWidth(2);
    framed.setWordWrap(true);
    // A framed QLabel with no indent set derives one from its font and moves text away from an
    // aligned edge; zero keeps that out of the comparison.
    framed.setIndent(0);
    framed.setAlignment(label.alignment());
    framed.setTextFormat(Qt::PlainText);
    framed.setAutoFillBackground(true);
    EXPECT_EQ(label.contentsRect(), framed.contentsRect());
    // Brought to one format, so that the images are compared by colour and not by how each grab
    // happened to store it.
    const auto pixels = [](QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(pixels(label), pixels(framed)) << "drawn the first time";
    // Nothing has changed since the first grab, so this one covers the case where the label shows
    // again what it drew before.
    EXPECT_EQ(pixels(label), pixels(framed)) << "drawn again";
}

// A label shows what it drew before only while its text and look are the same.
TEST_F(Builder, ALabelShowsANewTextOrColourAtOnce)
{
    auto& label = *qobject_cast<QLabel*>(&w("text"));
    const auto pixels = [&] { return label.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    label.setText("One");
    const QImage one = pixels();
    label.setText("Two");
    const QImage two = pixels();
    EXPECT_NE(two, one);
    label.setText("One");
    // Going back to an earlier text has to give the earlier pixels exactly, not those of the text
    // in between.
    EXPECT_EQ(pixels(), one);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    EXPECT_NE(pixels(), one);
    label.setFont(QFont(label.font().family(), 30));
    // A fresh image to compare with: from here on only the enabled state changes, so the last
    // check cannot pass on account of the font.
    const QImage large = pixels();
    label.setEnabled(false);
    EXPECT_NE(pixels(), large);
}

TEST(SunkenEdge, PaintsThePixelsOfQtsShadedPanel)
{
    QPalette palette;
    // The red, green and blue parts all differ within each colour, so mixed-up channels would show
    // as well as swapped edges.
    palette.setColor(QPalette::Dark, QColor(0x10, 0x20, 0x30));
    palette.setColor(QPalette::Light, QColor(0xE0, 0xD0, 0xC0));
    // The small sizes are where opposite edges meet: at 4 x 4 and 2 deep they fill the whole
    // rectangle, and at 1 x 1 there is less room than one edge is deep. With a ratio of 1.5, edges
    // can fall between device pixels.
    for (const qreal ratio : {1.0, 1.5, 2.0})
        for (int width = 1; width <= 3; ++width)
            for (const QSize size : {QSize(1, 1), QSize(2, 9), QSize(4, 4), QSize(5, 5), QSize(6, 5), QSize(7, 7),
                                     QSize(9, 30), QSize(45, 73), QSize(633, 71)}) {
                const QRect rect(QPoint(3, 2), size);
                auto paint = [&](auto&& draw) {
                    // Leaves grey around the rectangle so that paint outside it is caught too.
                    // QRect's right() is its last column: 9 wide from column 3 ends at 11, the
                    // image is 15 wide, and 3 columns stay free on either side.
                    QImage image(QSize(rect.right() + 4, rect.bottom() + 4) * ratio, QImage::Format_RGB32);
                    // Set before the painter is made, so that both drawings use the same logical
                    // coordinates at every ratio.
                    image.setDevicePixelRatio(ratio);
                    image.fill(Qt::gray);
                    QPainter painter(&image);
                    draw(painter);
                    return image;
                };
                const QImage ours = paint([&](QPainter& p) { paintSunkenEdge(p, rect, palette, width); });
                const QImage qts = paint([&](QPainter& p) { qDrawShadePanel(&p, rect, palette, true, width); });
                EXPECT_EQ(ours, qts) << size.width() << "x" << size.height() << ", " << width << " deep, ratio "
                                     << ratio;
            }
}

TEST_F(Builder, AutoSizeGrowsAndShrinksWithItsTopLeftCornerFixed)
{
    auto& box = dynamic_cast<PictureBoxControl&>(*window->control("boxB"));
    EXPECT_EQ(box.geometry(), QRect(80, 60, 40, 30));  // the template's 100 x 100 gave way at build
    // The width goes from 40 to 68 to 20 and the height from 30 to 42 to 73. With no border the
    // control is exactly as large as its picture.
    box.setPicture(solid({68, 42}, Qt::green));
    EXPECT_EQ(box.geometry(), QRect(80, 60, 68, 42));
    box.setPicture(solid({20, 73}, Qt::green));
    EXPECT_EQ(box.geometry(), QRect(80, 60, 20, 73));
}

TEST_F(Builder, ImagesStretchToTheInsideOrTakeThePicturesSize)
{
    // The control is 71 x 62, so its inside ends at (68, 59). A 10 x 10 picture drawn at its own
    // size would leave that corner and the middle uncovered.
    const QImage stretched = render("stretched");
    for (QPoint inside : {QPoint(2, 2), QPoint(68, 59), QPoint(35, 30)})
        EXPECT_EQ(stretched.pixelColor(inside), QColor("red")) << inside.x() << "," << inside.y();
    EXPECT_EQ(w("natural").size(), QSize(30, 20));  // no border: just the picture
    // Another picture of the same size is stretched afresh, not taken for the last one.
    dynamic_cast<ImageControl&>(*window->control("stretched")).setPicture(solid({10, 10}, Qt::green));
    // Qt::green is full green, which goes by the name "lime"; the colour named "green" is a darker
    // one.
    EXPECT_EQ(render("stretched").pixelColor(35, 30), QColor("lime"));
}

TEST_F(Builder, LabelsWrapCentreEveryLineAndCutAtTheLowerEdge)
{
    auto& label = *qobject_cast<QLabel*>(&w("text"));
    label.setText("Short words wrap within the width and every line is centred, the last one too, "
                  "while lines past the lower edge are cut off and never make the label grow taller.");
    EXPECT_EQ(label.size(), QSize(200, 52));
    const QImage image = label.grab().toImage();
    const QColor back(0x80, 0x80, 0xFF);
    // Bands of rows with ink are the drawn lines; each band's ink is centred in the inside.
    struct Band {
        int top, bottom, left, right;
    };
    std::vector<Band> bands;
    bool inBand = false;
    // Only the inside is scanned, since border pixels differ from the back colour and would count
    // as ink.
    for (int y = 2; y < image.height() - 2; ++y) {
        int left = -1, right = -1;
        for (int x = 2; x < image.width() - 2; ++x)
            if (image.pixelColor(x, y) != back) {
                left = left < 0 ? x : left;
                right = x;
            }
        // A row without ink closes the band, and the next row with ink opens a new one.
        if (left < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.push_back({y, y, left, right});
        inBand = true;
        Band& band = bands.back();
        band = {band.top, y, std::min(band.left, left), std::max(band.right, right)};
    }
    ASSERT_GE(bands.size(), 3u);  // two whole lines and the top of a third
    // The left gap is counted from column 2 and the right one from 197, the last inside column at
    // a width of 200. Ink from 12 to 187 leaves 10 on both sides; a difference of up to 3 pixels
    // is allowed.
    for (const Band& band : std::vector<Band>(bands.begin(), bands.end() - 1))  // the last is cut
        EXPECT_NEAR(band.left - 2, image.width() - 3 - band.right, 3) << "line at " << band.top << " is off centre";
    // The last inside row of a label 52 high is 49, so the ink has to go right down to the border.
    EXPECT_GE(bands.back().bottom, image.height() - 3);  // the third line runs into the edge: cut
}

TEST_F(Builder, LightweightControlsLieBeneathBoxesAndButtonsAndEarlierBoxesLieInFront)
{
    // The transparent label covers the buttons; the buttons still take the clicks.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centreOf("first"));
    EXPECT_EQ(events, (std::vector<Event>{{"first", "Click", nullptr}}));
    // boxA and boxB overlap at (80..110, 60..90): boxA comes first, so it lies in front.
    EXPECT_EQ(window->childAt(90, 70), &w("boxA"));
    // By now boxB has shrunk to its 40 x 30 picture and spans columns 80 to 119. At 115 it is
    // clear of boxA, whose last column is 109.
    EXPECT_EQ(window->childAt(115, 70), &w("boxB"));
}

TEST_F(Builder, FocusStartsAtTheFirstControlOfTheOrderAndTabFollowsIt)
{
    EXPECT_EQ(window->focusWidget(), &w("second"));
    QStringList visited;
    // Five steps make one full round. The listed controls come first, then "stretched", which is
    // clickable though not listed, and then the start again. boxB and "inner" are draggable but
    // neither listed nor visited.
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        visited << window->focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"boxA", "first", "third", "stretched", "second"}));
    QTest::keyClick(window->focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(window->focusWidget(), &w("stretched"));
}

TEST_F(Builder, EnterSpaceAndEscFollowTheFormsKeyboardRules)
{
    struct Case {
        const char* focus;
        Qt::Key key;
        const char* clicked;
    };
    for (const Case& c : {Case{"first", Qt::Key_Return, "first"},  // the focused button beats the Default one
                          Case{"first", Qt::Key_Enter, "first"},
                          Case{"boxA", Qt::Key_Return, "second"},  // no button focused: the Default one
                          Case{"first", Qt::Key_Space, "first"},
                          Case{"boxA", Qt::Key_Escape, "third"},    // the Cancel button
                          Case{"second", Qt::Key_Escape, "third"}}) {
        events.clear();
        w(c.focus).setFocus();
        QTest::keyClick(&w(c.focus), c.key);
        // The log must hold exactly one entry: Return on "first" may not raise the Default
        // button's Click as well.
        EXPECT_EQ(events, (std::vector<Event>{{c.clicked, "Click", nullptr}})) << c.focus << " " << c.key;
    }
}

TEST_F(Builder, DraggingABoxRaisesDragDropOnTheBoxUnderThePointer)
{
    Control* boxA = window->control("boxA");
    Control* inner = window->control("inner");
    struct Case {
        const char* source;
        QPoint release;
        std::vector<Event> expected;
    };
    // centreOf("boxA") is (59, 59), so 20 pixels off in both directions is still the same box. The
    // strip's centre is (249, 29); 40 further right stays on the strip and clear of "inner", which
    // ends at column 231.
    const std::vector<Case> cases{
        {"boxA", QPoint(115, 75), {{"boxB", "DragDrop", boxA}}},
        {"boxA", centreOf("boxA") - QPoint(20, 20), {{"boxA", "DragDrop", boxA}}},  // onto itself
        {"boxA", centreOf("inner"), {{"inner", "DragDrop", boxA}}},                 // into a container
        {"inner", centreOf("boxA") - QPoint(20, 20), {{"boxA", "DragDrop", inner}}},
        {"boxA", centreOf("strip") + QPoint(40, 0), {{"strip", "DragDrop", boxA}}},  // no handler there
        {"boxA", QPoint(550, 380), {}},                                               // the bare form
        {"boxA", centreOf("text"), {}},                                               // a label: the form
    };
    for (const Case& c : cases) {
        events.clear();
        dragTo(c.source, c.release);
        EXPECT_EQ(events, c.expected) << c.source << " to " << c.release.x() << "," << c.release.y();
        // The drag has to be over even where no box took the drop; one left open would carry into
        // the next case.
        EXPECT_FALSE(window->dragInProgress());
    }
    EXPECT_EQ(w("boxA").geometry(), QRect(10, 10, 100, 100));  // the dragged box never moved
}

// The screen is no guide to where a drag ends: a Wayland compositor does not tell a program where
// its windows are (Qt then keeps a place of its own choosing for each), and through XWayland Qt's
// idea of a window's place can differ from the compositor's. The window-system delivers the
// pointer's place within the window, and that is where the box is found.
TEST_F(Builder, ADropFindsItsBoxFromThePointerInTheWindowWhateverTheScreenSays)
{
    Control* boxA = window->control("boxA");
    const QPoint onB(115, 75);  // boxB, clear of boxA in front of it; 32 pixels to the left, boxA

    // Screen coordinates 32 pixels to the left of Qt's idea of the window, as XWayland gave them.
    QWidget& source = w("boxA");
    const auto send = [&](QEvent::Type type, QPoint inWindow, Qt::MouseButtons held) {
        const QPointF local = source.mapFrom(window.get(), inWindow);
        // Only the screen position is shifted, while the place within the widget stays true. A
        // search by screen would end at (83, 75) in the window, which is boxA, and log a drop of
        // boxA on itself.
        const QPointF screen = window->mapToGlobal(QPointF(inWindow)) - QPointF(32, 0);
        QMouseEvent event(type, local, local, screen, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&source, &event);
    };
    send(QEvent::MouseButtonPress, centreOf("boxA"), Qt::LeftButton);
    send(QEvent::MouseMove, onB, Qt::LeftButton);
    // A release names the buttons still held after it, hence none.
    send(QEvent::MouseButtonRelease, onB, Qt::NoButton);
    EXPECT_EQ(events, (std::vector<Event>{{"boxB", "DragDrop", boxA}}));

    // Another window of the program where Qt believes this one is, as on Wayland, where every
    // window keeps a place of Qt's own choosing; this platform finds the later window first.
    QWidget other;
    other.setGeometry(window->geometry());
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    // Makes sure that the other window really is what the screen offers at this point; otherwise
    // the drag below would prove nothing.
    ASSERT_EQ(QApplication::topLevelAt(window->mapToGlobal(onB)), &other);
    events.clear();
    dragTo("boxA", onB);
    EXPECT_EQ(events, (std::vector<Event>{{"boxB", "DragDrop", boxA}}));
}

// Released outside its window, a drag still reaches a box of another window of the program there.
TEST_F(Builder, ADropOutsideItsWindowReachesTheWindowUnderThePointer)
{
    FormTemplate otherForm{
        .name = "other",
        .window = {.caption = "Other", .size = {3000, 3000}},
        .controls = {
            {.name = "target", .kind = ControlKind::PictureBox, .text = "red40x30", .place = {150, 150},
             .size = {1500, 1500}, .events = {"target_DragDrop"}}},
    };
    FormWindow other(otherForm, testPicture, [](const QString&) { return QIcon(); },
                     [this](const QString& control, const QString& event, const EventArgs& args) {
                         events.push_back({control, event, args.source});
                         return true;
                     });
    other.showAsTemplate();
    // Set 50 pixels to the right of the first window, so the two do not overlap and a point on the
    // target lies outside the first.
    other.move(window->geometry().topRight() + QPoint(50, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QWidget& target = other.control("target")->widget();
    // Expressed in the first window's coordinates, because the drag's events all go to the window
    // in which it began.
    const QPoint onTarget = window->mapFromGlobal(target.mapToGlobal(target.rect().center()));
    ASSERT_FALSE(window->rect().contains(onTarget));

    dragTo("boxA", onTarget);
    dragTo("boxA", onTarget + QPoint(0, 400));  // over no window at all
    // Two drags but one entry: the target is 400 pixels above the second release and must not be
    // logged again. The source is a control of the first window.
    EXPECT_EQ(events, (std::vector<Event>{{"target", "DragDrop", window->control("boxA")}}));
}

TEST_F(Builder, PressingADraggableBoxIsNoClickAndAStretchedImageClicks)
{
    // Press and release in one spot on a draggable box count as a drop of the box on itself, with
    // the box as source, and raise no Click.
    QTest::mouseClick(&w("boxA"), Qt::LeftButton);
    QTest::mouseClick(&w("stretched"), Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<Event>{{"boxA", "DragDrop", window->control("boxA")},
                                          {"stretched", "Click", nullptr}}));
}

// A page with pictures to pick up (draggable, no drop handler), boxes that take drops, a
// clickable picture outside the focus order, and Default and Cancel buttons.
FormTemplate pickingForm()
{
    const Behaviour draggable{.draggable = true};
    // The slots stand straight above the pieces, in columns at 150 and 1500 twips, and the buttons
    // form a row below them. The arrow test depends on this layout.
    return {
        .name = "picking",
        .window = {.caption = "Picking", .size = {9000, 6000}},
        .controls = {
            {.name = "pieceA", .kind = ControlKind::PictureBox, .text = "red40x30", .place = {150, 3000},
             .size = {900, 900}, .behaviour = draggable},
            {.name = "pieceB", .kind = ControlKind::PictureBox, .text = "red40x30", .place = {1500, 3000},
             .size = {900, 900}, .behaviour = draggable},
            {.name = "slotA", .kind = ControlKind::PictureBox, .text = "blue40x30", .place = {150, 150},
             .size = {900, 900}, .behaviour = draggable, .events = {"slotA_DragDrop"}},
            {.name = "slotB", .kind = ControlKind::PictureBox, .text = "blue40x30", .place = {1500, 150},
             .size = {900, 900}, .behaviour = draggable, .events = {"slotB_DragDrop"}},
            {.name = "picture", .kind = ControlKind::Image, .text = "green20x20", .place = {6000, 150},
             .size = {900, 900}, .events = {"picture_Click"}},
            {.name = "ok", .kind = ControlKind::CommandButton, .text = "OK", .place = {150, 5000},
             .size = {1500, 450}, .behaviour = {.isDefault = true}, .events = {"ok_Click"}},
            {.name = "cancel", .kind = ControlKind::CommandButton, .text = "Cancel", .place = {1800, 5000},
             .size = {1500, 450}, .behaviour = {.isCancel = true}, .events = {"cancel_Click"}},
        },
        .focusOrder = {"ok", "cancel", "pieceA", "pieceB", "slotA", "slotB"},
    };
}

class Picking : public Builder {
protected:
    void SetUp() override
    {
        // Has to come before Builder::SetUp, which builds the window from this member; set
        // afterwards, the sample page would be up instead.
        form = pickingForm();
        Builder::SetUp();
    }
    void key(const char* on, Qt::Key key)
    {
        // Gives the focus as Tab would. It also works for "picture", which the focus order leaves
        // out.
        w(on).setFocus(Qt::TabFocusReason);
        QTest::keyClick(&w(on), key);
    }
    void clickOn(const char* name)
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centreOf(name));
    }
    // An empty name stands for nothing held, so the tables can compare plain strings.
    QString held() { return window->held() ? window->held()->name() : QString(); }
};

TEST_F(Picking, PropertiesDecideWhatClicksAndKeysDo)
{
    Control* pieceA = window->control("pieceA");
    Control* slotA = window->control("slotA");
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<Event> raised;
        QString heldAfter;
    };
    // The cases run in this order on one window, and a hold lasts from one to the next: the click
    // on slotA drops pieceA only because the case before picked it up. A click on a piece also
    // logs a drop on itself, whereas picking up with Space logs nothing.
    const Case cases[] = {
        {"a click on a piece raises its own drop and picks it up", [&] { clickOn("pieceA"); },
         {{"pieceA", "DragDrop", pieceA}}, "pieceA"},
        {"a click on a slot puts it down there", [&] { clickOn("slotA"); }, {{"slotA", "DragDrop", pieceA}}, ""},
        {"Space picks up a slot too", [&] { key("slotA", Qt::Key_Space); }, {}, "slotA"},
        {"and on itself drops it on itself", [&] { key("slotA", Qt::Key_Space); }, {{"slotA", "DragDrop", slotA}}, ""},
        {"Enter is the Default button's, with one", [&] { key("pieceA", Qt::Key_Return); },
         {{"ok", "Click", nullptr}}, ""},
        {"Esc puts back and is not the Cancel button",
         [&] {
             key("pieceB", Qt::Key_Space);
             key("pieceB", Qt::Key_Escape);
         },
         {}, ""},
        {"Esc with nothing held is", [&] { key("pieceB", Qt::Key_Escape); }, {{"cancel", "Click", nullptr}}, ""},
        {"a clickable picture answers Space", [&] { key("picture", Qt::Key_Space); }, {{"picture", "Click", nullptr}},
         ""},
        {"and Enter, before the Default button", [&] { key("picture", Qt::Key_Enter); },
         {{"picture", "Click", nullptr}}, ""},
        {"and ends a hold", [&] { key("pieceA", Qt::Key_Space); clickOn("picture"); },
         {{"picture", "Click", nullptr}}, ""},
        {"a button ends a hold", [&] { key("pieceA", Qt::Key_Space); clickOn("ok"); }, {{"ok", "Click", nullptr}}, ""},
        {"so does hiding the window", [&] { key("pieceA", Qt::Key_Space); window->hide(); window->showAsTemplate(); },
         {}, ""},
    };
    for (const Case& c : cases) {
        // Clears the log alone. What is held stays, as the following case may start from it.
        events.clear();
        c.act();
        EXPECT_EQ(events, c.raised) << c.what;
        EXPECT_EQ(held(), c.heldAfter) << c.what;
    }
}

TEST_F(Picking, ArrowsKeepToTheirRowsAndFindTheNearestAcross)
{
    // At the end of a row or column the focus stays put instead of wrapping round: Right from
    // pieceB and Up from slotA lead back to themselves. Up from pieceB finds slotB, which is in
    // the same column.
    const std::tuple<const char*, Qt::Key, const char*> ways[] = {
        {"pieceA", Qt::Key_Right, "pieceB"}, {"pieceB", Qt::Key_Right, "pieceB"}, {"pieceB", Qt::Key_Up, "slotB"},
        {"slotA", Qt::Key_Down, "pieceA"},   {"slotA", Qt::Key_Up, "slotA"},      {"ok", Qt::Key_Right, "cancel"},
    };
    for (const auto& [from, arrow, to] : ways) {
        // Sets the focus anew before the arrow, so no entry depends on where the last one ended.
        key(from, arrow);
        EXPECT_EQ(window->focusWidget(), &w(to)) << from << " " << arrow;
    }
}

}  // namespace
}  // namespace vz::test
