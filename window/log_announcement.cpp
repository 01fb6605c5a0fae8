/*
 * Tells screen readers of a new log line through one notification object per log. AnnounceLine
 * finds or makes that object, which stores the line and sends two events; a reader that then asks
 * for the name gets the stored line through the accessible interface.
 */
#include "window/log_announcement.h"

#include <QAccessible>
#include <QPlainTextEdit>

namespace window {

void AnnounceLine(QPlainTextEdit& log, const QString& line) {
    auto* announcement = log.findChild<LogAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
    // The log becomes the parent: it deletes the notification, and the next call finds it there.
    if (announcement == nullptr) announcement = new LogAnnouncement(&log);
    announcement->Announce(line);
}

LogAnnouncement::LogAnnouncement(QPlainTextEdit* log) : QObject(log) {}

// The cast holds because the constructor takes only a log as parent.
QPlainTextEdit* LogAnnouncement::log() const { return static_cast<QPlainTextEdit*>(parent()); }

void LogAnnouncement::Announce(const QString& line) {
    // Stored before the events, since a reader may ask for the name while handling them.
    line_ = line;
    // A reader that keeps names drops the old one on this event; the second
    // is the one Orca speaks the notification on.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

LogAnnouncementAccessible::LogAnnouncementAccessible(LogAnnouncement* announcement)
    : QAccessibleObject(announcement) {}

LogAnnouncement* LogAnnouncementAccessible::announcement() const {
    return static_cast<LogAnnouncement*>(object());
}

QString LogAnnouncementAccessible::text(QAccessible::Text which) const {
    return which == QAccessible::Name ? announcement()->line() : QString();
}

QAccessibleInterface* LogAnnouncementAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(announcement()->log());
}

}  // namespace window
