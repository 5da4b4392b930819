// The translation workbench's loaders, writers and checks.

#include "translation/translationload.h"
#include "translation/translationsave.h"
#include "translation/translationside.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace sarvo;

namespace {

struct Row {
    QString start;
    QString end;
    QString text;
    friend bool operator==(const Row&, const Row&) = default;
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << "{" << row.start.toStdString() << "|" << row.end.toStdString() << "|" << row.text.toStdString() << "}";
}

std::vector<Row> RowsOf(const SubtitleRows& rows)
{
    std::vector<Row> out;
    for (int r = 0; r < rows.table.totalRowCount(); ++r)
        out.push_back(
            {rows.table.valueAt(r, kKezdes), rows.table.valueAt(r, kBefejezes), rows.table.valueAt(r, kSzoveg)});
    return out;
}

QByteArray Bytes(const char* text)
{
    return QByteArray(text);
}

QString Long(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'a' + i % 26);
    return s;
}

const QString T1 = QStringLiteral("00:00:01,000");
const QString T2 = QStringLiteral("00:00:02,000");
const QString T3 = QStringLiteral("00:00:03,000");
const QString T4 = QStringLiteral("00:00:04,000");

struct LoadCase {
    const char* name;
    QByteArray file;
    std::vector<Row> rows;
    bool stoppedEarly = false;
    QString notation = QStringLiteral("Time");
};

} // namespace

TEST(TranslationLoad, RowsByNotation)
{
    const std::vector<LoadCase> cases = {
        {"three text lines give three rows",
         Bytes("1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\nKet\r\nHarom\r\n"),
         {{T1, T2, "Egy"}, {"", "", "Ket"}, {"", "", "Harom"}}},
        {"two blank lines give two empty rows; blank lines at the end none",
         Bytes(
             "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n\r\n\r\n"),
         {{T1, T2, "A"}, {}, {}, {T3, T4, "B"}}},
        {"CR CR LF line ends read as CR LF",
         Bytes("1\r\r\n00:00:01,000 --> 00:00:02,000\r\r\nA\r\r\n\r\r\n2\r\r\n00:00:03,000 --> "
               "00:00:04,000\r\r\nB\r\r\n"),
         {{T1, T2, "A"}, {}, {T3, T4, "B"}}},
        {"blank lines before the first number", Bytes("\n\n1\n00:00:01,000 --> 00:00:02,000\nA\n"), {{T1, T2, "A"}}},
        {"a timing line followed by a blank line",
         Bytes("1\n00:00:01,000 --> 00:00:02,000\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n\n3\n"),
         {{T1, T2, ""}, {"", "", "2"}, {"", "", "00:00:03,000 --> 00:00:04,000"}, {"", "", "B"}}},
        {"a text of 300 characters is kept whole",
         QByteArray("1\n00:00:01,000 --> 00:00:02,000\n") + Long(300).toLatin1() + "\n",
         {{T1, T2, Long(300)}}},
        {"frame lines",
         Bytes("{100}{200}\r\n{100}\r\n\r\n{100}200}Szia\r\n{1}{2}Egy|Ketto\r\n\r\n"),
         {{"100", "200", ""}, {"100", "", ""}, {"100", "200", "Szia"}, {"1", "2", "Egy|Ketto"}},
         false,
         "Frame"},
        {"a frame line of 300 characters",
         QByteArray("{1}{2}") + Long(300).toLatin1(),
         {{"1", "2", Long(300)}},
         false,
         "Frame"},
        {"a frame file stops at a line without {", Bytes("{1}{2}A\nB\n{3}{4}C\n"), {{"1", "2", "A"}}, true, "Frame"},
        {"SubViewer-style cues",
         Bytes("00:00:01.50,00:00:03.20\nEgy[br]Ketto\n\n00:00:04.00,00:00:05.00\nHarom\n\n"),
         {{"00:00:01,500", "00:00:03,200", "Egy|Ketto"}, {}, {"00:00:04,000", "00:00:05,000", "Harom"}}},
        {"a time-based timing line with dots stops the load", Bytes("1\n00:00:01.000 --> 00:00:02.000\nA\n"), {}, true},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows side;
        const TranslationLoadResult result = LoadTranslationData(c.file, side, TranslationSide::Original);
        EXPECT_TRUE(result.file.ok);
        EXPECT_EQ(RowsOf(side), c.rows);
        EXPECT_EQ(result.stoppedEarly, c.stoppedEarly);
        EXPECT_EQ(result.notation, c.notation);
        EXPECT_EQ(side.table.changeCount(), 0);
    }
}

