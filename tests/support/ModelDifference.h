#pragma once

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

/// The lines that one description of the model has and the other lacks, "-" for the expected side and "+" for the
/// actual one, for the message of a failed comparison.
inline std::string ModelDifference(const std::string& iExpected, const std::string& iActual)
{
  const auto lines = [](const std::string& iText) {
    std::multiset<std::string> lLines;
    std::istringstream stream(iText);
    for (std::string line; std::getline(stream, line);) lLines.insert(line);
    return lLines;
  };
  const std::multiset<std::string> expected = lines(iExpected), actual = lines(iActual);
  std::vector<std::string> missing, extra;
  std::ranges::set_difference(expected, actual, std::back_inserter(missing));
  std::ranges::set_difference(actual, expected, std::back_inserter(extra));
  std::string text;
  for (const std::string& line : missing) text += "- " + line + "\n";
  for (const std::string& line : extra) text += "+ " + line + "\n";
  return text.empty() && iExpected != iActual ? "(the same lines in another order)\n" : text;
}
