// The yardstick for the pages' start: the least an Emscripten program can do in the same
// page, built with the same flags and loaded the same way. The window's markup is already
// in the page, hidden; the program only shows it.
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

int main() {
  emscripten::val::global("document")
      .call<emscripten::val>("querySelector", std::string("section.form-window"))
      .set("hidden", false);
  emscripten_exit_with_live_runtime();
  return 0;
}
