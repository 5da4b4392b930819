/*
 * Tests the AVI frame-rate reader on byte images built by the testavi helpers. A table of named
 * cases pairs each image with its expected status, rate and scale. Further tests cover every
 * prefix of a good file, single-byte changes and reads from disk. Rate and scale come from the
 * first video stream's header. Failing statuses leave both at zero, except ZeroRate, which still
 * reports what it read.
 */
#include "platform/avifile.h"
#include "testavi.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace sarvo {
namespace {

using namespace sarvo::test;

// One table row. The name tags failures through SCOPED_TRACE, and rate and scale are checked even
// when the status is a failure.
struct Case {
    const char* name;
    QByteArray bytes;
    AviStatus status;
    std::uint32_t rate;
    std::uint32_t scale;
};

std::vector<Case> Cases()
{
    const QByteArray good = Avi(25, 1);
    // Offset 4 holds the little-endian RIFF size. A value of 20 is smaller than the chunks that
    // follow, and the table expects Malformed for it. The value 0xffffffff at the same place is
    // accepted as a size reaching past the file.
    QByteArray riffTooShort = good;
    riffTooShort.replace(4, 4, Le32(20));
    QByteArray hugeInner = Riff(List("hdrl", MainHeader() + Chunk("JUNK", {})));
    // The hdrl list ends with an empty JUNK chunk, so the image's last four bytes are that chunk's
    // size field, set here far beyond the data.
    hugeInner.replace(hugeInner.size() - 4, 4, Le32(0xffffffffu));
    QByteArray hugeRiff = good;
    hugeRiff.replace(4, 4, Le32(0xffffffffu));
    // 5000 empty chunks come before the header list. The table expects Malformed, so the reader
    // refuses the file instead of reaching the hdrl list behind them.
    QByteArray manyJunk;
    for (int i = 0; i < 5000; ++i)
        manyJunk += Chunk("JUNK", {});
    return {
        {"pal", good, AviStatus::Ok, 25, 1},
        {"ntsc_film", Avi(24000, 1001), AviStatus::Ok, 24000, 1001},
        {"ntsc", Avi(30000, 1001), AviStatus::Ok, 30000, 1001},
        {"audio_first",
         Riff(List("hdrl", MainHeader() + StreamList(StreamHeader("auds", 44100, 1))
                               + StreamList(StreamHeader("vids", 24, 1)))),
         AviStatus::Ok, 24, 1},
        {"second_video_ignored",
         Riff(List("hdrl",
                   MainHeader() + StreamList(StreamHeader("vids", 30, 1)) + StreamList(StreamHeader("vids", 24, 1)))),
         AviStatus::Ok, 30, 1},
        {"junk_and_odd_sizes",
         Riff(Chunk("JUNK", QByteArray(7, 'j'))
              + List("hdrl", Chunk("avih", QByteArray(5, '\0')) + StreamList(StreamHeader("vids", 15, 1, 57)))),
         AviStatus::Ok, 15, 1},
        {"riff_size_beyond_file", hugeRiff, AviStatus::Ok, 25, 1},
        {"header_only", Riff(List("hdrl", StreamList(StreamHeader("vids", 20, 1)))), AviStatus::Ok, 20, 1},
        {"rate_zero", Avi(0, 1), AviStatus::ZeroRate, 0, 1},
        {"scale_zero", Avi(25, 0), AviStatus::ZeroRate, 25, 0},
        {"empty", {}, AviStatus::NotAvi, 0, 0},
        {"text", QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nszia\r\n"), AviStatus::NotAvi, 0, 0},
        {"wave", Riff(Chunk("fmt ", QByteArray(16, '\0')), "WAVE"), AviStatus::NotAvi, 0, 0},
        {"riff_cut", QByteArray("RIFF\x10\0", 6), AviStatus::Truncated, 0, 0},
        {"audio_only", Riff(List("hdrl", MainHeader() + StreamList(StreamHeader("auds", 8000, 1)))),
         AviStatus::NoVideoStream, 0, 0},
        {"no_header_list", Riff(Movie()), AviStatus::NoVideoStream, 0, 0},
        {"nothing_inside", Riff({}), AviStatus::NoVideoStream, 0, 0},
        {"stream_header_too_small", Riff(List("hdrl", StreamList(StreamHeader("vids", 25, 1, 24)))),
         AviStatus::Malformed, 0, 0},
        {"riff_size_too_small", riffTooShort, AviStatus::Malformed, 0, 0},
        {"inner_size_huge", hugeInner, AviStatus::Malformed, 0, 0},
        {"list_size_below_type", Riff(Chunk("LIST", QByteArray("hd"))), AviStatus::Malformed, 0, 0},
        {"endless_junk", Riff(manyJunk + List("hdrl", StreamList(StreamHeader("vids", 25, 1)))), AviStatus::Malformed,
         0, 0},
    };
}

TEST(AviFile, ReadsTheFirstVideoStreamsRateOrSaysWhyNot)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const AviFrameRate got = ReadAviFrameRate(c.bytes);
        // Status names are compared instead of enum values, so a mismatch prints readable names.
        EXPECT_STREQ(AviStatusName(got.status), AviStatusName(c.status));
        EXPECT_EQ(got.rate, c.rate);
        EXPECT_EQ(got.scale, c.scale);
    }
}

