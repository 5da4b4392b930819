#include "editor/quicksearch.h"

#include "subtitle/subtitlerow.h"

namespace sarvo {

namespace {

// One accented capital folded; other characters unchanged.
char16_t FoldAccent(char16_t c)
{
    switch (c) {
    case u'Á': return u'á';
    case u'É': return u'é';
    case u'Í': return u'í';
    case u'Ó': return u'ó';
    case u'Ö': return u'ö';
    case u'Ő': return u'ő';
    case u'Ú': return u'ú';
    case u'Ü': return u'ü';
    case u'Ű': return u'ű';
    default: return c;
    }
}

char16_t LowerAtoZ(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

char16_t SearchChar(char16_t c, bool ignoreBreaks)
{
    if (ignoreBreaks && c == u'|')
        return u' ';
    return FoldAccent(LowerAtoZ(c));
}

// Whether the text, compared in its search form, holds the already folded
// query. A plain loop: no copy of the text is made.
bool Holds(QStringView text, QStringView folded, bool ignoreBreaks)
{
    const qsizetype n = text.size();
    const qsizetype m = folded.size();
    if (m == 0 || m > n)
        return m == 0;
    const char16_t first = folded[0].unicode();
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (SearchChar(text[i].unicode(), ignoreBreaks) != first)
            continue;
        qsizetype j = 1;
        while (j < m && SearchChar(text[i + j].unicode(), ignoreBreaks) == folded[j].unicode())
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

} // namespace

QString FoldAccentedCase(QString text)
{
    for (QChar& c : text)
        c = QChar(FoldAccent(c.unicode()));
    return text;
}

QString SearchForm(QStringView text, bool ignoreBreaks)
{
    QString form(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        form[i] = QChar(SearchChar(text[i].unicode(), ignoreBreaks));
    return form;
}

QStringList QuickSearchRefusal(QStringView query, bool ignoreBreaks, const QString& caption)
{
    if (!ignoreBreaks || !query.contains(u'|'))
        return {};
    return {QStringLiteral("Ha be van kapcsolva a \"") + caption + QStringLiteral("\" gomb"),
            QStringLiteral("akkor nem használhatja ezt a jelet: \"|\"")};
}

int FindNextRow(const RowTable& table, QStringView query, bool ignoreBreaks)
{
    if (query.isEmpty() || !table.isActive())
        return -1;
    const QString folded = SearchForm(query, false);
    const int count = table.recordCount();
    for (int recNo = table.recNo() + 1; recNo <= count; ++recNo) {
        const int row = table.rowOfRecNo(recNo);
        if (Holds(table.valueAt(row, kSzoveg), folded, ignoreBreaks))
            return row;
    }
    return -1;
}

int HitSelectionStart(QStringView text, QStringView query)
{
    if (query.isEmpty())
        return -1;
    QString lowerText(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        lowerText[i] = QChar(LowerAtoZ(text[i].unicode()));
    QString lowerQuery(query.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < query.size(); ++i)
        lowerQuery[i] = QChar(LowerAtoZ(query[i].unicode()));
    return int(lowerText.indexOf(lowerQuery));
}

} // namespace sarvo
