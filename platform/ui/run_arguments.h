#pragma once
// A run named on the command line, as a link names it in the page: the texts to type, the
// run to make and the number to inspect.
//   Quindle2 --x=-9.5 --eps=1e-9 --run=single --inspect=Sum
//   Zelvar --run=extended --inspect-line=64
// Each option is --name=value, or --name alone where the value may be left out; --help
// asks for the list. Without any, a program starts as it always does.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RunOption {
  std::string name;                  // "x"
  std::string value;                 // as --help names it: "TEXT", "N"; "" when none is taken
  std::vector<std::string> choices;  // the values allowed; none: any text ("N": a positive number)
  bool valueOptional = false;        // --run alone
  std::string help;                  // one line
};

struct RunArguments {
  std::map<std::string, std::string> given;  // by name; "" where no value was given
  bool help = false;
  std::string error;  // a sentence: what is wrong with the command line; empty when nothing is
  bool Has(const std::string& name) const { return given.count(name) > 0; }
  std::string Get(const std::string& name) const { return Has(name) ? given.at(name) : std::string(); }
  // A positive whole number given for `name`.
  std::optional<long> Number(const std::string& name) const;
};

RunArguments ParseRunArguments(const std::vector<std::string>& arguments, const std::vector<RunOption>& options);

// An option of a command line to be given again: its name and its value (none: the
// option alone, as --run).
struct GivenOption {
  std::string name;
  std::optional<std::string> value;
};
// The command line that gives `given` in this order to `program`, each argument quoted for
// the platform's shell where it holds anything but letters, digits and . , + - = / _ : @.
std::string RunCommandLine(std::string_view program, const std::vector<GivenOption>& given);

// What --help shows: the program's options, one a line.
std::string RunUsage(std::string_view program, const std::vector<RunOption>& options);
