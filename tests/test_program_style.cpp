// The program's style keeps the faces of buttons once drawn; what it lays down must be exactly what
// Fusion draws, in every state a button can be in, drawn the first time or taken from what it kept.

#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

struct State {
    const char* name;
    std::function<void(QPushButton&)> apply;
};

TEST(ProgramStyle, ButtonFacesAreFusionsPixelForPixel)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const State states[] = {
        {"plain", [](QPushButton&) {}},
        {"default", [](QPushButton& b) { b.setDefault(true); }},
        {"pressed", [](QPushButton& b) { b.setDown(true); }},
        {"disabled", [](QPushButton& b) { b.setEnabled(false); }},
        {"flat", [](QPushButton& b) { b.setFlat(true); }},
        {"coloured", [](QPushButton& b) {
             QPalette palette = b.palette();
             palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xFF));
             palette.setColor(QPalette::ButtonText, Qt::darkRed);
             b.setPalette(palette);
         }},
    };
    QWidget window;
    window.resize(400, 100);
    for (const State& state : states) {
        QPushButton ours(QStringLiteral("Next Page -->"), &window), theirs(QStringLiteral("Next Page -->"), &window);
        theirs.setStyle(fusion.get());
        for (QPushButton* button : {&ours, &theirs}) {
            button->setGeometry(10, 10, 100, 30);
            state.apply(*button);
        }
        const auto pixels = [](QPushButton& button) {
            return button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const QImage expected = pixels(theirs);
        EXPECT_EQ(pixels(ours), expected) << state.name << ", drawn the first time";
        EXPECT_EQ(pixels(ours), expected) << state.name << ", from the kept face";
    }
}

}  // namespace
