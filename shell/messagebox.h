#pragma once

#include "subtitle/validation.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace sarvo {

/// The program's one message box: a caption, a sign by the message's kind,
/// one or two white lines and either "OK" or the question buttons "Igen" and
/// "Nem". A question's answer goes back through App().QuestionPurpose.
class TKiszoveg : public QDialog {
    Q_OBJECT
public:
    explicit TKiszoveg(QWidget* parent = nullptr);

    /// Sets the caption, lines, buttons, sign and geometry of one message
    /// without showing the box.
    void Fill(const QString& caption, MessageKind kind, const QString& line1, const QString& line2, bool showOk,
              bool showYes, bool showNo);

    /// "OK": closes the box; the question's purpose is not touched.
    void BokClick();
    /// "Igen": clears SuppressBox, turns the purpose into its "yes" answer
    /// ("felulir" also closes the save-as dialog) and closes the box.
    void BigenClick();
    /// "Nem": clears SuppressBox, turns the purpose into its "no" answer and
    /// closes the box.
    void BmegseClick();

    QLabel* szoveg;      ///< first line
    QLabel* szoveg2;     ///< second line
    QLabel* InfoI;       ///< sign of "info" messages
    QLabel* KerdesI;     ///< sign of questions
    QLabel* HibaI;       ///< sign of errors
    QPushButton* Bok;    ///< "OK", the default button
    QPushButton* Bigen;  ///< "Igen"
    QPushButton* Bmegse; ///< "Nem", answers Esc

    /// Closing the box without a button: a question is cancelled, see
    /// kClosedUnanswered.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool question_ = false;
};

/// The answer left in App().QuestionPurpose when the close question
/// ("mentes2") is closed without "Igen" or "Nem": its caller stays open with
/// the changes. Other questions closed so answer "nem".
inline constexpr char kClosedUnanswered[] = "megse";

/// The box of the whole run; the start-up creates it, and ShowMessageBox
/// creates it when it is still missing.
extern TKiszoveg* Kiszoveg;

/// How the save-as dialog closes itself: the dialog sets it, and "Igen" to
/// its overwrite question (purpose "felulir") runs it. Empty until then.
extern std::function<void()> SaveAsCloser;

/// Fills the box and shows it modally; returns when it has closed. While
/// App().SuppressBox is set the box is only filled, not shown. For a
/// question the caller sets App().QuestionPurpose first and reads the answer
/// there afterwards ("igen", "nem", or "mentes3" for "mentes2").
void ShowMessageBox(const QString& caption, MessageKind kind, const QString& line1, const QString& line2, bool showOk,
                    bool showYes, bool showNo);

/// Whether the program's 1024x768 layout fits on the screen (at least 1024
/// wide and 768 high); when it does not, the box tells the user so.
bool ScreenTakes1024Layout();

/// Shows a message of the core with the "OK" button alone.
void ShowMessage(const Message& message);

/// The title of the plain messages in the standard box.
inline constexpr char kPlainCaption[] = "Információ";

/// A plain message in the window system's standard box, in Hungarian: the
/// given title (never the program file's name) and an "OK" button.
void PlainMessage(QWidget* parent, const QString& text, const QString& caption = QString::fromUtf8(kPlainCaption));

/// A question in the standard box with the Hungarian buttons "Igen" and
/// "Nem" ("Nem" is the default and answers Esc and the title bar's close).
/// True on "Igen".
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text);

/// A question in the standard box with the buttons "OK" (the default) and
/// "Mégse" (answers Esc and the title bar's close). True on "OK".
bool AskOkCancel(QWidget* parent, const QString& caption, const QString& text);

/// Hands the core's messages to the program's box.
class BoxMessages : public MessageSink {
public:
    void showMessage(const Message& message) override;
};

} // namespace sarvo
