/*
 * Test doubles for the core's reporting interfaces, plus small helpers for reader tests.
 * RecordingSinks implements the problem, progress, notation and message sinks in one object and
 * keeps every call in a vector, counter or flag, so a test can run the core and inspect what was
 * reported afterwards. Fixture builds paths under the reader fixtures directory, FileBytes and
 * WriteBytes read and write whole files, and Rows and Fill convert between a row table and
 * start/end/text triples so whole tables compare in one assertion. The QString PrintTo in Qt's
 * namespace lets gtest print QString values in failure messages.
 */
#pragma once

// Sinks that record what the core reports, for tests.

#include "subtitle/reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace sarvo::test {

struct RecordingSinks : ProblemSink, ProgressSink, NotationSink, MessageSink {
    std::vector<QStringList> problems;
    std::vector<Message> messages;
    std::vector<TimeMode> notations;
    std::vector<int> percents;
    int clears = 0;
    bool progressShown = false;

    void clearProblems() override
    {
        // clears counts every call while problems is emptied, so a test can tell an explicit clear
        // from a run that never reported anything.
        ++clears;
        problems.clear();
    }
    void addProblem(const QStringList& lines) override { problems.push_back(lines); }
    void showProgress() override { progressShown = true; }
    void setProgress(int percent) override { percents.push_back(percent); }
    void hideProgress() override { progressShown = false; }
    void setNotation(TimeMode mode) override { notations.push_back(mode); }
    void showMessage(const Message& message) override { messages.push_back(message); }

    // All four sink pointers refer to this one recorder, so every report from a read lands in the
    // same object.
    ReadSinks all() { return {this, this, this, this}; }
};

inline QString Fixture(const char* name)
{
    return QStringLiteral(SARVO_FIXTURES "/reader/") + QString::fromUtf8(name);
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, which looks the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

/// A row as start, end and text, for comparing tables in one line.
struct Row {
    QString start;
    QString end;
    QString text;
    friend bool operator==(const Row&, const Row&) = default;
};

inline void PrintTo(const Row& row, std::ostream* os)
{
    *os << '{' << row.start.toStdString() << ", " << row.end.toStdString() << ", " << row.text.toStdString() << '}';
}

inline std::vector<Row> Rows(const RowTable& table, int textField = kSzoveg)
{
    std::vector<Row> rows;
    // Walks by stored index up to totalRowCount, so rows hidden by a filter are included too.
    for (int i = 0; i < table.totalRowCount(); ++i)
        rows.push_back({table.valueAt(i, kKezdes), table.valueAt(i, kBefejezes), table.valueAt(i, textField)});
    return rows;
}

inline void Fill(SubtitleRows& rows, const std::vector<Row>& values)
{
    for (const Row& r : values)
        rows.table.appendRow({r.start, r.end, r.text});
}

} // namespace sarvo::test

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
