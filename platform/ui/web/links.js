// A link is a run. The address's fragment holds what decides the page's run (the texts
// typed, the precision, whether the run was made) and what is inspected, so that a teacher
// can hand a run out: opening such a link does what a student would do by hand (types the
// texts, presses the run button, opens the inspector on the number and chooses the step),
// and from then on the address follows what the student does, by history.replaceState, so
// that no keystroke adds a history entry. Loaded once the program is usable (page.html.in).
//
//   zelvar.html#run=double&inspect-line=53&row=54
//   quindle2.html#x=-9.5&eps=1.0e-9&sep=.&run=single&inspect=Sum
//   quindle1.html#run&inspect=Sum
//
// A link edited by hand or made by another version never breaks the page: unknown keys are
// ignored, a text is typed as it stands (the program's own error box reports it when the
// run is made), and a fragment longer than 64 KiB is refused with a sentence on the page.
(function () {
  "use strict";
  var LONGEST = 65536;

  // Each program: the texts it reads, its run buttons by precision, the radio group that
  // chooses the precision, the numbers that can be inspected by name, and its listing.
  var PROGRAMS = {
    zelvar: { texts: {}, runs: { single: "Button1", double: "Button1", extended: "Button1" },
              radio: "RadioGroup1", numbers: {}, memo: "Memo1" },
    quindle2: { texts: { x: "EditX", eps: "EditEps" }, runs: { single: "Button1", double: "Button2" },
                numbers: { x: "EditX", eps: "EditEps", N: "EditN", Sum: "EditSum", E: "EditE", SumI: "EditSumI", EI: "EditEI" } },
    quindle1: { texts: {}, runs: { "": "Button1" }, numbers: { N: "Edit1", Sum: "Edit2" } },
  };
  var PRECISIONS = ["single", "double", "extended"];
  var program = PROGRAMS[document.documentElement.dataset.program];
  if (!program) return;
  var byId = function (id) { return document.getElementById(id); };

  // What the page holds now, as the fragment's keys in a fixed order.
  var state = { texts: {}, run: null, inspect: null, line: null, row: null };

  // The decimal separator the program reads and writes: the browser language's, by the
  // layer's rule (one character, else ".").
  function separator() {
    var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    for (var i = 0; i < parts.length; ++i) {
      if (parts[i].type === "decimal") return [...parts[i].value].length === 1 ? parts[i].value : ".";
    }
    return ".";
  }

  function checkedPrecision() {
    var radios = document.querySelectorAll("#" + program.radio + " input[type=radio]");
    for (var i = 0; i < radios.length; ++i) if (radios[i].checked) return PRECISIONS[i];
    return null;
  }

  function fragment() {
    var params = new URLSearchParams();
    Object.keys(program.texts).forEach(function (key) {
      if (state.texts[key] !== undefined) params.append(key, state.texts[key]);
    });
    if (Object.keys(program.texts).length) params.append("sep", separator());
    if (program.radio && state.run === null) {
      var checked = checkedPrecision();
      if (checked && checked !== PRECISIONS[0]) params.append("precision", checked);
    }
    if (state.run !== null) params.append("run", state.run);
    if (state.inspect !== null) params.append("inspect", state.inspect);
    if (state.line !== null) params.append("inspect-line", String(state.line));
    if (state.row !== null) params.append("row", String(state.row));
    if (document.documentElement.classList.contains("embedded") && !new URLSearchParams(location.search).has("embed")) {
      params.append("embed", "");
    }
    return params.toString().replace(/=(?=&|$)/g, "");
  }

  // The link to what is on the page now.
  function link() {
    var url = new URL(location.href);
    url.hash = fragment();
    return url.href;
  }
  window.explorersLink = link;

  // "Copy link" (the layer asks for it from a menu): the clipboard where the page may write
  // it (a frame needs allow="clipboard-write"); where it may not, a box with the link
  // selected, to copy by hand.
  function showLinkBox(href) {
    var box = byId("LinkBox");
    if (!box) {
      box = document.createElement("dialog");
      box.id = "LinkBox";
      box.className = "error-box link-box";
      box.setAttribute("aria-labelledby", "LinkBoxCaption");
      box.innerHTML = '<p class="caption" id="LinkBoxCaption">Copy link</p>' +
        '<div class="error-body"><label>The page may not copy: copy the link yourself (Ctrl+C).<br>' +
        '<input id="LinkText" readonly size="40"></label></div>' +
        '<form method="dialog" class="error-buttons"><button id="LinkOK" value="ok">OK</button></form>';
      document.body.appendChild(box);
    }
    byId("LinkText").value = href;
    box.showModal();
    byId("LinkText").focus();
    byId("LinkText").select();
  }
  window.explorersOfferLink = function (href) {
    var clipboard = navigator.clipboard;
    if (!clipboard || !clipboard.writeText) return showLinkBox(href);
    clipboard.writeText(href).then(function () {}, function () { showLinkBox(href); });
  };

  function follow() {
    var now = link();
    if (now !== location.href) history.replaceState(history.state, "", now);
  }

  // ---- Opening a link -------------------------------------------------------------------

  function say(sentence) {
    var note = byId("LinkNote");
    if (!note) {
      note = document.createElement("p");
      note.id = "LinkNote";
      note.className = "link-note";
      note.setAttribute("role", "status");
      document.querySelector("main").insertBefore(note, document.querySelector("main").firstChild);
    }
    note.textContent = sentence;
  }

  function type(id, text) {
    var edit = byId(id);
    edit.value = text;
    edit.dispatchEvent(new Event("input", { bubbles: true }));
  }

  function pressCtrl(target, key) {
    target.dispatchEvent(new KeyboardEvent("keydown", {
      key: key, code: "Key" + key.toUpperCase(), ctrlKey: true, bubbles: true, cancelable: true }));
  }

  // A number text typed under one decimal separator, as it reads under this page's: the two
  // separators trade places, so that a text that was no number there is none here either.
  function localised(text, typedWith) {
    var here = separator();
    if (!typedWith || typedWith === here || [...typedWith].length !== 1) return text;
    return [...text].map(function (c) { return c === typedWith ? here : c === here ? typedWith : c; }).join("");
  }

  function inspectField(id) {
    var field = byId(id);
    field.focus();
    pressCtrl(field, "i");
  }

  function inspectLine(line) {
    var memo = byId(program.memo);
    var lines = memo.value.split("\n");
    if (line < 1 || line > lines.length) return;
    var offset = 0;
    for (var i = 0; i < line - 1; ++i) offset += lines[i].length + 1;
    memo.focus();
    memo.setSelectionRange(offset, offset);
    pressCtrl(memo, "i");
  }

  function chooseRow(row) {
    var rows = document.querySelectorAll("#Steps tbody tr");
    if (row >= 1 && row <= rows.length) rows[row - 1].click();
  }

  function open(hash, then) {
    if (hash.length > LONGEST) {
      say("This link is too long to be a run of " + document.title + " (" + hash.length +
          " characters; at most " + LONGEST + "): the page starts as it is.");
      then();
      return;
    }
    var params = new URLSearchParams(hash);
    var typedWith = params.get("sep");
    Object.keys(program.texts).forEach(function (key) {
      if (params.has(key)) type(program.texts[key], localised(params.get(key), typedWith));
    });
    var precision = params.get("run") !== null ? params.get("run") : params.get("precision");
    if (program.radio && PRECISIONS.indexOf(precision) >= 0) {
      byId(program.radio + "_" + PRECISIONS.indexOf(precision)).click();
    }
    var run = params.get("run");
    var button = run === null ? null : program.runs[run];
    if (!button) {
      then();
      return;
    }
    byId(button).click();
    // The page writes a run's listing once its handler has returned: inspect after that.
    setTimeout(function () {
      inspect(params);
      then();
    });
  }

  function inspect(params) {
    // A run the program refused (its error box is up) has nothing to inspect.
    if (document.querySelector("dialog[open]")) return;
    var number = program.numbers[params.get("inspect")];
    var line = Number(params.get("inspect-line"));
    if (number) inspectField(number);
    else if (program.memo && params.has("inspect-line") && Number.isInteger(line)) inspectLine(line);
    else return;
    noteInspected();  // the step the inspection chose itself, before the link's
    var row = Number(params.get("row"));
    if (Number.isInteger(row) && row > 0) chooseRow(row);
  }

  // ---- Following the page ---------------------------------------------------------------

  var numberIds = Object.keys(program.numbers).reduce(function (all, key) {
    all[program.numbers[key]] = key;
    return all;
  }, {});
  var inspectorShown = function () { var i = byId("Inspector"); return !!i && !i.hidden; };
  // The control a command was last given on: the one the inspector was opened from.
  var lastFocused = null;

  function caretLine(memo) {
    var before = memo.value.slice(0, memo.selectionStart);
    var line = before.split("\n").length;
    // A final line break starts no new line.
    if (before.length > 0 && before.length === memo.value.length && memo.value.endsWith("\n")) line -= 1;
    return line;
  }

  function selectedRow() {
    var rows = document.querySelectorAll("#Steps tbody tr");
    for (var i = 0; i < rows.length; ++i) if (rows[i].getAttribute("aria-selected") === "true") return i + 1;
    return null;
  }

  // What the inspector shows: the number it was opened on, and a step only where the student
  // chose another than the one the inspection selected itself.
  var opened = null;
  function noteInspected() {
    if (!inspectorShown()) {
      state.inspect = state.line = state.row = null;
      opened = null;
      return;
    }
    if (lastFocused && numberIds[lastFocused.id]) {
      state.inspect = numberIds[lastFocused.id];
      state.line = null;
    } else if (lastFocused && lastFocused.id === program.memo) {
      state.line = caretLine(lastFocused);
      state.inspect = null;
    }
    var on = state.inspect + " " + state.line;
    if (!opened || opened.on !== on) opened = { on: on, row: selectedRow() };
    state.row = selectedRow() !== opened.row ? selectedRow() : null;
  }

  function watch() {
    Object.keys(program.texts).forEach(function (key) {
      var edit = byId(program.texts[key]);
      state.texts[key] = edit.value;
      edit.addEventListener("input", function () {
        state.texts[key] = edit.value;
        state.run = null;  // the listing shown is no longer this text's run
        follow();
      });
    });
    Object.keys(program.runs).forEach(function (precision) {
      byId(program.runs[precision]).addEventListener("click", function () {
        state.run = program.radio ? checkedPrecision() : precision;
        state.inspect = state.line = state.row = null;
        follow();
      });
    });
    if (program.radio) byId(program.radio).addEventListener("change", follow);
    document.addEventListener("focusin", function (event) {
      // Not the inspector, nor a menu the command was chosen from. The inspector takes the
      // focus each time it shows a number: then the number it shows is noted.
      var inspector = byId("Inspector");
      if (inspector && inspector.contains(event.target)) {
        if (!inspector.contains(event.relatedTarget)) setTimeout(function () { noteInspected(); follow(); });
        return;
      }
      if (event.target.closest && event.target.closest("[role=menu]")) return;
      lastFocused = event.target;
    });
    new MutationObserver(function () { noteInspected(); follow(); })
      .observe(document.body, { subtree: true, attributes: true, attributeFilter: ["hidden", "aria-selected"] });
  }

  // Once the link has been opened (or there was none), the page says so on its root
  // element: data-link="opened".
  function linkOpened() {
    noteInspected();
    follow();
    document.documentElement.dataset.link = "opened";
  }

  var hash = location.hash.replace(/^#/, "");
  watch();
  if (hash) open(hash, linkOpened);
  else linkOpened();
})();
