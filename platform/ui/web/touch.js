// Inspecting by touch. Not every browser opens a context menu on a long press, so a tap on a
// number of the program's window also shows a small "Inspect" button beside it, which gives
// the command on that number as Ctrl+I would (in a listing, on the line tapped). Loaded
// once the program is usable (page.html.in).
(function () {
  "use strict";
  var NUMBERS = "section.form-window:not(.owned-window) input.control, section.form-window:not(.owned-window) textarea.memo";
  var button = null;
  var target = null;

  function hide() {
    if (button) button.hidden = true;
    target = null;
  }

  function inspect() {
    var field = target;
    hide();
    if (!field) return;
    field.focus({ preventScroll: true });
    field.dispatchEvent(new KeyboardEvent("keydown", {
      key: "i", code: "KeyI", ctrlKey: true, bubbles: true, cancelable: true }));
  }

  function show(field) {
    if (!button) {
      button = document.createElement("button");
      button.type = "button";
      button.id = "InspectByTouch";
      button.className = "inspect-button";
      button.textContent = "Inspect";
      // The number keeps the focus (and a listing its caret) while the button is tapped.
      button.addEventListener("pointerdown", function (event) { event.preventDefault(); });
      button.addEventListener("click", inspect);
      document.body.appendChild(button);
    }
    target = field;
    var box = field.getBoundingClientRect();
    button.style.left = Math.max(0, box.left + scrollX) + "px";
    button.style.top = box.bottom + scrollY + 4 + "px";
    button.hidden = false;
  }

  document.addEventListener("pointerup", function (event) {
    if (event.pointerType !== "touch" || event.target === button) return;
    var field = event.target.closest ? event.target.closest(NUMBERS) : null;
    if (field) show(field);
    else hide();
  });
})();
