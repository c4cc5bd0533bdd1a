// Renders every page of the program, as built from its real templates, to PNG files.
// Usage: screenshots [--crop] <output folder>   (run it on any platform; offscreen works)
// In the session's language, as the program: LANGUAGE=de screenshots <folder> for German.
// --crop cuts a maximized page down to the part its controls use, plus a small margin.

#include "app/Language.h"
#include "forms/FormRegistry.h"
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QDir>
#include <QImageWriter>

#include <cstdio>
#include <string_view>

namespace {

// The pages show no boxes and play no sounds while they are photographed.
class SilentServices : public vz::Services {
public:
    void showMessage(const QString&) override {}
    void playSoundCue(const QString&) override {}
    void setBusyPointer(bool) override {}
    void endEventLoop() override {}
};

// The page as it is shown; cropped, a maximized page keeps only the part its controls use.
QPixmap photograph(QWidget& window, bool crop)
{
    constexpr int margin = 8;
    const QPixmap shot = window.grab();
    if (!crop || !window.isMaximized())
        return shot;
    const QPoint usedCorner = window.childrenRect().bottomRight() + QPoint(margin, margin);
    return shot.copy(QRect(QPoint(0, 0), usedCorner) & window.rect());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(vz::programStyle());
    vz::Translations language(vz::sessionLanguage());
    language.install();
    const bool crop = argc == 3 && argv[1] == std::string_view("--crop");
    if (argc != 2 && !crop) {
        std::fprintf(stderr, "usage: screenshots [--crop] <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[argc - 1]));
    QDir().mkpath(out.path());

    SilentServices services;
    vz::FormRegistry registry(services);
    for (const vz::FormView& shot : vz::everyFormView()) {
        registry.answerSelector = shot.answer;
        registry.Show(shot.form);
        QWidget* window = registry.form(shot.form).window();
        QApplication::processEvents();
        const QString path = out.filePath(shot.name + QStringLiteral(".png"));
        QImageWriter writer(path);
        writer.setQuality(0);  // the smallest file PNG can make; the pixels are the same
        if (!writer.write(photograph(*window, crop).toImage())) {
            std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
            return 1;
        }
        registry.Unload(shot.form);
    }
    return 0;
}
