#pragma once

// The look the pages share: a very dark blue ground, white bold text on bordered periwinkle
// panels, and lilac buttons.

#include "ui/FormTemplate.h"

namespace vz {

inline constexpr Colour pageBlue = 0x000040;
inline constexpr Colour panel = 0x8080FF;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour buttonFace = 0xC0C0FF;

// A text panel: a label with a single border, white bold text on the panel colour.
inline Look textPanel(double points, Alignment alignment = Alignment::Centre)
{
    return {.border = Border::Single, .alignment = alignment, .fore = white, .back = panel, .font = sansBold(points)};
}

// The same look, hidden until a handler shows it.
inline Look hidden(Look look)
{
    look.hidden = true;
    return look;
}

// The window of a page: borderless and maximized, so its caption names only its taskbar button.
// A screen reader calls it by the page it is.
inline WindowTemplate maximizedPage(const char* caption, const char* spokenName, TwipPoint place, TwipSize size,
                                    StartUpPosition startUp = StartUpPosition::Manual, Colour back = pageBlue)
{
    return {.caption = caption,
            .borderStyle = BorderStyle::None,
            .controlBox = false,
            .maxButton = false,
            .minButton = false,
            .state = WindowState::Maximized,
            .place = place,
            .size = size,
            .startUp = startUp,
            .backColor = back,
            .foreColor = back,
            .font = sansBold(8.25),
            .icon = IconRef::key("PageIcon"),
            .spokenName = spokenName};
}

}  // namespace vz
