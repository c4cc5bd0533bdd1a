/*
 * Looks texts up through Qt and falls back to the source text. The template overload and the
 * screen reader helper both go through the two-string lookup, so numbered texts work there too.
 */
#include "ui/Translation.h"

#include <QCoreApplication>

#include <algorithm>

namespace vz {

QString translated(const QString& context, const QString& source)
{
    if (source.isEmpty())
        return source;
    const QByteArray where = context.toUtf8();
    const QString text = QCoreApplication::translate(where.constData(), source.toUtf8().constData());
    // An unchanged text counts as untranslated, so a translation equal to its source also goes on
    // to the numbered form.
    if (text != source)
        return text;
    // Words, a blank and a whole number.
    const qsizetype blank = source.lastIndexOf(QLatin1Char(' '));
    const QStringView number = QStringView(source).mid(blank + 1);
    const auto isDigit = [](QChar c) { return c.isDigit(); };
    // A blank below 1 means that there is none (-1) or no words before it.
    if (blank < 1 || number.isEmpty() || !std::all_of(number.begin(), number.end(), isDigit))
        return text;
    const QString form = source.left(blank) + QStringLiteral(" %1");
    const QString translatedForm = QCoreApplication::translate(where.constData(), form.toUtf8().constData());
    // "Page 12" splits at 4 into the form "Page %1" and "12", which fills the translated form's
    // %1.
    return translatedForm == form ? text : translatedForm.arg(number);
}

FormTemplate translated(const FormTemplate& form)
{
    FormTemplate copy = form;
    const auto inForm = [&form](QString& text) { text = translated(form.name, text); };
    inForm(copy.window.caption);
    inForm(copy.window.spokenName);
    for (ControlTemplate& row : copy.controls) {
        // A picture's text is its catalogue key.
        if (row.kind == ControlKind::Label || row.kind == ControlKind::CommandButton)
            inForm(row.text);
        for (QString* text : {&row.description, &row.shows, &row.details, &row.toolTip})
            inForm(*text);
    }
    return copy;
}

QString screenReaderWords(const char* source)
{
    return translated(QStringLiteral("ScreenReader"), QString::fromUtf8(source));
}

}  // namespace vz
