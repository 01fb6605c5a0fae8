// The bridge as the page's script sees it (embind): plain objects of
// strings and numbers, the iteration limit's bytes as a Uint8Array.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "web/page_bridge.h"
#include "web/page_tails.h"

namespace {

using emscripten::val;

// Builds the layout as nested plain objects. Controls are pushed one by one, so the script's array
// keeps the order of design.controls.
val DesignObject() {
    const web::PageDesign design = web::Design();
    val controls = val::array();
    for (const web::ControlPlace& place : design.controls) {
        val control = val::object();
        control.set("name", place.name);
        control.set("caption", place.caption);
        control.set("left", place.left);
        control.set("top", place.top);
        control.set("width", place.width);
        control.set("height", place.height);
        controls.call<void>("push", control);
    }
    val object = val::object();
    object.set("caption", design.caption);
    object.set("controls", controls);
    return object;
}

// These strings are what the script compares against, so changing one here means changing the
// script too. A value outside the three cases is reported as "error".
const char* KindName(web::CalcAnswer::Kind kind) {
    switch (kind) {
    case web::CalcAnswer::Kind::kAppended:
        return "appended";
    case web::CalcAnswer::Kind::kError:
        return "error";
    case web::CalcAnswer::Kind::kStopped:
        return "stopped";
    }
    return "error";
}

// Runs one calculation and hands over its whole answer. Each property is set whatever the kind, so
// the script must look at "kind" to tell the outcomes apart.
val CalcObject(const std::u16string& chi_text, const std::u16string& df_text,
               const std::u16string& log_text) {
    const web::CalcAnswer answer = web::Calc(chi_text, df_text, log_text);
    val object = val::object();
    object.set("kind", val(KindName(answer.kind)));
    object.set("appended", answer.appended);
    object.set("line", answer.line);
    object.set("message", answer.message);
    object.set("wholeMessage", answer.whole);
    // A copy: the view into the module's memory would not outlive `answer`.
    const val bytes(emscripten::typed_memory_view(
        answer.console_bytes.size(),
        reinterpret_cast<const unsigned char*>(answer.console_bytes.data())));
    // Called without arguments, slice copies the whole array into memory that JavaScript owns. The
    // cast to unsigned char above makes it a Uint8Array, so a byte 0xE3 reads as 227 and not as
    // -29.
    object.set("consoleBytes", bytes.call<val>("slice"));
    return object;
}

// Differs from KindName in its fallback: a value outside the three cases becomes "hidden", not
// "error".
const char* TailsKindName(web::PageTails::Kind kind) {
    switch (kind) {
    case web::PageTails::Kind::kValues:
        return "values";
    case web::PageTails::Kind::kError:
        return "error";
    case web::PageTails::Kind::kHidden:
        return "hidden";
    }
    return "hidden";
}

val TailValueObject(const web::TailValue& value) {
    val object = val::object();
    object.set("shown", value.shown);
    object.set("whole", value.whole);
    return object;
}

val TailsObject(const std::u16string& chi_text, const std::u16string& df_text) {
    const web::PageTails tails = web::Tails(chi_text, df_text);
    val object = val::object();
    object.set("kind", val(TailsKindName(tails.kind)));
    object.set("pValue", TailValueObject(tails.p_value));
    object.set("critical", val::array());
    // Pointers avoid copying the two members. The order is fixed, critical_05 at index 0 and
    // critical_01 at index 1, and each entry carries its own alpha as well.
    for (const web::CriticalValue* critical : {&tails.critical_05, &tails.critical_01}) {
        val entry = TailValueObject(critical->x);
        entry.set("alpha", critical->alpha);
        // Looking the property up yields the same JavaScript array that was set above, not a copy,
        // so the push is seen through the object.
        object["critical"].call<void>("push", entry);
    }
    object.set("message", tails.message);
    return object;
}

// This and the next three only forward. They use std::u16string because embind converts it to and
// from a JavaScript string by itself, which it does not do for a string view.
std::u16string InitialLog() { return web::InitialLog(); }
void UseDecimalSeparator(const std::u16string& separator) { web::UseDecimalSeparator(separator); }
std::u16string DialogTitle(const std::u16string& file_name) { return web::DialogTitle(file_name); }
std::u16string DialogCopyText(const std::u16string& title, const std::u16string& whole_message,
                              const std::u16string& button) {
    return web::DialogCopyText(title, whole_message, button);
}

}  // namespace

// Registration runs among the module's static initializers, so the script can call these only once
// the module has started. The quoted names are the script's interface; the C++ names can change
// freely.
EMSCRIPTEN_BINDINGS(chisq_page) {
    emscripten::function("design", &DesignObject);
    emscripten::function("initialLog", &InitialLog);
    emscripten::function("useDecimalSeparator", &UseDecimalSeparator);
    emscripten::function("dialogTitle", &DialogTitle);
    emscripten::function("dialogCopyText", &DialogCopyText);
    emscripten::function("calc", &CalcObject);
    emscripten::function("tails", &TailsObject);
}
