// Another program's window, for end-to-end tests that put one over the program's: a plain X
// client of its own, not built with Qt, titled "Foreign window". It asks the window manager to
// keep it above other windows (a click on the program's page raises that page, and would bury an
// ordinary window) and for no frame, so that its client area stands where it is told to.
//
// Usage (DISPLAY names the X server): foreign_window X Y WIDTH HEIGHT
// It runs until it is killed; move it with xdotool windowmove.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: foreign_window X Y WIDTH HEIGHT\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "foreign_window: cannot open the display\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    // A colour that no page of the program has: dark magenta.
    XColor colour{};
    colour.red = 0x8000, colour.green = 0x1000, colour.blue = 0x8000;
    XAllocColor(display, DefaultColormap(display, screen), &colour);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), x, y, unsigned(width),
                                              unsigned(height), 0, colour.pixel, colour.pixel);

    XStoreName(display, window, "Foreign window");
    XClassHint classHint{const_cast<char*>("foreign_window"), const_cast<char*>("ForeignWindow")};
    XSetClassHint(display, window, &classHint);
    // The place and size are the user's: window managers keep them.
    XSizeHints* sizeHints = XAllocSizeHints();
    sizeHints->flags = USPosition | USSize | PPosition | PSize;
    sizeHints->x = x, sizeHints->y = y, sizeHints->width = width, sizeHints->height = height;
    XSetWMNormalHints(display, window, sizeHints);
    XFree(sizeHints);

    // Above the others, set before mapping as the window manager reads it then.
    Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&above), 1);
    // No frame: flags (decorations given), functions, decorations (none), input mode, status.
    long motifHints[5] = {2, 0, 0, 0, 0};
    const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, window, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(motifHints),
                    5);

    XSelectInput(display, window, ButtonPressMask | ButtonReleaseMask | ExposureMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
