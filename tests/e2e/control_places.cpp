// Prints where every control of every form lies in its window, as the program builds it from its
// template: "form.control x y width height", in pixels from the client area's top-left corner.
// The end-to-end tests aim their clicks and drags by it. Runs on any platform; offscreen works.

#include "forms/Pages.h"
#include "ui/FormWindow.h"
#include "ui/PictureCatalogue.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (vz::FormId form : vz::everyForm) {
        const vz::FormWindow window(vz::templateOf(form), &vz::PictureCatalogue::picture,
                                    &vz::PictureCatalogue::icon,
                                    [](const QString&, const QString&, const vz::EventArgs&) { return false; });
        for (vz::Control* control : window.controls()) {
            const QWidget& widget = control->widget();
            const QPoint corner = widget.mapTo(&window, QPoint(0, 0));
            std::printf("%s.%s %d %d %d %d\n", qPrintable(vz::nameOf(form)), qPrintable(control->name()), corner.x(),
                        corner.y(), widget.width(), widget.height());
        }
    }
    return 0;
}
