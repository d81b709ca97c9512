// The program in a page: its title is the document's, and the browser owns the loop.
#include <emscripten/emscripten.h>

#include "web_native.h"

namespace window_system {

// argv[0] is the page's Module.thisProgram: the program's name, from which the title comes.
std::string Start(int& argc, char** argv) { return argc > 0 ? argv[0] : std::string(); }

void PresentApplication(const std::string& title) { web::Document().set("title", title); }

// The browser runs the loop: main hands control back to it and the runtime, with the
// forms, stays alive for the events to come.
int RunLoop() {
  emscripten_exit_with_live_runtime();
  return 0;
}

// A page is not closed by its own script.
void Quit(int) {}
void Stop() {}

bool HasConsole() { return false; }

}  // namespace window_system