TEST(TranslationLoad, FatalLinesNameTheCause)
{
    SubtitleRows side;
    TranslationLoadResult r =
        LoadTranslationData(Bytes("1\n00:00:01,000 --> 00:00:02,000\nA\n\n12 \n"), side, TranslationSide::Original);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message->line1, QStringLiteral("Hiba a file-ban! Csak eddig tudtam betölteni a file-t!"));
    EXPECT_EQ(r.message->line2, QStringLiteral("A hiba oka: A következő sor sorszáma ez:'12 ', ami talán rossz!\r\n")
                                    + QString(23, u' ') + QStringLiteral("(vagy a 2. sor üres)"));
    EXPECT_EQ(RowsOf(side), (std::vector<Row>{{T1, T2, "A"}}));

    r = LoadTranslationData(Bytes("1\n00:00:01,000 --> 00:00:02,000\nA\n\nHosszu sor itt\n"), side,
                            TranslationSide::Original);
    EXPECT_TRUE(r.message->line2.contains(QStringLiteral("'Hosszu so...'")));

    r = LoadTranslationData(Bytes("1\nrossz\n"), side, TranslationSide::Original);
    EXPECT_EQ(r.message->line2, QStringLiteral("A hiba oka: A következő sorban hiba van: rossz"));

    r = LoadTranslationData(Bytes("00:00:01.50,00:00:03.20\nA\n\nrossz\nB\n"), side, TranslationSide::Original);
    EXPECT_TRUE(r.stoppedEarly);
    EXPECT_EQ(r.message->line1, QStringLiteral("Hiba a file-ban!"));
    EXPECT_EQ(r.message->line2, QStringLiteral("Csak eddig tudtam betölteni a file-t!"));

    // A frame value the table cannot hold whole stops the read before its
    // line: it is never cut to another frame.
    r = LoadTranslationData(Bytes("{1}{2}A\n{999999999999}{1000000000000}B\n{3}{4}C\n"), side,
                            TranslationSide::Original);
    EXPECT_TRUE(r.stoppedEarly);
    EXPECT_EQ(r.message->line1, QStringLiteral("Hiba a file-ban! Csak eddig tudtam betölteni a file-t!"));
    EXPECT_EQ(
        r.message->line2,
        QStringLiteral("A hiba oka: A következő sorban 12 jegynél hosszabb az érték: {999999999999}{1000000000000}B"));
    EXPECT_EQ(RowsOf(side), (std::vector<Row>{{"1", "2", "A"}}));

    r = LoadTranslationData(Bytes("semmi\n\n"), side, TranslationSide::Original);
    EXPECT_EQ(r.format, FormatCode::None);
    EXPECT_EQ(r.message, UnrecognisedTranslationMessage());
    EXPECT_TRUE(side.table.isEmpty());
}

TEST(TranslationLoad, SubViewerCueWithoutTextKeepsOnlyTheStartOnTheTranslatedSide)
{
    const QByteArray file = Bytes("00:00:01.50,00:00:03.20\n\n\n");
    SubtitleRows original;
    SubtitleRows translated;
    LoadTranslationData(file, original, TranslationSide::Original);
    LoadTranslationData(file, translated, TranslationSide::Translated);
    EXPECT_EQ(RowsOf(original), (std::vector<Row>{{"00:00:01,500", "00:00:03,200", ""}}));
    EXPECT_EQ(RowsOf(translated), (std::vector<Row>{{"00:00:01,500", "", ""}}));
}

