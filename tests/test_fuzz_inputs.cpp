// The inputs of the fuzz targets, replayed through the targets' own checks in the normal build:
// the seeds, and every input that ever made a target fail (tests/fuzz/found/), so that a fault
// found once stays fixed.

#include "app/PlayableWav.h"
#include "fuzz/FuzzInputs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace vz::test {
namespace {

const QDir fuzzFolder(VZ_SOURCE_DIR "/tests/fuzz");

using Check = QString (*)(const QByteArray& input, const QString& scratch);

long peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Runs every input kept for a target; returns how many there were. Some inputs were findings
// because of the memory they took: the fuzz runs allow no allocation over 512 MiB.
int replay(const QString& target, Check check)
{
    const long peakBefore = peakMemoryMiB();
    int count = 0;
    for (const char* kind : {"corpus", "found"}) {
        const QDir folder(fuzzFolder.filePath(QStringLiteral("%1/%2").arg(kind, target)));
        for (const QString& name : folder.entryList(QDir::Files)) {
            SCOPED_TRACE((kind + ("/" + target + "/" + name)).toStdString());
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            QTemporaryDir scratch;
            EXPECT_TRUE(scratch.isValid());
            EXPECT_EQ(check(file.readAll(), scratch.path()), QString());
            ++count;
        }
    }
    EXPECT_LT(peakMemoryMiB() - peakBefore, 512);
    return count;
}

TEST(FuzzInputs, EveryKeptDropInputKeepsItsPromises)
{
    EXPECT_GT(replay("drop", fuzz::checkDrop), 40) << "the seeds are missing";
}

TEST(FuzzInputs, EveryKeptSoundInputKeepsItsPromises)
{
    EXPECT_GT(replay("wav", fuzz::checkWav), 10) << "the seeds are missing";
}

TEST(FuzzInputs, TheProgramsOwnSoundsArePlayable)
{
    for (const char* name : {"think.wav", "donkey.wav", "bubbles.wav", "appl.wav"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(isPlayableWav(QStringLiteral(VZ_SOURCE_DIR "/resources/sounds/") + name));
    }
}

}  // namespace
}  // namespace vz::test
