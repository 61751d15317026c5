// polyphone_bench [DATA_DIR] [--errors]: share of the marked polyphones of the benchmark's
// development split (dev.sent / dev.lb) that the front end reads as labelled, as
// `velarn-say --pinyin` prints them, and the characters read worst. --errors also prints each
// wrongly read sentence, --read TEXT one text's readings, for tuning.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "speechengine/frontend/Frontend.h"
#include "speechengine/frontend/Reading.h"

namespace {

namespace fe = velarn::frontend;

// Each dev.sent line surrounds one character with this mark, and its first two occurrences bound
// the marked text.
constexpr std::string_view kMark = "\xE2\x96\x81";  // U+2581, on both sides of the marked character

// Holds the tallies for one marked character; the `wrong` keys join label and reading with '>',
// for example "hang2>xing2".
struct CharFigures {
  int total = 0;
  int right = 0;
  std::map<std::string, int> wrong;  // "label>read" -> count
};

// Counts only readings of Han kind; this gives the marked character's index among Han readings.
std::size_t HanCount(const std::vector<fe::Reading>& readings) {
  return static_cast<std::size_t>(std::count_if(readings.begin(), readings.end(),
                                                [](const auto& r) { return r.kind == fe::Reading::Kind::Han; }));
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = VELARN_CPP_DEV_DIR;
  bool printErrors = false;
  // Arguments are read in order. --read prints and exits at once, so a later --errors or directory
  // is ignored. Any other argument replaces the data directory, and the last one wins.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--errors") {
      printErrors = true;
    } else if (arg == "--read" && i + 1 < argc) {  // one text's readings, for tuning
      for (const auto& r : fe::ReadFrontend(argv[++i])) {
        std::cout << r.text << ":" << r.pinyin << (r.spoken != r.pinyin ? ">" + r.spoken : "") << " ";
      }
      std::cout << "\n";
      return 0;
    } else {
      dir = arg;
    }
  }
  std::ifstream sentences(dir + "/dev.sent");
  std::ifstream labels(dir + "/dev.lb");
  if (!sentences || !labels) {
    std::cerr << "polyphone_bench: cannot read " << dir << "/dev.sent and dev.lb\n";
    return 1;
  }
  std::map<std::string, CharFigures> figures;
  int total = 0;
  int right = 0;
  int unaligned = 0;
  std::string sentence;
  std::string label;
  // Lines of the two files pair by position, and reading stops at the end of the shorter file.
  while (std::getline(sentences, sentence) && std::getline(labels, label)) {
    const auto open = sentence.find(kMark);
    const auto close = open == std::string::npos ? open : sentence.find(kMark, open + kMark.size());
    // A line with fewer than two marks is skipped and counted nowhere, not even as unaligned.
    if (close == std::string::npos) continue;
    const std::string before = sentence.substr(0, open);
    const std::string marked = sentence.substr(open + kMark.size(), close - open - kMark.size());
    const std::string after = sentence.substr(close + kMark.size());
    // Labels spell ü as u: and readings spell it v, so lu:4 becomes lv4 before the comparison.
    for (std::size_t p; (p = label.find("u:")) != std::string::npos;) label.replace(p, 2, "v");
    // The marked character is the k-th Han reading, k counted on the text before it alone.
    const auto readings = fe::ReadFrontend(before + marked + after);
    // The prefix is read on its own to count the Han readings before the mark. If the k-th Han
    // reading of the whole sentence is not the marked text, or there is none, read stays "?".
    const std::size_t k = HanCount(fe::ReadFrontend(before));
    std::string read = "?";
    std::size_t seen = 0;
    for (const auto& r : readings) {
      if (r.kind != fe::Reading::Kind::Han) continue;
      if (seen++ == k) {
        if (r.text == marked) read = r.pinyin;
        break;
      }
    }
    // A "?" never equals a label, so an unaligned case is also counted wrong, under the label>?
    // confusion.
    if (read == "?") ++unaligned;
    auto& f = figures[marked];
    ++total;
    ++f.total;
    if (read == label) {
      ++right;
      ++f.right;
    } else {
      ++f.wrong[label + ">" + read];
      if (printErrors) std::cout << marked << " " << label << ">" << read << "\t" << sentence << "\n";
    }
  }
  // With no pairs at all, for example empty files, the percentage below would divide by zero, so
  // the program exits 1 here.
  if (total == 0) {
    std::cerr << "polyphone_bench: no marked sentences in " << dir << "\n";
    return 1;
  }
  std::printf("polyphone accuracy: %.2f %% (%d of %d marked characters; %d not aligned)\n",
              100.0 * right / total, right, total, unaligned);
  std::vector<std::pair<std::string, CharFigures>> worst(figures.begin(), figures.end());
  // Sorts by wrong count, most first; characters with equal wrong counts are left in no particular
  // order.
  std::sort(worst.begin(), worst.end(), [](const auto& a, const auto& b) {
    return a.second.total - a.second.right > b.second.total - b.second.right;
  });
  std::printf("worst characters (wrong / marked, commonest confusions label>read):\n");
  for (std::size_t i = 0; i < std::min<std::size_t>(worst.size(), 40); ++i) {
    const auto& [ch, f] = worst[i];
    // Because the order is by wrong count, the first character read fully right means every later
    // one is too.
    if (f.right == f.total) break;
    std::vector<std::pair<int, std::string>> confusions;
    for (const auto& [pair, count] : f.wrong) confusions.emplace_back(count, pair);
    // The reverse sort of (count, pair) puts the commonest confusions first; ties fall to the pair
    // text, in descending order.
    std::sort(confusions.rbegin(), confusions.rend());
    std::printf("  %s %2d/%2d ", ch.c_str(), f.total - f.right, f.total);
    for (std::size_t c = 0; c < std::min<std::size_t>(confusions.size(), 3); ++c) {
      std::printf(" %s×%d", confusions[c].second.c_str(), confusions[c].first);
    }
    std::printf("\n");
  }
  return 0;
}