TEST(TranslationLoad, MirrorBuildsAnEmptyTranslationWithTheOriginalsTimes)
{
    const std::vector<QByteArray> files = {
        Bytes("{100}{200}A|B\n{300}{400}C\n"),
        Bytes("1\n00:00:01,000 --> 00:00:02,000\nA\nB\n\n2\n00:00:03,000 --> 00:00:04,000\nC\n"),
    };
    for (const QByteArray& file : files) {
        SubtitleRows original;
        SubtitleRows translated;
        LoadRow(translated, "x", "y", "earlier translation");
        LoadTranslationData(file, original, TranslationSide::Original, &translated);
        const std::vector<Row> rows = RowsOf(original);
        const std::vector<Row> mirror = RowsOf(translated);
        ASSERT_EQ(mirror.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(mirror[i].start, rows[i].start);
            EXPECT_EQ(mirror[i].end, rows[i].end);
            EXPECT_EQ(mirror[i].text, QString());
        }
    }
}

TEST(TranslationLoad, AFileThatCannotBeOpenedEmptiesTheSide)
{
    SubtitleRows side;
    LoadRow(side, "1", "2", "A");
    const TranslationLoadResult r =
        LoadTranslationFile(QStringLiteral("/nonexistent/nincs.srt"), side, TranslationSide::Original);
    EXPECT_FALSE(r.file.ok);
    ASSERT_TRUE(r.message);
    EXPECT_TRUE(side.table.isEmpty());
    EXPECT_FALSE(side.table.controlsDisabled());
}

// Files loaded and written unchanged come back byte for byte (entry numbers
// counted anew, every line ending with CR LF).
TEST(TranslationWrite, LoadAndWriteGivesTheSameBytes)
{
    struct Case {
        const char* name;
        QByteArray file;
        QString notation;
    };
    const std::vector<Case> cases = {
        {"time-based with continuation and empty rows",
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\nKet\r\n\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\n"
         "<i>Harom|negy</i>\r\n",
         "Time"},
        {"time-based with an empty text",
         "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n", "Time"},
        {"frame-based", "{1}{2}Egy|Ket\r\n{3}{4}\r\n{5}{6}Hat\r\n", "Frame"},
        {"accented text", "{1}{2}\xe1rv\xedzt\xfbr\xf5\r\n", "Frame"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows side;
        const TranslationLoadResult r = LoadTranslationData(c.file, side, TranslationSide::Original);
        EXPECT_EQ(r.notation, c.notation);
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        ASSERT_TRUE(WriteTranslationFile(side.table, r.notation, path).ok);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), c.file);
    }
}

// Lines that end in a CR alone are read as those ending in CR LF: the file
// written back is the CR LF one.
TEST(TranslationWrite, LinesEndingInCrAloneLoadAsCrLf)
{
    const struct {
        const char* name;
        QByteArray file;
        QString notation;
    } cases[] = {
        {"time-based",
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\nKet\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n", "Time"},
        {"frame-based", "{1}{2}Egy|Ket\r\n{3}{4}\r\n{5}{6}Hat\r\n", "Frame"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray crOnly = c.file;
        crOnly.replace("\r\n", "\r");
        SubtitleRows side;
        const TranslationLoadResult r = LoadTranslationData(crOnly, side, TranslationSide::Original);
        EXPECT_FALSE(r.stoppedEarly);
        EXPECT_EQ(r.notation, c.notation);
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        ASSERT_TRUE(WriteTranslationFile(side.table, r.notation, path).ok);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), c.file);
    }
}