// Every beginning of a file is refused until the video stream's header is
// whole; from there on the rest of the file does not matter.
TEST(AviFile, ACutFileIsRefusedUntilTheStreamHeaderIsWhole)
{
    const QByteArray file = Avi(24000, 1001);
    const qsizetype strh = file.indexOf("strh");
    // The stream header ends 64 bytes past its tag: 4 bytes of tag, 4 of size and 56 of header
    // body. If strh sat at offset 100, the file would need 164 bytes.
    const qsizetype headerEnd = strh + 8 + 56;
    for (qsizetype length = 0; length < file.size(); ++length) {
        SCOPED_TRACE(length);
        const AviFrameRate got = ReadAviFrameRate(QByteArrayView(file).first(length));
        if (length < headerEnd) {
            EXPECT_FALSE(got.ok());
            // Prefixes too short to hold the RIFF signature may come back NotAvi, and longer ones
            // Truncated, but never Malformed or Ok.
            EXPECT_TRUE(got.status == AviStatus::Truncated || got.status == AviStatus::NotAvi)
                << AviStatusName(got.status);
        } else {
            EXPECT_TRUE(got.ok());
            EXPECT_EQ(got.rate, 24000u);
        }
    }
}

// Whatever one byte of a file holds, the reader answers.
TEST(AviFile, AnyOneByteChangedGivesAnAnswer)
{
    const QByteArray file = Avi(25, 1);
    for (qsizetype at = 0; at < file.size(); ++at) {
        // The five values cover zero, one, both sides of the sign bit and all ones. The test asks
        // only that the call returns, and that any accepted answer has a nonzero rate and scale.
        for (int value : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
            QByteArray changed = file;
            changed[at] = char(value);
            const AviFrameRate got = ReadAviFrameRate(changed);
            if (got.ok()) {
                EXPECT_GT(got.rate, 0u);
                EXPECT_GT(got.scale, 0u);
            }
        }
    }
}

TEST(AviFile, ReadsFilesFromDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("film.avi");
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Avi(24000, 1001));
    }
    const QString cut = dir.filePath("cut.avi");
    {
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The first 60 bytes end before the stream header is whole, which gives Truncated.
        f.write(Avi(24000, 1001).first(60));
    }
    // A directory with an .avi name must fail to open in the same way as a missing file.
    QDir(dir.path()).mkdir("folder.avi");

    const AviFrameRate read = ReadAviFileFrameRate(good);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.rate, 24000u);
    EXPECT_EQ(read.scale, 1001u);
    EXPECT_EQ(ReadAviFileFrameRate(cut).status, AviStatus::Truncated);
    EXPECT_EQ(ReadAviFileFrameRate(dir.filePath("missing.avi")).status, AviStatus::CannotOpen);
    EXPECT_EQ(ReadAviFileFrameRate(dir.filePath("folder.avi")).status, AviStatus::CannotOpen);
}

} // namespace
} // namespace sarvo
