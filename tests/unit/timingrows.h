#pragma once

// Tables of rows given as "start-end" texts, for the timing tools' tests.

#include "subtitle/subtitlerow.h"

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace sarvo::test {

/// A table of rows "start-end" (a text without '-' is a start alone), the
/// change log empty and the first row current.
inline void FillTimes(SubtitleRows& rows, const QStringList& times)
{
    rows.table.create(SubtitleRowFields());
    for (const QString& pair : times) {
        const qsizetype dash = pair.indexOf(u'-');
        rows.table.appendRow(
            {dash < 0 ? pair : pair.left(dash), dash < 0 ? QString() : pair.mid(dash + 1), QStringLiteral("szöveg")});
    }
    rows.table.mergeChangeLog();
    rows.table.first();
}

/// "start-end" of every stored row.
inline QStringList Times(const RowTable& table)
{
    QStringList out;
    for (int row = 0; row < table.totalRowCount(); ++row)
        out << table.valueAt(row, kKezdes) + u'-' + table.valueAt(row, kBefejezes);
    return out;
}

} // namespace sarvo::test
