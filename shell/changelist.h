#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QStringView>

namespace sarvo {

/// The lines the list window shows: the reader's problems and the tools'
/// changes, one line per item. It is the model of the window's list view,
/// so a fill of any size costs one reset of the view, not one item per line.
///
/// Lines added while a Fill is open are announced to the views once, when
/// the last open Fill closes; a line added outside a Fill is announced alone.
class ChangeList final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ChangeList(QObject* parent = nullptr);

    int size() const { return static_cast<int>(lines_.size()); }
    bool isEmpty() const { return lines_.isEmpty(); }
    const QString& line(int index) const { return lines_.at(index); }
    const QStringList& lines() const { return lines_; }

    void append(const QString& line);
    void append(const QStringList& lines);
    void clear();
    /// Replaces every line with the given ones.
    void setLines(QStringList lines);

    /// One bulk change of the list: the views are told once, when it closes.
    class Fill {
    public:
        explicit Fill(ChangeList& list);
        ~Fill();
        Fill(const Fill&) = delete;
        Fill& operator=(const Fill&) = delete;

    private:
        ChangeList& list_;
    };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void beginFill();
    void endFill();

    QStringList lines_;
    int fills_ = 0;
};

/// The one list of the whole run, shared by the reader and every tool.
ChangeList& ProgramChangeList();

/// Starts a change entry: an empty line, "Melyik sorban volt: " and the row
/// number, then the kind's line: "kri" a critical row the user should look
/// at, "mib" the text before a change, "tor" a deleted row. Any other kind
/// writes only the first two lines.
void AddListEntry(ChangeList& list, QStringView kind, int rowNo, const QString& text);
/// The same on the program's list.
void AddListEntry(QStringView kind, int rowNo, const QString& text);

} // namespace sarvo
