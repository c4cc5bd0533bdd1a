#pragma once

// Keys under which drawings are kept in QPixmapCache. Numbers go into a key as they are, two code
// units each, and texts with their length before them: a key is exact, and quick to make.

#include <QString>

namespace vz {

class DrawingKey {
public:
    explicit DrawingKey(QLatin1String kind) : key_(kind) {}

    DrawingKey& operator<<(quint32 number)
    {
        key_ += QChar(char16_t(number >> 16));
        key_ += QChar(char16_t(number & 0xffff));
        return *this;
    }
    DrawingKey& operator<<(const QString& text)
    {
        *this << quint32(text.size());
        key_ += text;
        return *this;
    }

    const QString& toString() const { return key_; }

private:
    QString key_;
};

}  // namespace vz
