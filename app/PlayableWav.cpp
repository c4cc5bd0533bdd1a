#include "app/PlayableWav.h"

#include "util/RegularFile.h"

#include <QtEndian>

#include <cstring>

namespace vz {

bool isPlayableWav(const QString& path)
{
    const std::unique_ptr<QFile> file = openRegularFile(path);
    if (!file)
        return false;
    const QByteArray header = file->read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return false;
    int frameSize = 0;  // bytes per sample frame, once a usable "fmt " chunk is seen
    // Walk the chunks: a usable "fmt " must come before a non-empty "data".
    while (true) {
        char chunk[8];
        if (file->read(chunk, 8) < 8)
            return false;
        const quint32 size = qFromLittleEndian<quint32>(chunk + 4);
        const qint64 next = file->pos() + size + (size % 2);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];  // the rest of the chunk, if any, is not needed
            if (size < 16 || file->read(fmt, 16) < 16)
                return false;
            const quint16 format = qFromLittleEndian<quint16>(fmt);
            const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
            const quint16 bits = qFromLittleEndian<quint16>(fmt + 14);
            const bool formatOk = (format == 1 || format == 3 || format == 0xFFFE) && channels >= 1 &&
                                  channels <= 8 && rate >= 1000 && rate <= 384000 &&
                                  (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            frameSize = formatOk ? channels * bits / 8 : 0;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Qt Multimedia waits for ever for samples that are missing or end inside a frame,
            // and while one effect waits, deleting any other one blocks.
            return frameSize > 0 && size > 0 && size % frameSize == 0 && size <= file->bytesAvailable();
        }
        if (!file->seek(next))
            return false;
    }
}

}  // namespace vz
