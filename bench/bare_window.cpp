// The yardstick for start-up time and memory: the least a Qt Widgets program does to show a window.
// The same client size as the title page, so both ask the same of the window system.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(608, 455);
    window.show();
    return QApplication::exec();
}
