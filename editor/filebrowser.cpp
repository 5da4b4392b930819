/*
 * Builds a file picker from four linked widgets: a drive box, a directory list, a file list and a
 * filter box. The directory list shows the chain from the root down to the current directory,
 * followed by that directory's subdirectories. The file list shows the files of one directory that
 * match a semicolon-separated mask. The filter box fills itself from a "name|mask|name|mask"
 * string. LinkBrowser connects the four so that the directory list's directoryChanged signal
 * updates the drive box and the file list.
 */
#include "editor/filebrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace sarvo {
namespace {

// kPathRole holds a directory line's full path and kLevelRole its depth. Each level moves the line
// kIndent pixels right, so depth 3 is drawn 30 pixels in.
constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndent = 10;

// Draws each line of the directory list moved right by its depth.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the left edge moves, so the icon and the text both start at the indent.
        QStyleOptionViewItem moved(option);
        moved.rect.setLeft(moved.rect.left() + Indent(index));
        QStyledItemDelegate::paint(painter, moved, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Widens the hint by the same indent so that a deep line is not clipped.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(index), 0);
    }

private:
    static int Indent(const QModelIndex& index) { return index.data(kLevelRole).toInt() * kIndent; }
};

QString CleanDirectory(const QString& directory)
{
    // A relative path is resolved against the working directory before "." and ".." parts are
    // removed.
    return QDir::cleanPath(QDir(directory).absolutePath());
}

QString NearestExisting(const QString& directory)
{
    // An empty directory starts from home. A missing one climbs parent by parent, so
    // "/home/a/gone/deeper" becomes "/home/a" when that exists. "/" is the last resort.
    QString path = CleanDirectory(directory.isEmpty() ? QDir::homePath() : directory);
    while (!QFileInfo(path).isDir() && path != QStringLiteral("/"))
        path = QFileInfo(path).path();
    return QFileInfo(path).isDir() ? path : QStringLiteral("/");
}

} // namespace

QStringList ListMatchingFiles(const QString& directory, const QString& mask)
{
    // "*.srt; *.sub;" gives {"*.srt", "*.sub"}. Blank parts are dropped, and a mask with no parts
    // left lists every file.
    QStringList patterns;
    for (const QString& part : mask.split(u';', Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            patterns << part.trimmed();
    if (patterns.isEmpty())
        patterns << QStringLiteral("*");
    QDir dir(directory);
    return dir.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString ExistingDirectoryOr(const QString& directory)
{
    // Unlike NearestExisting, this does not climb to a parent: any directory that is missing falls
    // back to home.
    if (!directory.isEmpty() && QFileInfo(directory).isDir())
        return CleanDirectory(directory);
    return CleanDirectory(QDir::homePath());
}

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent)
{
    Reload();
    // The index is checked against drives_ before the chosen drive's root is emitted.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(drives_.size()))
            emit driveChosen(drives_[static_cast<size_t>(index)].root);
    });
}

void DriveComboBox::Reload()
{
    // The root shown before the reload is kept when it is still listed; otherwise the first entry
    // becomes current.
    const QString shown = Root();
    drives_ = ListDrives();
    clear();
    for (const Drive& drive : drives_)
        addItem(drive.name, drive.root);
    const int index = findData(shown);
    setCurrentIndex(index >= 0 ? index : 0);
}

void DriveComboBox::ShowDriveOf(const QString& directory)
{
    setCurrentIndex(DriveIndexFor(drives_, directory));
}

QString DriveComboBox::Root() const
{
    return currentData().toString();
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryListBox::OpenItem);
}

void DirectoryListBox::SetDirectory(const QString& directory)
{
    directory_ = NearestExisting(directory);
    clear();

    QStringList chain;
    // Each parent is prepended, so the root comes first. The loop stops at "/" or at a path whose
    // parent is itself. "/home/a" gives "/", "/home", "/home/a" at levels 0, 1 and 2, and its
    // subdirectories then go at level 3.
    for (QString path = directory_;; path = QFileInfo(path).path()) {
        chain.prepend(path);
        if (path == QStringLiteral("/") || QFileInfo(path).path() == path)
            break;
    }
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int level = 0;
    for (const QString& path : chain) {
        const QString name = path == QStringLiteral("/") ? path : QFileInfo(path).fileName();
        auto* item = new QListWidgetItem(open, name, this);
        item->setData(kPathRole, path);
        item->setData(kLevelRole, level++);
    }
    // Taken before the subdirectories are added, this is the last chain line, i.e. the directory
    // itself.
    QListWidgetItem* current = item(count() - 1);
    const QDir dir(directory_);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(closed, name, this);
        item->setData(kPathRole, dir.filePath(name));
        item->setData(kLevelRole, level);
    }
    setCurrentItem(current);
    // Emitted on every call, even when the directory has not changed, so the drive box and the
    // file list always follow.
    emit directoryChanged(directory_);
}

