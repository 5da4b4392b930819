#include "shell/changelist.h"

namespace sarvo {

ChangeList::ChangeList(QObject* parent) : QAbstractListModel(parent) {}

void ChangeList::beginFill()
{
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
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(lines.size()) - 1);
    lines_.append(lines);
    endInsertRows();
}

void ChangeList::clear()
{
    Fill fill(*this);
    lines_.clear();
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
    QStringList lines{QString(), QStringLiteral("Melyik sorban volt: ") + QString::number(rowNo)};
    if (kind == u"kri")
        lines.append(QStringLiteral("Kritikus sor: ") + text);
    else if (kind == u"mib")
        lines.append(QStringLiteral("Miből: ") + text);
    else if (kind == u"tor")
        lines.append(QStringLiteral("Törölve: ") + text);
    list.append(lines);
}

void AddListEntry(QStringView kind, int rowNo, const QString& text)
{
    AddListEntry(ProgramChangeList(), kind, rowNo, text);
}

} // namespace sarvo
