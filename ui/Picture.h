#pragma once

#include <QPixmap>

#include <memory>

namespace vz {

// Controls hold pictures by reference. Two controls show "the same picture" only when they hold
// the same object; equal pixels mean nothing.
using Picture = std::shared_ptr<const QPixmap>;

inline bool samePicture(const Picture& a, const Picture& b) { return a && a == b; }

}  // namespace vz