TEST(TranslationWrite, TimeBasedWriterNumbersAnewAndSeparatesInsertedEntries)
{
    SubtitleRows side;
    LoadTranslationData("5\n00:00:01,000 --> 00:00:02,000\nA\nB\nC\n\n6\n00:00:03,000 --> 00:00:04,000\nD\n\n"
                        "7\n00:00:05,000 --> 00:00:06,000\nE\n",
                        side, TranslationSide::Translated);
    EXPECT_EQ(TranslationTimeText(side.table),
              QStringLiteral("1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\nB\r\nC\r\n\r\n2\r\n00:00:03,000 --> "
                             "00:00:04,000\r\nD\r\n\r\n3\r\n00:00:05,000 --> 00:00:06,000\r\nE\r\n"));

    // An entry inserted right after another one, and one with an empty text
    // followed by an entry: each still gets its blank line, so the file reads
    // back as the same rows.
    SubtitleRows built;
    LoadRow(built, QString(T1), QString(T2), "A");
    LoadRow(built, QString(T3), QString(T4), "");
    LoadRow(built, "00:00:05,000", "00:00:06,000", "C");
    const QString text = TranslationTimeText(built.table);
    EXPECT_EQ(text, QStringLiteral("1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n2\r\n00:00:03,000 --> "
                                   "00:00:04,000\r\n\r\n\r\n3\r\n00:00:05,000 --> 00:00:06,000\r\nC\r\n"));
    SubtitleRows back;
    LoadTranslationData(text.toLatin1(), back, TranslationSide::Original);
    EXPECT_EQ(RowsOf(back),
              (std::vector<Row>{{T1, T2, "A"}, {}, {T3, T4, ""}, {}, {"00:00:05,000", "00:00:06,000", "C"}}));
}

TEST(TranslationWrite, FrameWriterWritesEveryRow)
{
    SubtitleRows side;
    LoadRow(side, "1", "2", "A");
    LoadRow(side, "", "", "");
    LoadRow(side, "3", "4", Long(80));
    EXPECT_EQ(TranslationFrameText(side.table), QStringLiteral("{1}{2}A\r\n{}{}\r\n{3}{4}") + Long(80) + "\r\n");
}

TEST(TranslationWrite, FailedWriteLeavesTheFileAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ro.srt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    file.setPermissions(QFile::ReadOwner);
    SubtitleRows side;
    LoadRow(side, "1", "2", "A");
    const WriteResult r = WriteTranslationFile(side.table, u"Frame", path);
    EXPECT_FALSE(r.ok);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    EXPECT_FALSE(WriteTranslationFile(side.table, u"", dir.filePath("x")).ok);
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));
}

