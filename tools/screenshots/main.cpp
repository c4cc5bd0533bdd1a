// Renders every page of the program, as built from its real templates, to PNG files.
// Usage: screenshots [--crop] <output folder>   (run it on any platform; offscreen works)
// --crop cuts a maximized page down to the part its controls use, plus a small margin.

#include "app/AllForms.h"
#include "app/FormRegistry.h"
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

struct Shot {
    vz::FormId form;
    const char* file;
    std::int16_t answerSelector = 0;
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
    const bool crop = argc == 3 && argv[1] == std::string_view("--crop");
    if (argc != 2 && !crop) {
        std::fprintf(stderr, "usage: screenshots [--crop] <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[argc - 1]));
    QDir().mkpath(out.path());

    using vz::FormId;
    const Shot shots[] = {
        {FormId::Form1, "Form1.png"},        {FormId::frm_AboutBox, "frm_AboutBox.png"},
        {FormId::love1, "love1.png"},        {FormId::About_Midi, "About_Midi.png"},
        {FormId::love3, "love3.png"},        {FormId::score, "score.png"},
        {FormId::love4, "love4.png"},        {FormId::score2, "score2-river.png", 1},
        {FormId::love5, "love5.png"},        {FormId::score2, "score2-riddles.png", 2},
        {FormId::Love6, "Love6.png"},        {FormId::Score3, "Score3.png"},
    };
    SilentServices services;
    vz::FormRegistry registry(services, vz::allForms());
    for (const Shot& shot : shots) {
        registry.answerSelector = shot.answerSelector;
        registry.Show(shot.form);
        QWidget* window = registry.form(shot.form).window();
        QApplication::processEvents();
        const QString path = out.filePath(QString::fromLatin1(shot.file));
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
