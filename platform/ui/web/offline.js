// Keeps the site for offline use without slowing the visit. Loaded once the page is usable,
// it waits for the page's load and an idle moment, starts the service worker (sw.js), and
// asks it to keep the files this page used, then the rest of the site. When every file is
// kept the page says so: data-offline="ready" on its root element.
(function () {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  function whenIdle(then) {
    if ("requestIdleCallback" in window) requestIdleCallback(then, { timeout: 2000 });
    else setTimeout(then, 200);
  }
  function keep() {
    var used = [location.href].concat(performance.getEntriesByType("resource").map(function (entry) {
      return entry.name;
    }));
    navigator.serviceWorker.addEventListener("message", function (event) {
      if (event.data === "offline-ready") document.documentElement.dataset.offline = "ready";
    });
    navigator.serviceWorker.register("sw.js")
      .then(function () { return navigator.serviceWorker.ready; })
      .then(function (registration) { registration.active.postMessage({ keep: used }); })
      .catch(function () {});
  }
  function start() { whenIdle(keep); }
  if (document.readyState === "complete") start();
  else addEventListener("load", start);
})();
