/*
 * Sets up the file system entry an input describes, asks isPlayableWav about it, and reports only
 * wrong acceptance: a refused file never counts as a broken promise.
 */
#include "FuzzInputs.h"

#include "app/PlayableWav.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace vz::fuzz {

QString checkWav(const QByteArray& input, const QString& scratchPath)
{
    if (input.isEmpty())
        return {};
    const QDir scratch(scratchPath);
    // Byte 6, for example, gives kind 2 with the link bit set: a folder at target.wav, reached
    // through think.wav.
    const int kind = input[0] & 3;
    const bool viaLink = input[0] & 4;
    const QByteArray payload = input.mid(1);

    // The cue's name, and what it names: the thing itself or, through a link, a thing beside it.
    const QString cue = scratch.filePath("think.wav");
    const QString target = viaLink ? scratch.filePath("target.wav") : cue;
    // Leftovers of an earlier input go first: remove takes files, pipes and links, rmdir an empty
    // folder.
    for (const QString& path : {cue, target}) {
        QFile::remove(path);
        scratch.rmdir(path);
    }
    switch (kind) {
    case 0: {
        // Leaving this block closes the file, which flushes the payload before the check.
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(payload) != payload.size())
            return QStringLiteral("could not write the scratch file");
        break;
    }
    case 1: break;
    case 2: scratch.mkdir(target); break;
    case 3: ::mkfifo(QFile::encodeName(target).constData(), 0600); break;
    }
    // For kind 1 the link dangles.
    if (viaLink && !QFile::link(target, cue))
        return QStringLiteral("could not make the link");

    const bool playable = isPlayableWav(cue);
    if (playable && kind != 0)
        return QStringLiteral("something that is no regular file passed as playable");
    if (playable && !payload.startsWith("RIFF"))
        return QStringLiteral("a file that is no RIFF file passed as playable");
    return {};
}

}  // namespace vz::fuzz
