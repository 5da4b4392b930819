/*
 * Tests the choice of drives to offer. OffersDrive decides from a file-system type and the
 * read-only and removable flags. ListDrives reads the real machine's mounts and puts the root
 * first. DriveIndexFor picks the longest root that holds a path.
 */
#include "platform/drives.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sarvo {
namespace {

TEST(Drives, OfferedByFileSystemAndDevice)
{
    struct Case {
        const char* type;
        bool readOnly;
        bool removable;
        bool offered;
    };
    // Removable devices are not offered, and neither are pseudo or empty types; iso9660 is refused
    // even read-only, udf only when read-only; ext4, xfs and nfs4 are offered.
    const Case cases[] = {
        {"ext4", false, false, true},   {"xfs", true, false, true},       {"vfat", false, true, false},
        {"ext4", false, true, false},   {"iso9660", true, false, false},  {"udf", true, false, false},
        {"udf", false, false, true},    {"proc", false, false, false},    {"sysfs", false, false, false},
        {"tmpfs", false, false, false}, {"cgroup2", false, false, false}, {"", false, false, false},
        {"nfs4", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " ro=" << c.readOnly << " rm=" << c.removable);
        EXPECT_EQ(OffersDrive(QString::fromLatin1(c.type), c.readOnly, c.removable), c.offered);
    }
}

TEST(Drives, TheRootComesFirstAndOnce)
{
    // Runs on the test machine's own mounts, so only the root's place and uniqueness are checked.
    const std::vector<Drive> drives = ListDrives();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front().root, "/");
    EXPECT_EQ(std::count_if(drives.begin(), drives.end(), [](const Drive& d) { return d.root == "/"; }), 1);
}

TEST(Drives, PathBelongsToTheLongestRootHoldingIt)
{
    const std::vector<Drive> drives{{"/", "/"}, {"/home", "/home"}, {"/home/data", "/home/data"}};
    EXPECT_EQ(DriveIndexFor(drives, "/etc"), 0);
    EXPECT_EQ(DriveIndexFor(drives, "/home"), 1);
    EXPECT_EQ(DriveIndexFor(drives, "/home/user/x"), 1);
    // "/home/database" starts with the text "/home/data" but is not inside it; a root holds a path
    // only at a separator, so the path belongs to "/home".
    EXPECT_EQ(DriveIndexFor(drives, "/home/database"), 1);
    EXPECT_EQ(DriveIndexFor(drives, "/home/data/films"), 2);
    // With no drives, the index is -1.
    EXPECT_EQ(DriveIndexFor({}, "/etc"), -1);
}

} // namespace
} // namespace sarvo
