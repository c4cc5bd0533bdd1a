#!/usr/bin/python3
# Another program that drags a picture, written with GTK 3: a window whose whole area starts a drag
# with the first button (a copy), and says on standard output what GTK told it, as it happens. GTK
# cancels a drag let go where the target's last answer was "no drop", where Qt's own drag may not.
#
# Usage: gtk_drag_source.py X Y OFFER PATH
#   OFFER: file        the file's URI only (text/uri-list)
#          file+bytes  the file's URI, and its bytes as image/png
#          bytes       its bytes as image/png only
#        gtk_drag_source.py --render OUT.png
#   writes what its window shows, for a test that finds the window by its pixels (on Wayland).
# Prints "ready" once its window is on screen; then "promised copy" or "promised nothing" each time
# GTK passes on a change of the target's answer (under Wayland only the compositor's choice of an
# action, not whether the target accepts a type: a withdrawn promise is not passed on there),
# "asked TYPE" each time the target asks for the data of a type, "cancelled REASON" when GTK says
# the drag failed (REASON in GTK's words: no-target, error, ...); after a drop that did not fail,
# "finished taken" or "finished refused" as the target said: on X11 the accepted bit of its
# XdndFinished, which GTK keeps for gdk_drag_drop_succeeded; under Wayland GTK's dnd-finished,
# the target's wl_data_offer.finish, which a target may send only for a drop it took (a refusal
# reaches the source as a cancel, and gdk_drag_drop_succeeded always says no there), so it is
# "finished taken"; "finished unheard" when the drop ended neither way within 20 s. At the end
# "result copy" or "result nothing", the action GTK held selected as the drag ended; then exits.

import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
gi.require_foreign("cairo")
import cairo  # noqa: E402
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

WIDTH, HEIGHT, SQUARE = 160, 120, 20


def say(words):
    print(words, flush=True)


def paint(cr):
    """Squares of as many colours, none of them drag_source's, so that each patch of the window
    shows only once."""
    for x in range(0, WIDTH, SQUARE):
        for y in range(0, HEIGHT, SQUARE):
            cr.set_source_rgb((200 - x) / 255, (30 + x // 2 + y) / 255, (60 + y) / 255)
            cr.rectangle(x, y, SQUARE, SQUARE)
            cr.fill()


def render(path):
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    paint(cairo.Context(surface))
    surface.write_to_png(path)


def action_words(action):
    return "copy" if action & Gdk.DragAction.COPY else "nothing"


class Source:
    def __init__(self, offer, path):
        self.path = path
        self.cancelled = False
        self.finished = False
        self.window = Gtk.Window(title="gtk drag source")
        self.window.set_resizable(False)
        area = Gtk.DrawingArea()
        area.set_size_request(WIDTH, HEIGHT)
        area.connect("draw", lambda _, cr: paint(cr))
        self.window.add(area)
        targets = Gtk.TargetList.new([])
        if offer in ("file", "file+bytes"):
            targets.add_uri_targets(0)
        if offer in ("file+bytes", "bytes"):
            targets.add(Gdk.Atom.intern("image/png", False), 0, 1)
        area.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
        area.drag_source_set_target_list(targets)
        area.connect("drag-begin", self.begun)
        area.connect("drag-data-get", self.asked)
        area.connect("drag-failed", self.failed)
        area.connect("drag-end", self.ended)
        self.window.connect("map-event", lambda *_: GLib.timeout_add(300, self.ready))
        self.window.connect("destroy", Gtk.main_quit)

    def ready(self):
        say("ready")
        return False

    def begun(self, _, context):
        context.connect("action-changed", lambda _, action: say("promised " + action_words(action)))
        context.connect("drop-performed", self.dropped)
        context.connect("dnd-finished", self.target_finished)

    def dropped(self, *_):
        GLib.timeout_add_seconds(20, self.unheard)

    def unheard(self):
        if not self.finished and not self.cancelled:
            say("finished unheard")
            self.end(Gdk.DragAction(0))
        return False

    def target_finished(self, _):
        self.finished = True

    def asked(self, _, context, selection, info, time):
        say("asked " + selection.get_target().name())
        if info == 0:
            selection.set_uris([GLib.filename_to_uri(self.path)])
        else:
            with open(self.path, "rb") as picture:
                selection.set(selection.get_target(), 8, picture.read())

    def failed(self, _, context, result):
        self.cancelled = True
        say("cancelled " + result.value_nick)
        return True  # no animation of the icon flying back: the end comes at once

    def ended(self, _, context):
        # GTK ends the drag from its own handler of dnd-finished, which may run before this
        # program's: what the target said is looked at once every handler has run.
        GLib.idle_add(self.conclude, context)

    def conclude(self, context):
        if self.cancelled:
            pass
        elif not self.finished:
            say("finished unheard")
        elif context.__gtype__.name == "GdkWaylandDragContext":
            say("finished taken")
        else:
            say("finished " + ("taken" if Gdk.drag_drop_succeeded(context) else "refused"))
        self.end(context.get_selected_action())
        return False

    def end(self, action):
        say("result " + action_words(action))
        GLib.idle_add(Gtk.main_quit)


def main(argv):
    if len(argv) == 3 and argv[1] == "--render":
        render(argv[2])
        return 0
    if len(argv) != 5 or argv[3] not in ("file", "file+bytes", "bytes"):
        sys.stderr.write("usage: gtk_drag_source.py X Y file|file+bytes|bytes PATH"
                         " | gtk_drag_source.py --render OUT.png\n")
        return 2
    if not Gtk.init_check(argv)[0]:
        sys.stderr.write("gtk_drag_source: cannot open the display\n")
        return 1
    source = Source(argv[3], argv[4])
    source.window.move(int(argv[1]), int(argv[2]))
    source.window.show_all()
    Gtk.main()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