// A UTF-8 file (one with a byte-order mark) can hold letters the code page
// has not: the side keeps them, and the rows holding them are listed as the
// editor's reader lists them.
TEST(TranslationLoad, LettersTheCodePageLacksAreListed)
{
    const auto problem = [](int row, const QString& letters) {
        return QStringList{QStringLiteral("Hiba oka: a kódlapban nem szereplő karakter"),
                           QStringLiteral("Ebben a sorban fordult elő a hiba: ") + QString::number(row),
                           QStringLiteral("A kódlapban nem szereplő karakterek: ") + letters};
    };
    const struct {
        const char* name;
        QByteArray file;
        std::vector<Row> rows;
        QList<QStringList> problems;
    } cases[] = {
        {"time-based with a mark",
         "\xEF\xBB\xBF"
         "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91 \xE2\x98\xBA "
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\nm\xC3\xA1sodik\r\n\r\n"
         "2\r\n00:00:03,000 --> 00:00:04,000\r\n\xC8\x98tefan \xC8\x99\r\n",
         {{T1, T2, QStringLiteral("árvíztűrő ☺ Привет")},
          {"", "", QStringLiteral("második")},
          {},
          {T3, T4, QStringLiteral("Ștefan ș")}},
         {problem(1, QStringLiteral("☺ П р и в е т")), problem(4, QStringLiteral("Ș ș"))}},
        {"frame-based",
         "\xEF\xBB\xBF{1}{2}a\r\n{3}{4\xE2\x9C\x93}b \xE6\xBC\xA2\r\n",
         {{"1", "2", "a"}, {"3", QStringLiteral("4✓"), QStringLiteral("b 漢")}},
         {problem(2, QStringLiteral("✓ 漢"))}},
        {"a code-page file has none", "{1}{2}\xe1rv\xedzt\xfbr\xf5\r\n", {{"1", "2", QStringLiteral("árvíztűrő")}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const TranslationSide which : {TranslationSide::Original, TranslationSide::Translated}) {
            SubtitleRows side;
            const TranslationLoadResult r = LoadTranslationData(c.file, side, which);
            EXPECT_EQ(RowsOf(side), c.rows);
            EXPECT_EQ(r.problems, c.problems);
            EXPECT_FALSE(r.stoppedEarly);
        }
    }
}

// A side holding letters the code page lacks is written with substitutes
// only after the question, which names the side's rows; "no" keeps the old
// file as it was.
TEST(TranslationWrite, LettersTheCodePageLacksAreAskedAboutFirst)
{
    SubtitleRows side;
    LoadRow(side, QString(T1), QString(T2), QStringLiteral("árvíztűrő ☺ Привет"));
    LoadRow(side, "", "", QStringLiteral("rendben ő"));
    LoadRow(side, "", "", "");
    LoadRow(side, QString(T3), QString(T4), QStringLiteral("Ștefan ș"));
    const QByteArray old = "1\r\n00:00:01,000 --> 00:00:02,000\r\nr\xe9gi\r\n";
    const QByteArray substituted = "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xe1rv\xedzt\xfbr\xf5 \x1A "
                                   "\x1A\x1A\x1A\x1A\x1A\x1A\r\nrendben \xf5\r\n\r\n"
                                   "2\r\n00:00:03,000 --> 00:00:04,000\r\n\x1Atefan \x1A\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ford.srt"));
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        std::vector<UnencodableRows> asked;
        const WriteResult r =
            WriteTranslationFile(side.table, u"Time", path, nullptr, [&](const UnencodableRows& rows) {
                asked.push_back(rows);
                return yes;
            });
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].count, 2);
        EXPECT_EQ(asked[0].first, (QList<int>{1, 4}));
        EXPECT_EQ(r.ok, yes);
        EXPECT_EQ(r.refused, !yes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), yes ? substituted : old);
        file.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ford.srt"});
    }
    // The frame-based writer names the same rows; a side the code page holds
    // whole asks nothing.
    int questions = 0;
    const auto count = [&](const UnencodableRows&) { return ++questions > 0; };
    EXPECT_EQ(WriteTranslationFile(side.table, u"Frame", dir.filePath("f.sub"), nullptr, count).unencodable.first,
              (QList<int>{1, 4}));
    SubtitleRows clean;
    LoadRow(clean, QString(T1), QString(T2), QStringLiteral("Árvíztűrő „tükörfúrógép”"));
    EXPECT_TRUE(WriteTranslationFile(clean.table, u"Time", dir.filePath("c.srt"), nullptr, count).ok);
    EXPECT_EQ(questions, 1);
}

