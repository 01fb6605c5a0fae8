// A line the program adds to the log, told to screen readers as it comes.
// The log does not have the focus when the program writes to it, and Orca
// 43 (Debian 12's screen reader) speaks inserted text only in the object
// that has the focus. What it speaks wherever the focus is, is a
// notification that is shown: its role and its name. So the log keeps a
// notification, named by the latest line announced, and shows it again for
// each line. Live-region attributes would not do: Qt 6.4's AT-SPI bridge
// answers every object's attributes with none, and Orca reads them in web
// content only.
#pragma once

#include <QAccessibleObject>
#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace window {

// Shows `line` to screen readers as the log's news: the log's notification
// (made on the first call) takes `line` as its name and is shown.
void AnnounceLine(QPlainTextEdit& log, const QString& line);

// The notification: a child object of the log, not a widget.
class LogAnnouncement : public QObject {
    Q_OBJECT

public:
    explicit LogAnnouncement(QPlainTextEdit* log);

    QPlainTextEdit* log() const;
    const QString& line() const { return line_; }
    void Announce(const QString& line);

private:
    QString line_;
};

// Its interface: a notification, shown, named by the line, whose parent is
// the log. The log does not list it among its children, so that a reader
// going through the window meets each line once, in the log.
class LogAnnouncementAccessible : public QAccessibleObject {
public:
    explicit LogAnnouncementAccessible(LogAnnouncement* announcement);

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text which) const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

private:
    LogAnnouncement* announcement() const;
};

}  // namespace window
