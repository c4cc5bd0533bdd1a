// The sound plugin: plays the cues with Qt Multimedia's sound effects.

#include "app/SoundOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace vz {
namespace {

class EffectPlayer : public QObject, public SoundPlayer {
public:
    EffectPlayer(QObject* parent, std::function<void()> alert) : QObject(parent), alert_(std::move(alert)) {}

    // Qt Multimedia sets up its audio back end, and its link to the sound server, on first use.
    void prepare() override { QMediaDevices::defaultAudioOutput(); }

    void play(const QString& path) override
    {
        // A failed effect stays failed, so each cue gets an effect of its own.
        stop();
        auto* effect = new QSoundEffect(this);
        connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
            if (effect->status() == QSoundEffect::Error)
                alert_();
        });
        effect->setSource(QUrl::fromLocalFile(path));
        effect->play();
        playing_ = effect;
    }

    void stop() override
    {
        if (playing_) {
            playing_->stop();
            playing_->deleteLater();
        }
    }

private:
    std::function<void()> alert_;
    QPointer<QSoundEffect> playing_;
};

}  // namespace

class EffectOutput : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VZ_SOUND_OUTPUT_IID)
    Q_INTERFACES(vz::SoundOutput)

public:
    SoundPlayer* createPlayer(QObject* parent, std::function<void()> alert) override
    {
        return new EffectPlayer(parent, std::move(alert));
    }
};

}  // namespace vz

#include "EffectOutput.moc"
