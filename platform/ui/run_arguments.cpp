/*
 * Reads a program's arguments against a table of options, describes that table as usage text, and
 * writes given options back as a command line. Parsing and usage share the RunOption table, so a
 * form the usage shows is one the parser takes. Parsing stops at the first argument it refuses and
 * reports it in the result's error text, with the options read before it still in the result. The
 * command line is built in the same --name=value form and quoted for the platform.
 */
#include "run_arguments.h"

#include <algorithm>

namespace {

// At most nine digits, so the largest, 999999999, fits a 32-bit long and std::stol cannot throw.
// Signs and spaces are refused; leading zeros pass.
bool IsNumber(const std::string& text) {
  return !text.empty() && text.size() < 10 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Joined(const std::vector<std::string>& choices) {
  std::string text;
  for (const std::string& choice : choices) text += (text.empty() ? "" : ", ") + choice;
  return text;
}

}  // namespace

std::optional<long> RunArguments::Number(const std::string& name) const {
  const std::string text = Get(name);
  // Empty, signed or overlong text gives no number rather than an exception.
  if (!IsNumber(text)) return std::nullopt;
  return std::stol(text);
}

RunArguments ParseRunArguments(const std::vector<std::string>& arguments, const std::vector<RunOption>& options) {
  RunArguments run;
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      // Parsing goes on after a help request, so a later bad argument still sets the error.
      run.help = true;
      continue;
    }
    if (!argument.starts_with("--")) {
      run.error = "Unknown argument \"" + argument + "\": options begin with \"--\".";
      return run;
    }
    const std::size_t equals = argument.find('=');
    // For "--run=single" the equals sign is at 5, so three characters from 2 give "run". Only the
    // first equals sign divides; the value may contain more.
    const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const auto option = std::find_if(options.begin(), options.end(), [&](const RunOption& o) { return o.name == name; });
    if (option == options.end()) {
      run.error = "Unknown option \"--" + name + "\".";
      return run;
    }
    if (equals == std::string::npos) {
      // A bare name is accepted when the option takes no value or its value is optional; it is
      // then recorded with an empty text.
      if (!option->valueOptional && !option->value.empty()) {
        run.error = "The option \"--" + name + "\" needs a value: --" + name + "=" + option->value + ".";
        return run;
      }
      run.given[name] = "";
      continue;
    }
    const std::string value = argument.substr(equals + 1);
    // A list of choices decides alone. Without one, only the placeholder "N" restricts the value:
    // "0" is a number but fails the test for positive, and IsNumber runs first so that stol gets
    // digits only. Other placeholders admit any text, even an empty one.
    const bool allowed = option->choices.empty()
                             ? option->value != "N" || (IsNumber(value) && std::stol(value) > 0)
                             : std::find(option->choices.begin(), option->choices.end(), value) != option->choices.end();
    // An option with an empty placeholder takes no value, so "--name=x" is refused for it.
    if (option->value.empty() || !allowed) {
      run.error = "\"" + value + "\" is not a value of \"--" + name + "\"" +
                  (option->choices.empty() ? option->value == "N" ? ": a positive whole number is." : "."
                                           : ": it takes " + Joined(option->choices) + ".");
      return run;
    }
    // A repeated option keeps its last value.
    run.given[name] = value;
  }
  return run;
}

std::string RunUsage(std::string_view program, const std::vector<RunOption>& options) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const RunOption& o : options) {
    std::string value = o.value;
    if (!o.choices.empty()) {  // the choices themselves: --run=single|double
      value.clear();
      for (const std::string& choice : o.choices) value += (value.empty() ? "" : "|") + choice;
    }
    std::string form = "--" + o.name;
    // An optional value is shown in brackets with its equals sign, as in --run[=single|double].
    if (!value.empty()) form += o.valueOptional ? "[=" + value + "]" : "=" + value;
    rows.emplace_back(form, o.help);
  }
  rows.emplace_back("--help", "this list");
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  std::string text = "Usage: " + std::string(program) + " [option...]\n"
                     "Without options the window opens as it always does. With them, it types the texts,\n"
                     "makes the run and opens the inspector on the number named, as by hand.\n";
  // Pads each form to two columns past the longest: with a width of 12, "--help" gets 14 - 6 = 8
  // spaces. The width covers every row, so the subtraction cannot wrap.
  for (const auto& [form, help] : rows) text += "  " + form + std::string(width + 2 - form.size(), ' ') + help + "\n";
  return text;
}

namespace {

// An empty word is not plain, so it is written as a pair of quotes instead of vanishing from the
// line.
bool Plain(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view(".,+-=/_:@").find(c) != std::string_view::npos;
  });
}

#ifdef _WIN32
// As the C runtime splits a command line: in double quotes, a quote escaped by a backslash,
// and the backslashes before a quote (or the closing one) doubled.
std::string Quoted(const std::string& word) {
  if (Plain(word)) return word;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : word) {
    if (c == '\\') {
      // Held back until the next character shows whether they must be doubled.
      ++backslashes;
      continue;
    }
    // Before a quote, n backslashes become 2n + 1, the last one escaping the quote; before another
    // character they stay n.
    quoted += std::string(c == '"' ? 2 * backslashes + 1 : backslashes, '\\') + c;
    backslashes = 0;
  }
  return quoted + std::string(2 * backslashes, '\\') + "\"";
}
#else
// In single quotes, which keep everything but a single quote: that one is closed, escaped
// and opened again.
std::string Quoted(const std::string& word) {
  if (Plain(word)) return word;
  std::string quoted = "'";
  // The word it's becomes 'it'\''s'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
#endif

}  // namespace

// Name and value are quoted together as one word. An option without a value gives just its name,
// while an empty value still leaves the equals sign.
std::string RunCommandLine(std::string_view program, const std::vector<GivenOption>& given) {
  std::string line = Quoted(std::string(program));
  for (const GivenOption& option : given)
    line += " " + Quoted("--" + option.name + (option.value ? "=" + *option.value : std::string()));
  return line;
}
