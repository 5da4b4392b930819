#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace sarvo {

/// The picture and buttons of a message box: information, question, error.
enum class MessageKind { Info, Question, Error };

/// One message of the program's box: caption, kind and two lines.
struct Message {
    QString caption;
    MessageKind kind = MessageKind::Info;
    QString line1;
    QString line2;
    friend bool operator==(const Message&, const Message&) = default;
};

/// Where the core reports messages that the windows show in the program's box.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const Message& message) = 0;
};

/// A failed check: the message to show. nullopt means the value passed.
using Refusal = std::optional<Message>;

/// Shape and range check of one typed time text (hours below 24, minutes and
/// seconds below 60). A row's start and end take every hour to 99: their
/// boxes go through ValidateRowValue.
Refusal ValidateTimeText(QStringView text);
/// Shape check of a start and an end time text; no range check.
Refusal ValidateTimePair(QStringView start, QStringView end);
/// Check of one typed frame number: not empty, no leading zero.
Refusal ValidateFrameText(QStringView text);
/// Check of a typed start and end frame number.
Refusal ValidateFramePair(QStringView start, QStringView end);

/// The two value boxes of a row.
enum class ValueBox { Start, End };

/// Check of a value typed into a row's start or end box, for every value a
/// row holds: as a time text (`timeNotation`) any hour 00 to 99, minutes and
/// seconds below 60; as a frame number not empty and without a leading
/// zero. The refusal names the box as the frame pair's check does: "Hiba az
/// első értékben!" (start) or "Hiba a második értékben!" (end), with the
/// reason as its second line.
Refusal ValidateRowValue(bool timeNotation, ValueBox box, QStringView text);

inline constexpr char16_t kBackspace = 8;
/// The character that replaces a refused key: the edits do not insert it.
inline constexpr char16_t kRefusedKey = 27;

/// Key filters of the value edits: they return the key to pass on, or
/// kRefusedKey. Time edits take the time characters and Backspace.
QChar FilterTimeKey(QChar key);
/// As FilterTimeKey, and Backspace is refused right after a separator
/// (caret = characters before the caret: 3, 6 or 9).
QChar FilterTimeKeyAt(QChar key, int caret);
/// Frame edits take digits and Backspace.
QChar FilterDigitKey(QChar key);

} // namespace sarvo
