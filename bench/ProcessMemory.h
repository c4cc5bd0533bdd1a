#pragma once

// The benchmark's own memory, as the kernel counts it.

#include <QFile>

// A figure of /proc/self/status in KiB, such as "VmRSS:" (resident now) or "VmHWM:" (its peak);
// -1 when it cannot be read.
inline long memoryKiB(const char* field = "VmRSS:")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    return -1;
}
