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

// The search form of the characters below 256, with and without line
// breaks read as blanks; the two accented capitals above 255 are handled
// apart.
struct SearchTable {
    char16_t plain[256];
    char16_t noBreaks[256];
    SearchTable()
    {
        for (int c = 0; c < 256; ++c)
            plain[c] = noBreaks[c] = FoldAccent(LowerAtoZ(char16_t(c)));
        noBreaks[u'|'] = u' ';
    }
};

const SearchTable kTable;

inline char16_t SearchChar(char16_t c, bool ignoreBreaks)
{
    if (c < 256)
        return ignoreBreaks ? kTable.noBreaks[c] : kTable.plain[c];
    if (c == u'Ő' || c == u'Ű')
        return char16_t(c + 1);
    return c;
}

// Whether the text, compared in its search form, holds the already folded
// query. A plain loop: no copy of the text is made.
template <bool IgnoreBreaks>
bool Holds(QStringView text, QStringView folded)
{
    const qsizetype m = folded.size();
    const qsizetype last = text.size() - m;
    if (m == 0)
        return true;
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.data());
    const char16_t* query = reinterpret_cast<const char16_t*>(folded.data());
    const char16_t first = query[0];
    for (qsizetype i = 0; i <= last; ++i) {
        if (SearchChar(chars[i], IgnoreBreaks) != first)
            continue;
        qsizetype j = 1;
        while (j < m && SearchChar(chars[i + j], IgnoreBreaks) == query[j])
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
        const QString& text = table.valueAt(row, kSzoveg);
        if (ignoreBreaks ? Holds<true>(text, folded) : Holds<false>(text, folded))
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
