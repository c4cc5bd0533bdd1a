#pragma once

// The fixed description every window is built from: window properties and an ordered list of
// controls. Places and sizes are in twips (15 to a pixel). A property left out has its default.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace vz {

constexpr int twipsPerPixel = 15;
constexpr int pixels(int twips) { return twips / twipsPerPixel; }

struct TwipPoint {
    int x = 0;
    int y = 0;
};
struct TwipSize {
    int width = 0;
    int height = 0;
};

enum class SystemColour { WindowBackground, WindowText, ButtonFace, ButtonText };

// 24-bit RGB, or one of the four system colours by name.
struct Colour {
    constexpr Colour(std::uint32_t rgb) : rgb(rgb) {}
    constexpr Colour(SystemColour system) : system(system) {}
    std::uint32_t rgb = 0;
    std::optional<SystemColour> system;
};

enum class FontFace { MsSansSerif, System };

struct Font {
    FontFace face = FontFace::MsSansSerif;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

constexpr Font sansBold(double points) { return {FontFace::MsSansSerif, points, true, false}; }

enum class BorderStyle { None = 0, Sizable = 2, FixedDialog = 3, SizableToolWindow = 5 };
enum class WindowState { Normal = 0, Maximized = 2 };
enum class StartUpPosition { Manual = 0, CentreScreen = 2 };

// The icon of a window: a catalogue key, none at all, or the toolkit's own.
struct IconRef {
    enum class Kind { ToolkitDefault, None, Key };
    static IconRef key(const char* key) { return {Kind::Key, QString::fromLatin1(key)}; }
    static IconRef none() { return {Kind::None, {}}; }
    Kind kind = Kind::ToolkitDefault;
    QString catalogueKey;
};

struct WindowTemplate {
    QString caption{};
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool controlBox = true;
    bool maxButton = true;
    bool minButton = true;
    WindowState state = WindowState::Normal;
    TwipPoint place{};
    TwipSize size;  // the client area
    StartUpPosition startUp = StartUpPosition::Manual;
    bool showInTaskbar = true;
    Colour backColor = SystemColour::ButtonFace;
    Colour foreColor = SystemColour::WindowText;
    Font font{};
    IconRef icon{};
    QString spokenName{};  // what a screen reader calls the window, the page it is; empty: its caption
};

enum class ControlKind { Label, PictureBox, Image, CommandButton, Line };

enum class Border { KindDefault, None, Single };  // the default: single for a PictureBox, else none
enum class Alignment { Left = 0, Centre = 2 };

// The Look column of a layout table. Unset colours and fonts take the kind's default.
struct Look {
    Border border = Border::KindDefault;
    Alignment alignment = Alignment::Left;
    std::optional<Colour> fore{};
    std::optional<Colour> back{};
    std::optional<Font> font{};  // none: the form's font
    bool transparent = false;   // Label: the container shows through
    bool hidden = false;        // Visible off in the template
    bool autoSize = false;      // PictureBox: takes its picture's size plus its border
    bool stretch = false;       // Image: scales the picture to its inside
    int lineWidth = 1;          // Line: pixels
};

// What the Look column also says of a control: what it does, not how it looks.
struct Behaviour {
    bool draggable = false;     // PictureBox: automatic in-program drag
    bool acceptsDrops = false;  // PictureBox: takes pictures dragged in from other programs
    bool isDefault = false;     // CommandButton: Enter clicks it unless another button has the focus
    bool isCancel = false;      // CommandButton: Esc clicks it
};

// One row of a layout table, its fields in the order of its columns: Control, Kind, Text,
// Left/Top, Width x Height, Look (how it looks, and what it does), Event. Text is a caption, or a
// picture's catalogue key for a PictureBox or Image. A Line keeps its end points: X1, Y1 in place
// and X2, Y2 in size.
// A picture has no text to read out, so a PictureBox or Image carries a short description for
// screen readers; labels and buttons are read by their captions.
struct ControlTemplate {
    QString name;
    ControlKind kind;
    QString text{};
    TwipPoint place{};
    TwipSize size{};
    Look look{};
    Behaviour behaviour{};
    QStringList events{};
    QString container{};  // empty: the form itself; else a PictureBox of the same form
    QString description{};
    // What the picture shows, for those who cannot see it: a few words ("symbol 5", "empty") and,
    // where it needs more, a sentence or two. They belong to the picture and go wherever it is
    // dropped; a box that takes drops is named by its description and the words of what it holds.
    QString shows{};
    QString details{};
    QString toolTip{};  // shown while the pointer rests on the control
    QString labelFor{};  // Label: the control of the same form that its text is about
};

// Whether the Event column binds a handler to this event of the control ("Click", "DragDrop").
inline bool binds(const ControlTemplate& row, QStringView event)
{
    for (const QString& handler : row.events)
        if (handler.endsWith(event, Qt::CaseInsensitive) && handler.size() > event.size() &&
            handler[handler.size() - event.size() - 1] == QLatin1Char('_'))
            return true;
    return false;
}

struct FormTemplate {
    QString name;
    WindowTemplate window;
    std::vector<ControlTemplate> controls{};
    QStringList focusOrder{};  // buttons and picture boxes, first entry first
    QStringList formEvents{};  // Form_Load, Form_QueryUnload
};

}  // namespace vz
