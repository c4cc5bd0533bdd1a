#pragma once

// The libFuzzer side of a target: a scratch folder for the run, Qt kept quiet, and a broken
// promise turned into a crash that libFuzzer records.

#include "FuzzInputs.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vz::fuzz {

inline QString scratchFolder()
{
    static QTemporaryDir folder;  // under TMPDIR; tools/fuzz puts that in the fuzz build
    if (!folder.isValid()) {
        std::fprintf(stderr, "no scratch folder: %s\n", qPrintable(folder.errorString()));
        std::abort();
    }
    return folder.path();
}

// Qt's readers warn about every broken file; millions of inputs make a lot of noise.
inline void quietQt()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
}

inline void runInput(QString (*check)(const QByteArray&, const QString&), const uint8_t* data, size_t size)
{
    const QString broken =
        check(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
              scratchFolder());
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "broken promise: %s\n", qPrintable(broken));
        std::abort();
    }
}

}  // namespace vz::fuzz
