/*
 * Lets GoogleTest print strings, string lists, forms and answer selectors readably; it finds each
 * overload by argument-dependent lookup, so each stands in the namespace of its type.
 */
#pragma once

// Readable failure messages for Qt values in GoogleTest.

#include "forms/Pages.h"

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "{ ";
    // An empty list prints as "{ }".
    for (const QString& text : list) {
        PrintTo(text, os);
        *os << ' ';
    }
    *os << '}';
}

namespace vz {

inline void PrintTo(FormId form, std::ostream* os) { *os << nameOf(form).toStdString(); }

inline void PrintTo(AnswerSelector selector, std::ostream* os)
{
    *os << "answer selector " << static_cast<int>(selector);
}

}  // namespace vz
