/*
 * Recognises the messages that announce changed settings and has the runtime re-read its locale
 * settings.
 */
#include "windows/window/settings_change.h"

#include "windows/runtime/locale_settings.h"

namespace window {

bool AnnouncesSettingsChange(UINT message) {
    static const UINT taskbar_created = RegisterWindowMessageW(L"TaskbarCreated");
    // A failed registration yields 0, which would otherwise match WM_NULL.
    return message == WM_WININICHANGE || (taskbar_created != 0 && message == taskbar_created);
}

void FollowSettingsChange() { rt::ReReadLocaleSettings(); }

}  // namespace window
