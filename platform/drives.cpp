/*
 * Builds the drive list the file windows offer from Qt's mounted volumes, and finds the drive that
 * holds a path. ListDrives starts with "/" and adds each other volume whose root is a valid
 * directory, not yet listed and accepted by OffersDrive, then sorts those by root. OffersDrive
 * turns down pseudo file systems, read-only optical media and removable devices, judged through
 * sysfs. DriveIndexFor picks the longest listed root containing the cleaned path, so a path under
 * a mount point goes to that mount rather than to "/".
 */
#include "platform/drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace sarvo {
namespace {

bool IsPseudoFileSystem(const QString& type)
{
    static const QStringList kPseudo = {
        QStringLiteral("proc"),        QStringLiteral("sysfs"),
        QStringLiteral("devtmpfs"),    QStringLiteral("devpts"),
        QStringLiteral("tmpfs"),       QStringLiteral("ramfs"),
        QStringLiteral("cgroup"),      QStringLiteral("cgroup2"),
        QStringLiteral("securityfs"),  QStringLiteral("debugfs"),
        QStringLiteral("tracefs"),     QStringLiteral("pstore"),
        QStringLiteral("bpf"),         QStringLiteral("configfs"),
        QStringLiteral("fusectl"),     QStringLiteral("mqueue"),
        QStringLiteral("hugetlbfs"),   QStringLiteral("autofs"),
        QStringLiteral("binfmt_misc"), QStringLiteral("efivarfs"),
        QStringLiteral("rpc_pipefs"),  QStringLiteral("nsfs"),
        QStringLiteral("squashfs"),    QStringLiteral("rootfs"),
        QStringLiteral("selinuxfs"),   QStringLiteral("overlay"),
        QStringLiteral("none"),        QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.portal"),
    };
    // An empty type counts as pseudo as well, so a volume of unknown type is never offered; names
    // match without regard to case.
    return type.isEmpty() || kPseudo.contains(type, Qt::CaseInsensitive);
}

bool IsOpticalFileSystem(const QString& type)
{
    static const QStringList kOptical = {QStringLiteral("iso9660"), QStringLiteral("udf"), QStringLiteral("cdfs"),
                                         QStringLiteral("cd9660")};
    return kOptical.contains(type, Qt::CaseInsensitive);
}

bool ReadsOne(const QString& path)
{
    QFile file(path);
    // The flag file holds "1" plus a newline for a removable device, and trimming drops the
    // newline; a file that cannot be opened reads as not removable.
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == "1";
}

bool Contains(const QString& root, const QString& path)
{
    // Every absolute path lies under "/"; for other roots the added slash keeps "/media/a" from
    // claiming "/media/ab".
    if (root == QStringLiteral("/"))
        return path.startsWith(u'/');
    return path == root || path.startsWith(root + u'/');
}

} // namespace

bool OffersDrive(const QString& fsType, bool readOnly, bool removable)
{
    if (removable || IsPseudoFileSystem(fsType))
        return false;
    // Only optical media that is also read-only is dropped; a writable one is offered.
    return !(readOnly && IsOpticalFileSystem(fsType));
}

bool IsRemovableDevice(const QString& device)
{
    if (!device.startsWith(QStringLiteral("/dev/")))
        return false;
    // A link to the device is followed to the real node, whose file name (such as "sdb1") is the
    // block device's name under sysfs.
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    if (name.isEmpty())
        return false;
    const QString node = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (node.isEmpty())
        return false;
    const QString own = node + QStringLiteral("/removable");
    if (QFileInfo::exists(own))
        return ReadsOne(own);
    // A partition's node has no removable flag of its own; its parent directory is the whole disk,
    // so ".../sdb/sdb1" is judged by ".../sdb/removable".
    return ReadsOne(QFileInfo(node).path() + QStringLiteral("/removable"));
}

std::vector<Drive> ListDrives()
{
    std::vector<Drive> drives{{QStringLiteral("/"), QStringLiteral("/")}};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = QDir::cleanPath(volume.rootPath());
        if (root == QStringLiteral("/") || !volume.isValid() || !QFileInfo(root).isDir())
            continue;
        const QString device = QString::fromLocal8Bit(volume.device());
        if (!OffersDrive(QString::fromLatin1(volume.fileSystemType()), volume.isReadOnly(), IsRemovableDevice(device)))
            continue;
        const bool known =
            std::any_of(drives.begin(), drives.end(), [&](const Drive& drive) { return drive.root == root; });
        if (known)
            continue;
        const QString label = volume.name();
        drives.push_back({root, label.isEmpty() ? root : root + QStringLiteral(" [") + label + u']'});
    }
    // Sorting starts after the first entry so that "/" stays first.
    std::sort(drives.begin() + 1, drives.end(), [](const Drive& a, const Drive& b) { return a.root < b.root; });
    return drives;
}

int DriveIndexFor(const std::vector<Drive>& drives, const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    int best = -1;
    qsizetype bestLength = -1;
    for (size_t i = 0; i < drives.size(); ++i) {
        const QString& root = drives[i].root;
        // For roots "/" and "/media/usb", the path "/media/usb/films" matches both, and
        // "/media/usb" wins with length 10 against 1.
        if (Contains(root, clean) && root.size() > bestLength) {
            best = static_cast<int>(i);
            bestLength = root.size();
        }
    }
    return best;
}

} // namespace sarvo
