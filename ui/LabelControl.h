#pragma once

// Static text, word-wrapped within its place, bordered or not, opaque or not. A text that does not
// fit at the label's own font is shown smaller, never below a size that reads comfortably.

#include "ui/Control.h"

#include <QLabel>

namespace vz {

class LabelControl : public QLabel, public Control {
public:
    LabelControl(const ControlTemplate& row, ControlHost& host, QWidget* parent);
    QWidget& widget() override { return *this; }

    // Shows a text at the label's own font, or where it does not fit its inside, word-wrapped, at
    // the largest size that fits, going down a pixel at a time to smallestPixels at most (and not
    // at all for a label whose own font is that small or smaller). A text that does not fit even
    // so is shown at smallestPixels, cut off: its wording must be made shorter.
    void showText(const QString& text);
    static constexpr int smallestPixels = 11;  // 8 pt at 96 dpi, rounded as the pages' fonts are

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fitsAt(const QFont& font, const QString& text) const;

    QFont ownFont_;
};

}  // namespace vz
