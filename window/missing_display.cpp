#include "window/missing_display.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace window {
namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// The folders where Qt looks for platform plugins.
QStringList PlatformPluginFolders() {
    QStringList folders;
    if (const std::string_view own = Environment("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.empty()) {
        folders << QString::fromLocal8Bit(own.data(), qsizetype(own.size()));
    }
    const QString plugin_path = qEnvironmentVariable("QT_PLUGIN_PATH");
    for (const QString& folder : plugin_path.split(u':', Qt::SkipEmptyParts)) {
        folders << folder + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

// Whether a plugin for `platform` is installed: one whose metadata lists it
// among its keys, read without loading the plugin. Plugins are named after
// their platform ("libqxcb.so"), so those are read first and usually alone.
bool Installed(const QStringList& folders, const QString& platform) {
    const QString named = QStringLiteral("libq") + platform;
    for (const bool first_pass : {true, false}) {
        for (const QString& folder : folders) {
            for (const QString& file : QDir(folder).entryList(QDir::Files)) {
                if (file.startsWith(named) != first_pass) continue;
                const QJsonArray keys = QPluginLoader(folder + u'/' + file)
                                            .metaData()
                                            .value(QStringLiteral("MetaData"))
                                            .toObject()
                                            .value(QStringLiteral("Keys"))
                                            .toArray();
                for (const auto& key : keys) {
                    if (key.toString().compare(platform, Qt::CaseInsensitive) == 0) return true;
                }
            }
        }
    }
    return false;
}

// The platform names Qt tries in order, options (":option=value") cut off.
QStringList PlatformsToTry() {
    QString list = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (list.isEmpty()) {
        const bool wayland =
            !Environment("WAYLAND_DISPLAY").empty() || Environment("XDG_SESSION_TYPE") == "wayland";
        list = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }
    QStringList names;
    for (const QString& entry : list.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).toLower();
        if (!name.isEmpty()) names << name;
    }
    return names;
}

// One line of the server's reason for refusing: line breaks and other
// controls become spaces, surrounding spaces go.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Connects as xcb_connect does; libxcb writes a refusing server's reason
// straight to standard error, so while connecting that goes to a memory
// file, and `reason` receives its text.
xcb_connection_t* ConnectKeepingReason(const std::string& display, int* screen,
                                       std::string* reason) {
    const int saved = dup(STDERR_FILENO);
    const int capture = memfd_create("xcb-reason", MFD_CLOEXEC);
    const bool capturing = saved >= 0 && capture >= 0 && dup2(capture, STDERR_FILENO) >= 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), screen);
    if (capturing) {
        dup2(saved, STDERR_FILENO);
        char buffer[512];
        const ssize_t n = pread(capture, buffer, sizeof buffer, 0);
        if (n > 0) *reason = OneLine(std::string(buffer, std::size_t(n)));
    }
    if (capture >= 0) close(capture);
    if (saved >= 0) close(saved);
    return connection;
}

// The line for standard error when the X display cannot be used, or an
// empty string when it can.
std::string X11Problem() {
    const std::string display(Environment("DISPLAY"));
    if (display.empty()) return "chisq-calc: cannot open display: DISPLAY is not set\n";
    int screen = 0;
    std::string reason;
    xcb_connection_t* connection = ConnectKeepingReason(display, &screen, &reason);
    // Given somewhere for the screen number, libxcb also checks that the
    // server has that screen.
    std::string problem;
    switch (xcb_connection_has_error(connection)) {
    case 0:
        break;
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        problem = display + ": the server has no screen " + std::to_string(screen);
        break;
    default:
        problem = reason.empty() ? display : display + ": " + reason;
    }
    xcb_disconnect(connection);
    return problem.empty() ? problem : "chisq-calc: cannot open display " + problem + "\n";
}

}  // namespace

std::string NoDisplayMessage() {
    const QStringList platforms = PlatformsToTry();
    const QStringList folders = PlatformPluginFolders();
    std::string x11_problem;
    for (const QString& platform : platforms) {
        if (!Installed(folders, platform)) continue;
        if (platform != u"xcb") return {};
        x11_problem = X11Problem();
        if (x11_problem.empty()) return {};
    }
    if (!x11_problem.empty()) return x11_problem;
    return "chisq-calc: cannot open display: no platform plugin for \"" +
           platforms.join(u';').toStdString() + "\"\n";
}

}  // namespace window
