#pragma once

#include <QString>

#include <vector>

namespace sarvo {

/// A place the file windows offer in their drive box: the root of the file
/// system or a mounted volume.
struct Drive {
    QString root; ///< the mount point, without a trailing "/" except for "/"
    QString name; ///< what the drive box shows
};

/// Whether a mounted volume is offered as a drive: not a pseudo file system,
/// not read-only optical media and not on a removable device.
bool OffersDrive(const QString& fsType, bool readOnly, bool removable);

/// Whether a block device (such as "/dev/sdb1") is removable, judged by the
/// device or, for a partition, by its disk.
bool IsRemovableDevice(const QString& device);

/// The drives to offer: the root "/" first, then the other offered volumes
/// by their mount points.
std::vector<Drive> ListDrives();

/// The index of the drive holding path: the one with the longest root that
/// contains it; -1 when none does.
int DriveIndexFor(const std::vector<Drive>& drives, const QString& path);

} // namespace sarvo
