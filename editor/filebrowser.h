#pragma once

// The drive box, directory list, file list and filter box that the
// open-file window and the save-as dialog (and later the AVI window) share.

#include "platform/drives.h"

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <vector>

namespace sarvo {

/// Names of the plain, not hidden files of directory that match mask (masks
/// such as "*.srt;*.sub", case-insensitive), sorted by name.
QStringList ListMatchingFiles(const QString& directory, const QString& mask);

/// The drive box: the offered drives by name; shows the drive of the
/// directory list's directory.
class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    /// Lists the drives again, keeping the shown one when it is still there.
    void Reload();
    /// Shows the drive that holds directory.
    void ShowDriveOf(const QString& directory);
    /// Root of the shown drive; empty with no drive.
    QString Root() const;

signals:
    /// The user chose a drive.
    void driveChosen(const QString& root);

private:
    std::vector<Drive> drives_;
};

/// The directory list: the path from the root to the current directory, one
/// indented line each, then the current directory's subdirectories (hidden
/// ones left out). A double click or Enter opens the directory of a line; a
/// single click only selects it.
class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    /// Goes to directory (or its nearest existing parent) and reads it.
    void SetDirectory(const QString& directory);
    /// The current directory: absolute, without a trailing "/" except "/".
    QString Directory() const;
    /// The directory a line stands for.
    static QString PathOf(const QListWidgetItem* item);
    /// The line of a directory; null when the list does not show it.
    QListWidgetItem* ItemFor(const QString& path) const;

signals:
    /// The current directory was set, by the program or the user.
    void directoryChanged(const QString& directory);
    /// The user opened a directory of the list (double click or Enter).
    void directoryOpened(const QString& directory);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenItem(QListWidgetItem* item);
    QString directory_;
};

/// The file list: the files of a directory that match its mask.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    void SetDirectory(const QString& directory);
    QString Directory() const { return directory_; }
    /// Mask such as "*.srt;*.sub".
    void SetMask(const QString& mask);
    QString Mask() const { return mask_; }
    /// Reads the directory again.
    void Reload();
    /// Full path of a listed file name.
    QString PathOf(const QString& fileName) const;
    /// The line of a file name; null when it is not listed.
    QListWidgetItem* ItemFor(const QString& fileName) const;

signals:
    /// A file was picked by a click or by moving in the list with the keys.
    void fileClicked(const QString& path);
    /// A file was double-clicked.
    void fileActivated(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString directory_;
    QString mask_;
};

/// The filter box: entries "description|mask" (several joined by "|");
/// shows the descriptions and hands the chosen entry's mask on.
class FilterComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit FilterComboBox(QWidget* parent = nullptr);

    /// Replaces the entries, e.g. "Feliratok (*.srt)|*.srt"; the first is chosen.
    void SetFilter(const QString& filter);
    QString Filter() const { return filter_; }
    /// Mask of the chosen entry; empty with no entry.
    QString Mask() const;

signals:
    void maskChanged(const QString& mask);

private:
    QString filter_;
};

/// Joins the four: the drive box opens the drive's root in the directory
/// list, the directory list sets the drive shown and the file list's
/// directory, the filter box sets the file list's mask.
void LinkBrowser(DriveComboBox* drives, DirectoryListBox* directories, FileListBox* files, FilterComboBox* filter);

/// directory when it exists, otherwise the home directory.
QString ExistingDirectoryOr(const QString& directory);

} // namespace sarvo
