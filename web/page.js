// The page's script: it carries texts between the controls and the
// WebAssembly module (web/page_bindings.cpp), which decides everything. Runs
// after the module's own code (emcc --post-js).
(function () {
  "use strict";

  var form = document.getElementById("Form1");
  var edit1 = document.getElementById("Edit1");
  var edit2 = document.getElementById("Edit2");
  var memo1 = document.getElementById("Memo1");
  var calcButton = document.getElementById("CalcButton");
  var announcer = document.getElementById("LogAnnouncer");
  var errorBox = document.getElementById("ErrorBox");
  var errorBoxTitle = document.getElementById("ErrorBoxTitle");
  var errorBoxMessage = document.getElementById("ErrorBoxMessage");
  var errorBoxOK = document.getElementById("ErrorBoxOK");
  var tailsBlock = document.getElementById("Tails");
  var tailsValues = document.getElementById("TailsValues");
  var tailsMessage = document.getElementById("TailsMessage");
  var tailsWhole = document.getElementById("TailsWhole");

  function placeControls() {
    var design = Module.design();
    document.title = design.caption;
    var right = 0;
    var bottom = 0;
    design.controls.forEach(function (control) {
      var element = document.getElementById(control.name);
      if (!element) return;  // "Close": a browser closes its own tabs
      element.style.left = control.left + "em";
      element.style.top = control.top + "em";
      // Labels size themselves to their captions, as the window's do.
      if (element.tagName !== "LABEL") {
        element.style.width = control.width + "em";
        element.style.height = control.height + "em";
      }
      if (element.tagName === "LABEL" || element.tagName === "BUTTON") {
        element.textContent = control.caption;
      }
      right = Math.max(right, control.left + control.width);
      bottom = Math.max(bottom, control.top + control.height);
    });
    // The margin right and below as the log's left one.
    var margin = design.controls.reduce(function (least, control) {
      return Math.min(least, control.left);
    }, Infinity);
    form.style.width = right + margin + "em";
    form.style.height = bottom + margin + "em";
    // The tails below, at the same margin from the page's edge.
    tailsBlock.style.marginLeft = margin + "em";
  }

  // The separator of the browser's language, read at start and again when
  // the language changes.
  function readDecimalSeparator() {
    var decimal = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
        .find(function (part) { return part.type === "decimal"; });
    Module.useDecimalSeparator(decimal ? decimal.value : "");
  }

  // Adds `appended` at the log's end, which the module worked out by the
  // log's rule; the line alone is spoken.
  function appendToLog(appended, line) {
    memo1.value += appended;
    // The caret after the added text, and the end of the log in view.
    var end = memo1.value.length;
    memo1.setSelectionRange(end, end);
    memo1.scrollTop = memo1.scrollHeight;
    // On a screen lower than the window, the page scrolled or panned so
    // that the log's end is off screen: the least scroll that shows it.
    memo1.scrollIntoView({ block: "nearest", inline: "nearest" });
    var spoken = document.createElement("div");
    spoken.textContent = line;
    announcer.replaceChildren(spoken);
  }

  var wholeMessage = "";

  function showError(answer) {
    errorBoxMessage.textContent = answer.message;
    wholeMessage = answer.wholeMessage;
    errorBox.showModal();
  }

  // Ctrl+C in the dialog with nothing selected copies the dialog as a
  // whole, with the whole message, as desktop message boxes do; a selection
  // is copied as the browser copies it.
  function copyDialog(event) {
    if (!errorBox.open || !document.getSelection().isCollapsed) return;
    event.clipboardData.setData("text/plain", Module.dialogCopyText(
        errorBoxTitle.textContent, wholeMessage, errorBoxOK.textContent));
    event.preventDefault();
  }

  // The iteration limit: its message goes to the console, as the desktop
  // programs write it to standard output; the page stops taking input.
  function stop(answer) {
    console.log(new TextDecoder("shift_jis").decode(answer.consoleBytes));
    appendToLog(answer.appended, answer.line);
    [edit1, edit2, memo1, calcButton].forEach(function (control) {
      control.disabled = true;
    });
  }

  // The p-value and critical values for the fields as "Calc" read them;
  // hidden while a field is not a number.
  function showTails(tails) {
    tailsBlock.hidden = tails.kind === "hidden";
    tailsValues.hidden = tailsWhole.hidden = tails.kind !== "values";
    tailsMessage.textContent = tails.kind === "error" ? tails.message : "";
    if (tails.kind !== "values") return;
    var sources = { p: tails.pValue, c0: tails.critical[0], c1: tails.critical[1] };
    tailsBlock.querySelectorAll("[data-tail]").forEach(function (element) {
      var path = element.dataset.tail.split(".");
      element.textContent = sources[path[0]][path[1]];
    });
  }

  function calcButtonClick() {
    showTails(Module.tails(edit1.value, edit2.value));
    var answer = Module.calc(edit1.value, edit2.value, memo1.value);
    if (answer.kind === "appended") appendToLog(answer.appended, answer.line);
    else if (answer.kind === "stopped") stop(answer);
    else showError(answer);
  }

  function start() {
    placeControls();
    readDecimalSeparator();
    window.addEventListener("languagechange", readDecimalSeparator);
    var file = location.pathname.substring(location.pathname.lastIndexOf("/") + 1);
    try {
      file = decodeURIComponent(file);
    } catch (malformed) {
      // kept as it stands in the address
    }
    errorBoxTitle.textContent = Module.dialogTitle(file);
    edit1.value = "";
    edit2.value = "";
    memo1.value = Module.initialLog();
    calcButton.addEventListener("click", calcButtonClick);
    // Whether closed by OK or Esc, the focus goes back to "Calc", whose
    // command raised the error.
    errorBox.addEventListener("close", function () { calcButton.focus(); });
    errorBoxOK.addEventListener("click", function () { errorBox.close(); });
    document.addEventListener("copy", copyDialog);
    calcButton.disabled = false;
    document.documentElement.dataset.ready = "true";
    // When the page took its first input, for the benchmark.
    performance.mark("chisq-ready");
  }

  // The module compiles its WebAssembly asynchronously; should it ever be
  // ready before this runs, start at once.
  if (runtimeInitialized) start();
  else Module.onRuntimeInitialized = start;
})();
