#pragma once

// Runs a clean-up rule on one text outside any table and reports what it
// left: the text, the change-list lines and the count.

#include "shell/changelist.h"
#include "tools/logged.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <ostream>

/// Shows texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace sarvo::test {

struct RuleOutcome {
    QString text;
    QStringList lines;
    int count = 0;
    bool deleted = false;
};

/// A row that only remembers what the rule stored and whether it deleted it.
class FakeRow final : public VisitedRow {
public:
    QStringList stored;
    bool deleted = false;
    QString startValue = QStringLiteral("00:00:01,000");
    QString endValue = QStringLiteral("00:00:02,000");

    void storeText(const QString& text) override { stored << text; }
    void deleteRow() override { deleted = true; }
    QString start() const override { return startValue; }
    QString end() const override { return endValue; }
};

inline RuleOutcome ApplyRule(const std::function<void(QString&, CleanupRun&)>& rule, const QString& text, int recNo = 7)
{
    ChangeList list;
    CleanupRun run(list);
    FakeRow row;
    run.row = &row;
    run.recNo = recNo;
    QString s = text;
    rule(s, run);
    return {s, list.lines(), run.count, row.deleted};
}

struct RuleCase {
    const char* in;
    const char* out;
    int count;
};

/// Checks a table of input -> output cases of one rule.
inline void CheckCases(const std::function<void(QString&, CleanupRun&)>& rule, std::initializer_list<RuleCase> cases)
{
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.in);
        const RuleOutcome outcome = ApplyRule(rule, QString::fromUtf8(c.in));
        EXPECT_EQ(outcome.text.toStdString(), std::string(c.out));
        EXPECT_EQ(outcome.count, c.count);
    }
}

} // namespace sarvo::test
