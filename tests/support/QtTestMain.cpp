#include "ui/ProgramStyle.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform cannot stack windows and says so on every raise; that is no news.
void quietMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support raise()")))
        return;
    standardHandler(type, context, message);
}

}  // namespace

// Every fast test runs inside one QApplication, as the program does.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(quietMessageHandler);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(vz::programStyle());
    return RUN_ALL_TESTS();
}