QString DirectoryListBox::Directory() const
{
    return directory_;
}

QString DirectoryListBox::PathOf(const QListWidgetItem* item)
{
    return item != nullptr ? item->data(kPathRole).toString() : QString();
}

QListWidgetItem* DirectoryListBox::ItemFor(const QString& path) const
{
    for (int row = 0; row < count(); ++row)
        if (PathOf(item(row)) == path)
            return item(row);
    return nullptr;
}

void DirectoryListBox::OpenItem(QListWidgetItem* item)
{
    if (item == nullptr)
        return;
    // A chain line climbs up and a subdirectory line goes down. directoryOpened comes after
    // directoryChanged has already updated the linked widgets.
    SetDirectory(PathOf(item));
    emit directoryOpened(directory_);
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter open the current line instead of reaching the list's own handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenItem(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), mask_(QStringLiteral("*"))
{
    // Both signals carry the full path, joined with the directory the list shows.
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit fileClicked(PathOf(item->text())); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit fileActivated(PathOf(item->text())); });
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    const QListWidgetItem* before = currentItem();
    QListWidget::keyPressEvent(event);
    // Only a key that moved the current line emits, so arrow keys select a file as a click does.
    if (currentItem() != nullptr && currentItem() != before)
        emit fileClicked(PathOf(currentItem()->text()));
}

void FileListBox::SetDirectory(const QString& directory)
{
    directory_ = directory;
    Reload();
}

void FileListBox::SetMask(const QString& mask)
{
    mask_ = mask;
    Reload();
}

void FileListBox::Reload()
{
    clear();
    if (!directory_.isEmpty())
        addItems(ListMatchingFiles(directory_, mask_));
    // No line is current after a reload, so nothing appears chosen.
    setCurrentRow(-1);
}

QString FileListBox::PathOf(const QString& fileName) const
{
    return QDir(directory_).filePath(fileName);
}

QListWidgetItem* FileListBox::ItemFor(const QString& fileName) const
{
    const QList<QListWidgetItem*> found = findItems(fileName, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

FilterComboBox::FilterComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] { emit maskChanged(Mask()); });
}

void FilterComboBox::SetFilter(const QString& filter)
{
    filter_ = filter;
    // Parts are taken in pairs of shown name and mask, and a trailing odd part is ignored.
    // "Felirat|*.srt;*.sub|Minden|*" gives two entries.
    const QStringList parts = filter.split(u'|');
    {
        // Keeps the combo box's own signals quiet while it is refilled, so the single maskChanged
        // below is the only one sent.
        const QSignalBlocker quiet(this);
        clear();
        for (int i = 0; i + 1 < parts.size(); i += 2)
            addItem(parts[i], parts[i + 1]);
        setCurrentIndex(count() > 0 ? 0 : -1);
    }
    emit maskChanged(Mask());
}

QString FilterComboBox::Mask() const
{
    return currentData().toString();
}

void LinkBrowser(DriveComboBox* drives, DirectoryListBox* directories, FileListBox* files, FilterComboBox* filter)
{
    // Choosing a drive sets the directory. Each directory change then shows its drive and lists
    // its files, and a new filter reloads the files.
    QObject::connect(drives, &DriveComboBox::driveChosen, directories, &DirectoryListBox::SetDirectory);
    QObject::connect(directories, &DirectoryListBox::directoryChanged, drives, &DriveComboBox::ShowDriveOf);
    QObject::connect(directories, &DirectoryListBox::directoryChanged, files, &FileListBox::SetDirectory);
    QObject::connect(filter, &FilterComboBox::maskChanged, files, &FileListBox::SetMask);
}

} // namespace sarvo