TEST(TranslationCheck, RowsByNotation)
{
    struct Case {
        const char* name;
        std::vector<Row> rows;
        QString notation;
        bool passes;
        QString line1;
    };
    const std::vector<Case> cases = {
        {"time-based with continuation and empty rows", {{T1, T2, "A"}, {"", "", "B"}, {}}, "Time", true, {}},
        {"a start without an end", {{T1, "", "A"}}, "Time", false, {}},
        {"an empty time-based side", {}, "Time", true, {}},
        {"a frame row without values", {{"1", "2", "A"}, {"", "", ""}}, "Frame", false, QStringLiteral("Üres mező!")},
        {"frame rows", {{"1", "2", "A"}, {"3", "4", ""}}, "Frame", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows side;
        for (const Row& row : c.rows)
            LoadRow(side, QString(row.start), QString(row.end), QString(row.text));
        const Refusal refusal = CheckTranslationSide(side.table, c.notation);
        EXPECT_EQ(!refusal.has_value(), c.passes);
        if (refusal && !c.line1.isEmpty()) {
            EXPECT_EQ(refusal->line1, c.line1);
        }
    }
}

TEST(TranslationSideRules, LinkedMovementAndChanges)
{
    EXPECT_EQ(LinkedRecNo(5, 10), 5);
    EXPECT_EQ(LinkedRecNo(120, 100), 0);
    EXPECT_EQ(LinkedRecNo(0, 100), 0);

    SubtitleRows side;
    LoadTranslationData("{1}{2}A\n{3}{4}B\n", side, TranslationSide::Original);
    EXPECT_FALSE(SideHasChanges(side.table));
    side.table.setValue(kSzoveg, QStringLiteral("x"));
    EXPECT_TRUE(SideHasChanges(side.table));
    MarkSideSaved(side.table);
    EXPECT_FALSE(SideHasChanges(side.table));
    EXPECT_EQ(side.table.valueAt(0, kSzoveg), QStringLiteral("x"));
}

// A side without a file asks about its changes only when a row of it holds
// something; one that was never loaded is checked and saved as time-based.
TEST(TranslationSideRules, ASideWithoutAFileIsAskedAboutOnlyWithSomethingInIt)
{
    const struct {
        const char* name;
        const char* start;
        const char* text;
        const char* file;
        bool asked;
    } cases[] = {
        {"an empty row, no file", "", "", "", false},
        {"a text, no file", "", "Szia", "", true},
        {"a start, no file", "00:00:01,000", "", "", true},
        {"an empty row of a file", "", "", "a.srt", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows side;
        side.table.create(SubtitleRowFields());
        EXPECT_FALSE(SideNeedsSaveQuestion(side.table, QString::fromLatin1(c.file)));
        side.table.appendRow({QString::fromUtf8(c.start), {}, QString::fromUtf8(c.text)});
        EXPECT_EQ(SideNeedsSaveQuestion(side.table, QString::fromLatin1(c.file)), c.asked);
    }
    EXPECT_EQ(SideNotation({}), QStringLiteral("Time"));
    EXPECT_EQ(SideNotation(QStringLiteral("Frame")), QStringLiteral("Frame"));

    // Its rows without values pass the time-based check and their texts are
    // written as lines.
    SubtitleRows side;
    side.table.create(SubtitleRowFields());
    StoreSideText(side, QStringLiteral("Szia"));
    EXPECT_FALSE(CheckTranslationSide(side.table, SideNotation({})));
    EXPECT_EQ(TranslationTimeText(side.table), QStringLiteral("Szia\r\n"));
}

TEST(TranslationSideRules, TypedCharacterOpensTheColumnsBox)
{
    struct Case {
        int column;
        const char* notation;
        QChar typed;
        bool opens;
    };
    const Case cases[] = {
        {0, "Time", u'1', true},  {0, "Time", u':', true},     {1, "Time", u',', true},  {0, "Time", u'a', false},
        {0, "Frame", u'7', true}, {1, "Frame", u':', false},   {0, "", u',', false},     {0, "Time", QChar(), false},
        {2, "Time", u'a', true},  {2, "Frame", QChar(), true}, {4, "Time", u'1', false}, {4, "", u'x', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpensColumnBox(c.column, QString::fromLatin1(c.notation), c.typed), c.opens)
            << c.column << " " << c.notation << " " << int(c.typed.unicode());
}

TEST(TranslationSideRules, ATagPairComesOffOncePerCommand)
{
    const TagPair italic = TagPairOf(FormatTag::Italic);
    EXPECT_EQ(RemoveFirstTagPair(QStringLiteral("<i>a</i> <i>b</i>"), italic), QStringLiteral("a <i>b</i>"));
    EXPECT_EQ(RemoveFirstTagPair(QStringLiteral("x</i><i>y"), italic), QStringLiteral("xy"));
    EXPECT_EQ(RemoveFirstTagPair(QStringLiteral("<i>open"), italic), QStringLiteral("open"));
    // A closing tag alone stays.
    EXPECT_EQ(RemoveFirstTagPair(QStringLiteral("lone</i>"), italic), std::nullopt);

    SubtitleRows side;
    LoadTranslationData("{1}{2}<u><b><i>A</i></b></u> <i>B</i>\n{3}{4}C</i>\n", side, TranslationSide::Original);
    EXPECT_FALSE(ToggleSideTag(side, FormatTag::Italic, true));
    EXPECT_EQ(side.table.valueAt(0, kSzoveg), QStringLiteral("<u><b>A</b></u> <i>B</i>"));
    RemoveSideTags(side);
    EXPECT_EQ(side.table.valueAt(0, kSzoveg), QStringLiteral("A B"));
    side.table.next();
    const int changes = side.table.changeCount();
    EXPECT_FALSE(ToggleSideTag(side, FormatTag::Italic, true));
    EXPECT_EQ(side.table.valueAt(1, kSzoveg), QStringLiteral("C</i>"));
    EXPECT_EQ(side.table.changeCount(), changes);
    EXPECT_TRUE(ToggleSideTag(side, FormatTag::Bold, false));
    EXPECT_EQ(side.table.valueAt(1, kSzoveg), QStringLiteral("<b>C</i></b>"));
}

TEST(TranslationSideRules, AnEmptySideGetsARowForATextCommand)
{
    SubtitleRows side;
    side.table.create(SubtitleRowFields());
    EXPECT_FALSE(ToggleSideTag(side, FormatTag::Underline, true)); // nothing to take off
    EXPECT_TRUE(side.table.isEmpty());
    EXPECT_TRUE(ToggleSideTag(side, FormatTag::Underline, false));
    ASSERT_EQ(side.table.recordCount(), 1);
    EXPECT_EQ(side.table.valueAt(0, kSzoveg), QStringLiteral("<u></u>"));
    StoreSideText(side, QStringLiteral("|"));
    EXPECT_EQ(side.table.recordCount(), 1);
    EXPECT_EQ(side.table.valueAt(0, kSzoveg), QStringLiteral("|"));
    EXPECT_EQ(side.table.state(), RowTable::State::Browse);
}

TEST(TranslationSideRules, RowBeforeTheCurrentGoesAboveThePreviousRow)
{
    struct Case {
        const char* name;
        int from; // record number; 0 for an empty side
        std::vector<QString> want;
        int current;
    };
    const QString n; // the inserted empty row
    const Case cases[] = {
        {"row 5 puts it between rows 3 and 4", 5, {"1", "2", "3", n, "4", "5"}, 4},
        {"row 2 puts it above the first row", 2, {n, "1", "2", "3", "4", "5"}, 1},
        {"the first row: above the first row", 1, {n, "1", "2", "3", "4", "5"}, 1},
        {"an empty side stays empty", 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows side;
        if (c.from == 0)
            side.table.create(SubtitleRowFields());
        else
            LoadTranslationData("{1}{2}1\n{3}{4}2\n{5}{6}3\n{7}{8}4\n{9}{10}5\n", side, TranslationSide::Original);
        if (c.from > 0)
            side.table.moveTo(c.from);
        InsertRowAbovePrevious(side);
        std::vector<QString> texts;
        for (const Row& row : RowsOf(side))
            texts.push_back(row.text);
        EXPECT_EQ(texts, c.want);
        EXPECT_EQ(side.table.recNo(), c.current);
        EXPECT_EQ(side.table.state(), RowTable::State::Browse);
    }
}

TEST(TranslationSideRules, TheSaveQuestionNamesTheSide)
{
    const Message original = SideChangedQuestion(TranslationSide::Original);
    const Message translated = SideChangedQuestion(TranslationSide::Translated);
    EXPECT_EQ(original, (Message{QStringLiteral("A felirat mentése!"), MessageKind::Question,
                                 QStringLiteral("Az eredeti felirat módosítva lett!"), QStringLiteral("Elmenti?")}));
    EXPECT_EQ(translated.line1, QStringLiteral("A fordított felirat módosítva lett!"));
    EXPECT_EQ(translated.line2, QStringLiteral("Elmenti?"));
}
