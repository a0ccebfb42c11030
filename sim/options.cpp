/*
 * Turns the command line into an Options. ParseOptions looks each name up in kOptions, whose entry
 * holds the parser that checks the next argument and stores it, and the text that completes the
 * complaint if that fails. Fields whose option is absent keep their values, and a repeated option
 * overrides the earlier one.
 */
#include "sim/options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace tovrex::sim {
namespace {

// The whole text must be one number within the range, so 7x, an empty text and nan all fail.
template <class Number>
bool ParseNumber(std::string_view text, Number least, Number most, Number& number) {
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  return error == std::errc() && end == last && number >= least && number <= most;
}

bool ParseRate(std::string_view text, Options& options) {
  constexpr std::string_view kRates[] = {"48000", "96000", "192000"};
  // An unknown rate finds the end, index 3, which the next line refuses; 96000 gives 1.
  options.rateIndex = std::ranges::find(kRates, text) - kRates;
  return options.rateIndex < std::ssize(kRates);
}

bool ParseReceivers(std::string_view text, Options& options) {
  return ParseNumber(text, 1, kMaxReceivers, options.receivers);
}

bool ParseFrequencies(std::string_view text, Options& options) {
  const size_t comma = text.find(',');
  // Without a comma both receivers take the same number. A trailing comma leaves an empty second
  // one, which is refused.
  const std::string_view second = comma == text.npos ? text : text.substr(comma + 1);
  return ParseNumber(text.substr(0, comma), 0, INT32_MAX, options.frequencies[0]) &&
         ParseNumber(second, 0, INT32_MAX, options.frequencies[1]);
}

bool ParseDuration(std::string_view text, Options& options) {
  return ParseNumber(text, 0.5, 3600.0, options.duration);
}

struct Option {
  std::string_view name;
  bool (*parse)(std::string_view, Options&);
  const char* needs;
};

constexpr Option kOptions[] = {
    {"--rate", ParseRate, "48000, 96000 or 192000"},
    {"--receivers", ParseReceivers, "1 or 2"},
    {"--frequency", ParseFrequencies, "a whole number of Hz, or two with a comma between"},
    {"--duration", ParseDuration, "a number of seconds from 0.5 to 3600"},
};

}  // namespace

bool ParseOptions(std::span<char*> arguments, Options& options) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const char* name = arguments[i];
    const Option* option = std::ranges::find(kOptions, name, &Option::name);
    // The table lacks --help, so this test must precede the one for unknown names. Parsing goes
    // on, and a later bad argument still fails.
    if (std::string_view(name) == "--help") {
      options.help = true;
    } else if (option == std::end(kOptions)) {
      std::fprintf(stderr, "There is no option %s. Try --help.\n", name);
      return false;
    } else if (++i == arguments.size() || !option->parse(arguments[i], options)) {
      std::fprintf(stderr, "%s needs %s.\n", name, option->needs);
      return false;
    }
  }
  return true;
}

}  // namespace tovrex::sim
