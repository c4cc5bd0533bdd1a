// The yardstick for start-up time and memory: the least a Qt Widgets program does to show a window
// with some text in it. The same client size as the title page, so both ask the same of the window
// system, and one label, so both pay for the first text.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(608, 455);
    QLabel label(QStringLiteral("A handful of brain teasers"), &window);
    label.move(8, 8);
    window.show();
    return QApplication::exec();
}
