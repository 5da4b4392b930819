/*
 * A list model of text lines whose bulk changes are batched. Fill guards nest through a counter:
 * the first one opened begins a model reset and the last one closed ends it. Single appends and
 * removals outside a Fill are announced to views as row insertions or removals. AddListEntry
 * writes a change entry line by line into a given list or the program-wide one.
 */
#include "shell/changelist.h"

namespace sarvo {

ChangeList::ChangeList(QObject* parent) : QAbstractListModel(parent) {}

void ChangeList::beginFill()
{
    // Only the outermost Fill starts the reset; a nested one only raises the count, e.g. 0 to 1
    // begins the reset, 1 to 2 does nothing.
    if (fills_++ == 0)
        beginResetModel();
}

void ChangeList::endFill()
{
    if (--fills_ == 0)
        endResetModel();
}

ChangeList::Fill::Fill(ChangeList& list) : list_(list)
{
    list_.beginFill();
}

ChangeList::Fill::~Fill()
{
    list_.endFill();
}

void ChangeList::append(const QString& line)
{
    // Inside a Fill the closing reset covers this line, so no per-row signal is sent.
    if (fills_ > 0) {
        lines_.append(line);
        return;
    }
    const int row = size();
    beginInsertRows(QModelIndex(), row, row);
    lines_.append(line);
    endInsertRows();
}

void ChangeList::append(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    if (fills_ > 0) {
        lines_.append(lines);
        return;
    }
    const int first = size();
    // Appending three lines to a list of five announces rows 5 to 7.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(lines.size()) - 1);
    lines_.append(lines);
    endInsertRows();
}

void ChangeList::clear()
{
    // Clearing runs as its own Fill, so views get exactly one reset, or none extra when an outer
    // Fill is already open.
    Fill fill(*this);
    lines_.clear();
}

void ChangeList::removeLast()
{
    if (lines_.isEmpty())
        return;
    if (fills_ > 0) {
        lines_.removeLast();
        return;
    }
    const int row = size() - 1;
    beginRemoveRows(QModelIndex(), row, row);
    lines_.removeLast();
    endRemoveRows();
}

void ChangeList::setLines(QStringList lines)
{
    Fill fill(*this);
    lines_ = std::move(lines);
}

int ChangeList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : size();
}

QVariant ChangeList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= size())
        return {};
    if (role == Qt::DisplayRole)
        return lines_.at(index.row());
    return {};
}

ChangeList& ProgramChangeList()
{
    static ChangeList list;
    return list;
}

void AddListEntry(ChangeList& list, QStringView kind, int rowNo, const QString& text)
{
    // Lines are appended one by one: an entry is written for every change
    // of a pass over a whole table.
    static const QString prefix = QStringLiteral("Melyik sorban volt: ");
    QString row;
    row.reserve(prefix.size() + 11);
    row.append(prefix);
    char16_t digits[12];
    int n = 0;
    // The magnitude is taken in unsigned arithmetic so even the most negative int negates without
    // overflow; digits come out lowest first and are appended in reverse, e.g. -42 gives '2','4',
    // written as "-42".
    unsigned value = rowNo < 0 ? 0u - unsigned(rowNo) : unsigned(rowNo);
    do {
        digits[n++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (rowNo < 0)
        row.append(u'-');
    while (n > 0)
        row.append(QChar(digits[--n]));
    // The empty line separates this entry from the one before it.
    list.append(QString());
    list.append(row);
    if (kind == u"kri")
        list.append(QStringLiteral("Kritikus sor: ") + text);
    else if (kind == u"mib")
        list.append(QStringLiteral("Miből: ") + text);
    else if (kind == u"tor")
        list.append(QStringLiteral("Törölve: ") + text);
}

void AddListEntry(QStringView kind, int rowNo, const QString& text)
{
    AddListEntry(ProgramChangeList(), kind, rowNo, text);
}

} // namespace sarvo
