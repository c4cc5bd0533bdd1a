#pragma once

// Texts on their way to the player: through Qt's translators, in the context that they were marked
// in (QT_TRANSLATE_NOOP). A text that the language has no translation for comes back as it is, so
// English, which has no translators, reads exactly as written.

#include "ui/FormTemplate.h"

#include <QString>

namespace vz {

// A numbered text such as "Box 2" that has no translation of its own is translated by its
// numbered form, "Box %1", with the number put back in: one translation serves every box.
QString translated(const QString& context, const QString& source);

// The template with every text that a person reads or hears translated in the form's own context
// (its name): the window's caption and spoken name, the captions of labels and buttons, and the
// descriptions, words of pictures and tips. Catalogue keys and names stay as they are.
FormTemplate translated(const FormTemplate& form);

// What the program tells a screen reader in words of its own, whatever the form: marked in the
// context "ScreenReader".
QString screenReaderWords(const char* source);

}  // namespace vz
