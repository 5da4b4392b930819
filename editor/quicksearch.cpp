#include "editor/quicksearch.h"

#include "subtitle/subtitlerow.h"

namespace sarvo {

namespace {

// One accented capital folded; other characters unchanged.
char16_t FoldAccent(char16_t c)
{
    switch (c) {
    case u'Á':
        return u'á';
    case u'É':
        return u'é';
    case u'Í':
        return u'í';
    case u'Ó':
        return u'ó';
    case u'Ö':
        return u'ö';
    case u'Ő':
        return u'ő';
    case u'Ú':
        return u'ú';
    case u'Ü':
        return u'ü';
    case u'Ű':
        return u'ű';
    default:
        return c;
    }
}

char16_t LowerAtoZ(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// The search form of every UTF-16 unit, with the accented capitals folded or
// not, and with or without line breaks read as blanks: one load per
// character in the search loop.
struct SearchTable {
    char16_t plain[65536];
    char16_t noBreaks[65536];
    char16_t atoZ[65536];
    char16_t atoZNoBreaks[65536];
    SearchTable()
    {
        for (int c = 0; c < 65536; ++c) {
            atoZ[c] = atoZNoBreaks[c] = LowerAtoZ(char16_t(c));
            plain[c] = noBreaks[c] = FoldAccent(atoZ[c]);
        }
        noBreaks[u'|'] = atoZNoBreaks[u'|'] = u' ';
    }

    const char16_t* Form(CaseFolding folding, bool ignoreBreaks) const
    {
        if (folding == CaseFolding::AtoZOnly)
            return ignoreBreaks ? atoZNoBreaks : atoZ;
        return ignoreBreaks ? noBreaks : plain;
    }
};

const SearchTable& Table()
{
    static const SearchTable table;
    return table;
}

// Whether the text, compared in its search form, holds the already folded
// query. A plain loop: no copy of the text is made.
bool Holds(QStringView text, QStringView folded, const char16_t* form)
{
    const qsizetype m = folded.size();
    const qsizetype last = text.size() - m;
    if (m == 0)
        return true;
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.data());
    const char16_t* query = reinterpret_cast<const char16_t*>(folded.data());
    const char16_t first = query[0];
    for (qsizetype i = 0; i <= last; ++i) {
        if (form[chars[i]] != first)
            continue;
        qsizetype j = 1;
        while (j < m && form[chars[i + j]] == query[j])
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
    const char16_t* chars = Table().Form(CaseFolding::WithAccents, ignoreBreaks);
    QString form(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        form[i] = QChar(chars[text[i].unicode()]);
    return form;
}

QStringList QuickSearchRefusal(QStringView query, bool ignoreBreaks, const QString& caption)
{
    if (!ignoreBreaks || !query.contains(u'|'))
        return {};
    return {QStringLiteral("Ha be van kapcsolva a \"") + caption + QStringLiteral("\" gomb"),
            QStringLiteral("akkor nem használhatja ezt a jelet: \"|\"")};
}

int FindNextRow(const RowTable& table, QStringView query, bool ignoreBreaks, CaseFolding folding)
{
    if (query.isEmpty() || !table.isActive())
        return -1;
    // The query keeps its "|": a bar in it matches only a bar in the text.
    const char16_t* queryForm = Table().Form(folding, false);
    QString folded(query.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < query.size(); ++i)
        folded[i] = QChar(queryForm[query[i].unicode()]);
    const char16_t* form = Table().Form(folding, ignoreBreaks);
    // Every row after the current one, also a row the grid's filter hides.
    const int count = table.totalRowCount();
    for (int row = table.currentRow() + 1; row < count; ++row) {
        if (Holds(table.valueAt(row, kSzoveg), folded, form))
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
