#include "speechengine/frontend/Polyphones.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "speechengine/frontend/PolyphoneWords.h"

namespace velarn::frontend {

namespace {

using namespace polyphone_words;

bool IsOneOf(char32_t cp, std::u32string_view set) { return set.find(cp) != std::u32string_view::npos; }

bool IsKinship(char32_t cp) { return IsOneOf(cp, U"妈爸哥姐弟妹爷奶姥叔婶舅伯姑婆公宝"); }

// The usual reading in today's written language where the sources' usual reading is an old
// or a spoken one (晟 in names, 腊 for 臘, 只 beside 隻).
std::string_view WrittenUsage(char32_t cp) {
  static constexpr std::pair<char32_t, std::string_view> kUsage[] = {
      {U'阆', "lang4"},  {U'町', "ting3"},  {U'殷', "yin1"},   {U'杠', "gang4"},  {U'术', "shu4"},   {U'晟', "sheng4"},
      {U'吁', "yu4"},    {U'蛤', "ge2"},    {U'腊', "la4"},    {U'甚', "shen4"},  {U'艮', "gen4"},   {U'翟', "zhai2"},
      {U'缪', "miu4"},   {U'纥', "he2"},    {U'攒', "zan3"},   {U'媛', "yuan2"},  {U'馏', "liu2"},   {U'葛', "ge3"},
      {U'帖', "tie3"},   {U'剌', "la4"},    {U'肖', "xiao1"},  {U'隗', "wei3"},   {U'琢', "zhuo2"},  {U'炔', "que1"},
      {U'杓', "shao2"},  {U'塞', "sai4"},   {U'俟', "si4"},    {U'舍', "she4"},   {U'镐', "hao4"},   {U'佛', "fo2"},
      {U'隽', "jun4"},   {U'陂', "bei1"},   {U'铣', "xian3"},  {U'覃', "tan2"},   {U'哩', "li3"},    {U'靓', "liang4"},
      {U'莘', "xin1"},   {U'泊', "bo2"},    {U'朴', "piao2"},  {U'嵌', "qian4"},  {U'坊', "fang1"},  {U'阙', "que4"},
      {U'藉', "jie4"},   {U'迤', "yi3"},    {U'湮', "yan1"},   {U'吒', "zha1"},   {U'更', "geng4"},  {U'样', "yang4"},
      {U'开', "kai1"},   {U'症', "zheng4"}, {U'蠡', "li3"},    {U'裨', "pi2"},    {U'挣', "zheng4"}, {U'煞', "sha4"},
      {U'耙', "pa2"},    {U'巂', "xi1"},    {U'峒', "tong2"},  {U'瑱', "tian4"},  {U'侗', "tong2"},  {U'伺', "si4"},
      {U'颉', "xie2"},   {U'粘', "nian2"},  {U'刹', "cha4"},   {U'拧', "ning3"},  {U'鬲', "li4"},    {U'圜', "yuan2"},
      {U'酢', "zuo4"},   {U'识', "shi2"},   {U'子', "zi3"},    {U'嗻', "zhe4"},
  };
  for (const auto& [ch, reading] : kUsage) {
    if (ch == cp) return reading;
  }
  return {};
}

struct Context {
  std::u32string_view s;  // one run of Han characters: punctuation or a Latin word ends it
  std::size_t i;
  bool alone;      // a one-character segment
  bool wordStart;  // the first character of its segment
  bool wordEnd;    // the last character of its segment
  format::WordTag previousTag;  // of the segment before, kOther at the start
  // The reading given to the character before, when it was a segment of its own.
  std::string_view previousAloneReading;
  format::WordTag nextTag = format::WordTag::kOther;  // of the segment after, kOther at the end
  std::size_t previousLength = 0;  // characters of the segment before, 0 at the start
  std::u32string_view latinBefore;  // the Latin word the run follows, if any

  char32_t Previous(std::size_t back = 1) const { return i >= back ? s[i - back] : U'\0'; }
  char32_t Next(std::size_t ahead = 1) const { return i + ahead < s.size() ? s[i + ahead] : U'\0'; }
};

// What is done for someone after 还给我 when 还 means "also": 还给我打了个电话, 还给我织了毛衣.
constexpr std::u32string_view kDoneForSomeone = U"打发买做带讲写介留寄找织煮";

bool IsNumeral(char32_t cp) { return IsOneOf(cp, U"零〇一二三四五六七八九十百千万两几每这那某半"); }

// 行 after a numeral is read from what follows even inside a word (一行, 两行): a line of text
// or a row, or (一行人, 代表团一行抵达) a party travelling. 五行 keeps the five elements, and
// 这行不通 is "won't do"; 零点五行 is a decimal of lines.
bool IsCountedLine(std::u32string_view s, std::size_t i) {
  return s[i] == U'行' && i > 0 && IsNumeral(s[i - 1]) &&
         (!IsOneOf(s[i - 1], U"某五这那") || (s[i - 1] == U'五' && i > 1 && s[i - 2] == U'点'));
}

// Whether one of `words` starts in `s` within `reach` characters from `from`.
bool AheadOf(std::u32string_view s, std::size_t from, std::span<const std::u32string_view> words,
             std::size_t reach) {
  for (std::size_t k = from; k < s.size() && k < from + reach; ++k) {
    for (std::u32string_view word : words) {
      if (s.substr(k).starts_with(word)) return true;
    }
  }
  return false;
}

// Whether the three characters before `i` are digits said one by one, as in a code (三零一,
// 七零三五), not a number (三百零一) nor a guess (三五只).
bool IsCodeDigits(std::u32string_view s, std::size_t i) {
  constexpr std::u32string_view kDigits = U"零一二三四五六七八九";
  return i >= 3 && IsOneOf(s[i - 1], kDigits) && IsOneOf(s[i - 2], kDigits) && IsOneOf(s[i - 3], kDigits);
}

// The `n` characters of the run before `end`, fewer at its start.
std::u32string_view Behind(std::u32string_view s, std::size_t end, std::size_t n) {
  return s.substr(end >= n ? end - n : 0, end >= n ? n : end);
}

// Whether `head` ends with one of `words`.
bool EndsWithOneOf(std::u32string_view head, std::span<const std::u32string_view> words) {
  return std::any_of(words.begin(), words.end(), [&](std::u32string_view word) { return head.ends_with(word); });
}

// Whether one of `words` starts between `from` and `reach` characters after `c.i`, in the
// same run of Han characters (a punctuation mark or a Latin word ends the clause).
bool AheadInClause(const Context& c, std::span<const std::u32string_view> words, std::size_t from,
                   std::size_t reach) {
  return reach >= from && AheadOf(c.s, c.i + from, words, reach - from + 1);
}

// Whether one of the characters `set` stands within `reach` characters before `c.i`.
bool BehindInClause(const Context& c, std::u32string_view set, std::size_t reach) {
  for (std::size_t k = c.i; k > 0 && c.i - k < reach; --k) {
    if (IsOneOf(c.s[k - 1], set)) return true;
  }
  return false;
}

// 得了一百分: points scored, 分 within a few characters and not 分钟.
bool ScoredPoints(const Context& c) {
  for (std::size_t k = c.i + 3; k < c.s.size() && k <= c.i + 7; ++k) {
    if (c.s[k] == U'分') return k + 1 >= c.s.size() || c.s[k + 1] != U'钟';
  }
  return false;
}

// A setting after 调到 or 调至: a number of degrees, steps or levels (调到二十六度, not 调到一线 or
// 调到三号线).
bool IsSetting(const Context& c) {
  std::size_t start = c.i + 2;
  if (start < c.s.size() && c.s[start] == U'了') ++start;  // 调到了六点半
  if (c.s.substr(std::min(start, c.s.size())).starts_with(U"百分之")) return true;  // 调到百分之五十
  // 闹钟调到早上六点: a clock time after the part of the day
  for (std::u32string_view day : {U"早上", U"晚上", U"上午", U"下午", U"中午", U"凌晨"}) {
    if (c.s.substr(std::min(start, c.s.size())).starts_with(day)) start += day.size();
  }
  std::size_t k = start;
  while (k < c.s.size() && IsNumeral(c.s[k])) ++k;
  // 分辨率调到一零八零P, 色温调到四千K, 帧率调到六十fps: a number that a Latin unit ends the run of
  // (他被调到5G项目组 is moved)
  if (k == c.s.size() && k > start && c.Previous() != U'被') return true;
  // (刷新率调到一百四十四赫兹, 帧率调到六十帧)
  if (k > start && k < c.s.size() && IsOneOf(c.s[k], U"度档格级倍摄华点贝赫帧")) return true;
  // 分辨率调到一九二零乘一零八零: a size
  if (k > start && k < c.s.size() && c.s[k] == U'乘') return true;
  if (AheadInClause(c, kSettings, 2, 3)) return true;
  // 调到省电模式, 调到夜间模式: a mode a few words on
  constexpr std::u32string_view kMode[] = {U"模式"};
  if (AheadInClause(c, kMode, 2, 6)) return true;
  // 画质调到中等, 调到自动: a level that ends the phrase (被调到标准化办公室 transfers)
  for (std::u32string_view level : kSettingLevels) {
    if (!c.s.substr(std::min(start, c.s.size())).starts_with(level)) continue;
    const std::size_t after = start + level.size();
    return after >= c.s.size() || IsOneOf(c.s[after], U"了的档挡模即就吧啊");
  }
  return false;
}

// What 调一下 fetches or moves (调一下监控, 调一下人手), not a setting of a camera (调一下监控的角度).
bool IsFetched(const Context& c) {
  const std::u32string_view ahead = c.s.substr(std::min(c.i + 3, c.s.size()));
  if (ahead.starts_with(U"监控的")) return false;
  return std::any_of(std::begin(kFetched), std::end(kFetched),
                     [&](std::u32string_view word) { return ahead.starts_with(word); });
}

// 相三进五, 将5平4: a piece's move in Chinese chess, its file, the way and where it goes.
bool IsChessMove(const Context& c) {
  return IsNumeral(c.Next(1)) && IsOneOf(c.Next(2), U"进退平") && IsNumeral(c.Next(3));
}

// 调知郧阳府, 调吏部主事, 奏调, 调中央办公厅, 被调为知府, 把我调了, 调干部: someone posted
// elsewhere.
bool IsPostedTo(const Context& c) {
  const char32_t next = c.Next();
  if (next == U'知' || (IsOneOf(next, U"吏户礼兵刑工") && c.Next(2) == U'部') || c.Previous() == U'奏') return true;
  if (AheadInClause(c, kPostings, 1, 1) || AheadInClause(c, kPostingBodies, 1, 6)) return true;
  if (c.Previous() == U'被' && next == U'为') return true;
  if (IsOneOf(c.Previous(), U"我你他她") && c.Previous(2) == U'把') return true;
  return (next == U'了' && IsOneOf(c.Next(2), U"岗职")) || (next == U'干' && c.Next(2) == U'部');
}

// 原调, 降了调, 升调, G调: a key of music.
bool IsKeyOfMusic(const Context& c) {
  if (c.Previous() == U'原' || (c.Previous() == U'了' && IsOneOf(c.Previous(2), U"降升变转"))) return true;
  if (IsOneOf(c.Previous(), U"降升变转定起") && c.Next() == U'\0') return true;
  // A letter of the scale, sharp or flat, before the run
  const std::u32string_view key = c.latinBefore;
  return c.i == 0 && !key.empty() && key.size() <= 2 && key[0] >= U'A' && key[0] <= U'G' &&
         (key.size() == 1 || IsOneOf(key[1], U"#b♯♭m"));
}

// 前调柑橘, 中调玫瑰, 后调：檀香: a perfume's note after its place in time (然后调小, 往后调 adjust).
bool IsPerfumeNote(const Context& c) {
  if (!IsOneOf(c.Previous(), U"前中后尾") || (c.i >= 2 && IsOneOf(c.Previous(2), U"往向再然之最随稍"))) return false;
  return (c.i == 1 && c.Next() == U'\0') || AheadInClause(c, kScentNotes, 1, 1);
}

// 应对此负责, 应对进场材料进行检验: a duty done later in the clause, after what it is done to
// (应对检查 deals with the check; 应对突发事件处理得及时 says how it was handled).
bool DutyLaterInClause(std::u32string_view s, std::size_t end) {
  constexpr std::size_t kReach = 12;
  for (std::size_t k = end + 1; k < s.size() && k < end + kReach; ++k) {
    for (std::u32string_view duty : kContractDuties) {
      if (s.substr(k).starts_with(duty)) return k + duty.size() >= s.size() || s[k + duty.size()] != U'得';
    }
  }
  return false;
}

// 调了三个人, 调了几名干部: a number of people after 了 (调了三天 counts days).
bool CountsPeopleAhead(const Context& c) {
  std::size_t k = c.i + 2;
  if (k >= c.s.size() || !(IsNumeral(c.s[k]) || c.s[k] == U'几')) return false;
  while (k < c.s.size() && (IsNumeral(c.s[k]) || c.s[k] == U'几')) ++k;
  return k < c.s.size() && (IsOneOf(c.s[k], U"名位人批") || (c.s[k] == U'个' && k + 1 < c.s.size() && c.s[k + 1] == U'人'));
}

// Verbs before an object and 为 that make it "as": 选他为代表, 以客户为中心 (认为 is a word).
bool NamesAs(const Context& c) {
  for (std::size_t k = c.i; k > 0 && c.i - k < 6; --k) {
    if (IsOneOf(c.s[k - 1], U"以认评选称封视立列推奉尊") && c.s[k] != U'为') return true;
  }
  return false;
}

// Whether 该行 ending before `end` is "the bank" (该行不良贷款率, 该行行长) rather than "will do"
// or "to do" (这下该行了吧, 不该行此险招, 该行人).
bool IsBankAfterGai(std::u32string_view s, std::size_t end) {
  return end < s.size() && !IsOneOf(s[end], U"了吗吧呢啊此人为动走");
}

// Whether 难处 between `start` and `end` is hard to get along with: after how much so, ending the
// clause (这人很难处, 比较难处), or before a person (难处的同事); 有什么难处, 他的难处 are difficulties.
bool IsHardToGetOnWith(std::u32string_view s, std::size_t start, std::size_t end) {
  const bool degree = EndsWithOneOf(s.substr(0, start), kDegreesOfSo);
  if (degree && (end == s.size() || IsOneOf(s[end], U"啊呀呢吧了"))) return true;
  return end < s.size() && s[end] == U'的' && AheadOf(s, end + 1, kPeopleDealtWith, 1);
}

// Whether the amount at `from` is money (六百元, 两千块), what a 还 after 期 or 月 repays: 最后一期
// 还六百元, 下个月还两千元.
bool IsInstalment(std::u32string_view s, std::size_t from) {
  std::size_t k = from;
  while (k < s.size() && (IsNumeral(s[k]) || IsOneOf(s[k], U"点多余"))) ++k;
  return k > from && k < s.size() && IsOneOf(s[k], U"元块") &&
         (k + 1 == s.size() || !IsOneOf(s[k + 1], U"都也还就"));
}

// Whether 落下 between `start` and `end` is fallen behind on work, la4: before the work left
// undone (落下了不少工作, 落下的课) or ending its clause after it (功课都落下了); 太阳落下了 and
// 工作落下帷幕 fall.
bool FellBehindOn(std::u32string_view s, std::size_t start, std::size_t end) {
  std::size_t k = end;
  if (k < s.size() && IsOneOf(s[k], U"了的")) ++k;
  for (std::u32string_view amount : {U"不少", U"一大堆", U"一堆", U"很多", U"好多", U"许多", U"太多", U"一些", U"几节"}) {
    if (s.substr(k).starts_with(amount)) {
      k += amount.size();
      if (k < s.size() && s[k] == U'的') ++k;
      break;
    }
  }
  if (AheadOf(s, k, kWorkFallenBehindOn, 1)) return true;
  std::u32string_view before = s.substr(0, start);
  if (!before.empty() && IsOneOf(before.back(), U"都也又全")) before.remove_suffix(1);
  return EndsWithOneOf(before, kWorkFallenBehindOn) && (end == s.size() || IsOneOf(s[end], U"了啦"));
}

// Whether 长 at `i` is a bit too long, ending its clause after what takes a while: 就是周期长了点,
// 时间长了一点 (个子长了点, 长了点肉 grew).
bool IsABitLong(std::u32string_view s, std::size_t i) {
  if (!s.substr(i + 1).starts_with(U"了") || !EndsWithOneOf(Behind(s, i, 3), kLongSpans)) return false;
  for (std::u32string_view bit : {U"点", U"一点", U"些", U"一些", U"点儿"}) {
    const std::size_t after = i + 2 + bit.size();
    if (s.substr(i + 2).starts_with(bit) && (after == s.size() || IsOneOf(s[after], U"吧啊呢呀"))) return true;
  }
  return false;
}

// 漂 said alone or before a verb's ending (漂着, 漂到, 漂过): floats, piao1, but bleaches, piao3,
// where hair, colour or dye is near (头发漂过, 漂完再染, 颜色先漂到8度, 漂完头皮) and rinses in
// 漂一漂.
std::string_view FloatsOrBleaches(std::u32string_view s, std::size_t i) {
  const std::u32string_view before = Behind(s, i, 8);
  const std::u32string_view after = s.substr(i + 1, 4);
  if (before.find_first_of(U"发染色") != std::u32string_view::npos ||
      after.find_first_of(U"染色发头") != std::u32string_view::npos || after.starts_with(U"一漂")) {
    return "piao3";
  }
  return "piao1";
}

// The reading of a polyphone the dictionary's words leave open, from its neighbours. Each
// rule is a fact of the language (a measure word after a numeral, the head of an office after
// its place), not of one text.
std::string_view ContextRule(const Context& c) {
  const char32_t prev = c.Previous();
  const char32_t next = c.Next();
  auto nextIn = [next](std::u32string_view set) { return next != U'\0' && IsOneOf(next, set); };
  auto prevIn = [prev](std::u32string_view set) { return prev != U'\0' && IsOneOf(prev, set); };
  switch (c.s[c.i]) {
    case U'了':
      // 做个了断, 恩怨了断: to settle (the list's 了断 loses to the particle)
      if (next == U'断' && (c.Next(2) == U'\0' || IsOneOf(c.Next(2), U"吧吗呢")) && prevIn(U"个做来自去怨仇")) {
        return "liao3";
      }
      // 吃不了, 走得了吗: the potential complement "can" where it ends the phrase; 真了得.
      if (next == U'\0' || IsOneOf(next, U"吗吧呢么啊嘛")) {
        if ((prev == U'不' && c.i >= 2) || (prev == U'得' && c.previousAloneReading == "de5")) return "liao3";
      }
      return next == U'得' && c.Next(2) == U'\0' ? "liao3" : "le5";
    case U'着':  // 他着了凉, 灯着了, 找着了: caught, alight, found (等着了 is the particle)
      // 着不了火, 一拧就着, 一点就着: the engine or the fire catches
      if (c.alone && ((next == U'不' && c.Next(2) == U'了' && c.Next(3) == U'火') ||
                      (next == U'\0' && prev == U'就' && c.i >= 2 && IsOneOf(c.Previous(2), U"拧点打按踩")))) {
        return "zhao2";
      }
      // 请着正装, 着工装上岗: worn (着装 is a word of its own)
      // (摸着西装, 拿着校服: the particle after a verb)
      if (c.alone && (c.i == 0 || prevIn(U"请须需应要均一身")) && AheadInClause(c, kWorn, 1, 1)) return "zhuo2";
      // 建议着厚外套, 宜着长袖: worn, in advice on what to put on (穿着外套 is the particle)
      if (c.alone && ((prev == U'议' && c.Previous(2) == U'建') || prevIn(U"宜可")) && AheadInClause(c, kWorn, 1, 2)) {
        return "zhuo2";
      }
      // 叶片着生于茎顶: borne on, a plant's part (看着生在这里的人 is the particle)
      if (c.alone && next == U'生' && IsOneOf(c.Next(2), U"于在") && c.previousTag == format::WordTag::kNoun) {
        return "zhuo2";
      }
      // 套不着, 没钓着。: reached, got (没站着, 没坐着 are postures)
      if (c.alone && c.i >= 2 && prev == U'不' && !IsOneOf(c.Previous(2), U"站坐躺蹲跪靠等看听拿穿戴开关亮")) {
        return "zhao2";
      }
      // 着礼部议处, 即着人去请: an order given, opening its clause (扶着人去, 等着刑部的批文 are the
      // particle)
      if (c.alone && (c.i == 0 || prevIn(U"即速快便遂乃立你您")) &&
          ((IsOneOf(next, U"礼吏户兵刑工") && c.Next(2) == U'部') || (next == U'人' && IsOneOf(c.Next(2), U"去速送把")))) {
        return "zhuo2";
      }
      // 脚跟着地, 前脚掌着地时: touching the ground (跟着地图走 follows)
      if (c.alone && next == U'地' && (c.Next(2) == U'\0' || IsOneOf(c.Next(2), U"时后的了，"))) return "zhao2";
      // 没钓着, 没找着 (空调没开着 is a state)
      if (c.alone && c.i >= 2 && c.Previous(2) == U'没' && (next == U'\0' || next == U'呢') &&
          prevIn(U"找钓买借追猜抓碰逮见睡赶捞摸打划够抢")) {
        return "zhao2";
      }
      // 着什么急: hurry (忙着什么急事 is the particle)
      if (next == U'什' && c.Next(2) == U'么' && c.Next(3) == U'急' && (c.i == 0 || prevIn(U"你我他她别用们"))) {
        return "zhao2";
      }
      return next == U'了' && !IsOneOf(c.Next(2), U"解结") &&
                     (prev == U'\0' || prevIn(U"灯火炉吓饿累冻猜找碰摸逮够划钓买借追") ||
                      c.previousTag == format::WordTag::kPronoun)
                 ? "zhao2"
                 : "zhe5";
    case U'们':
      return "men5";
    case U'为':  // 因为 为了 为何 为什么, 为你, 为将来: for; otherwise to be, to act as
      // 图1为本发明实施例提供的示意图, 表2为: the figure is (not "for", whatever follows); 保修期为
      // 12个月或1000工作小时: the period is
      if (c.alone && IsNumeral(prev) && IsOneOf(c.Previous(2), U"图表")) return "wei2";
      if (c.alone && prev == U'期' && (IsNumeral(next) || nextIn(U"半两"))) return "wei2";
      // 主要原因为刀具磨损: the cause is
      // (找原因为自己辩解 is "for")
      if (c.alone && c.i >= 2 && c.Previous(2) == U'原' && prev == U'因' && next != U'自' &&
          !IsOneOf(c.Previous(3), U"找查寻")) {
        return "wei2";
      }
      // 均为现做: all are (均为了, 均为此事 are "for")
      if (c.alone && prevIn(U"均皆") && !nextIn(U"了何") && !(next == U'此' && c.Next(2) == U'事')) return "wei2";
      if ((c.alone || c.wordStart) && AheadInClause(c, kForThat, 2, 12)) return "wei4";  // 为实现目标而奋斗
      // 该研究为后续研究奠定了基础, 为临床工作提供了参考: laid or given for (主要作用为提供参考 is "is")
      if ((c.alone || c.wordStart) && AheadInClause(c, kLaidFor, 2, 20)) return "wei4";
      // 认定为国家级, 划为国家公园, 改为: "as", right after what makes it so
      // (国家规定为员工缴纳社保 is done for them)
      // 该种为我国特有种, 此鸟为国家一级保护动物: is (为我国培养人才 is "for")
      // (政府为国家重点保护动物建立保护区 does it for them)
      if (c.alone && ((next == U'我' && c.Next(2) == U'国') || (next == U'国' && c.Next(2) == U'家')) &&
          AheadInClause(c, kRanksOfAKind, 3, 8) && !AheadInClause(c, kForSomeone, 3, 16) &&
          !AheadInClause(c, kDoneForAKind, 3, 16)) {
        return "wei2";
      }
      // 任命张三为国家发展和改革委员会主任: appointed as
      if (c.alone && (Behind(c.s, c.i, 12).find(U"任命") != std::u32string_view::npos ||
                      Behind(c.s, c.i, 12).find(U"聘任") != std::u32string_view::npos)) {
        return "wei2";
      }
      if (c.alone && prevIn(U"定划改命列选评视称名") &&
          !((AheadInClause(c, kBeneficiaries, 1, 1) || c.nextTag == format::WordTag::kNoun) &&
            AheadInClause(c, kForSomeone, 2, 10))) {
        return "wei2";
      }
      if ((c.alone || c.wordStart) && (nextIn(U"你您我他她它将") || (next == U'大' && c.Next(2) == U'家'))) return "wei4";
      // 为老、弱、病、残、孕让座, 为老幼病残孕服务: for the old, the young, the sick (the list is
      // whom a seat or a service is for; 分为老、中、青三组 is "into")
      if ((c.alone || c.wordStart) && nextIn(U"老幼") && !NamesAs(c) && !prevIn(U"分称划定改列选评视名成作") &&
          (c.Next(2) == U'\0' || IsOneOf(c.Next(2), U"弱幼病残孕"))) {
        return "wei4";
      }
      // (要为群众办实事, 处处为别人着想, 请为老人让座: after a helping verb, a doubled adverb or
      // a request too)
      if ((c.alone || c.wordStart) &&
          (c.previousTag != format::WordTag::kVerb || prevIn(U"要能会应该请") || prev == c.Previous(2)) &&
          !NamesAs(c) &&
          (AheadInClause(c, kInOrderTo, 1, 1) || AheadInClause(c, kBeneficiaries, 1, 1))) {
        return "wei4";  // (辟为纪念馆 is "into")
      }
      // 为人民, 为人类, 为人提供咨询: for; 为人正直, 为人师表: as a person
      if ((c.alone || c.wordStart) && next == U'人') {
        // (注册资本为人民币 is "is")
        const bool forThem = (IsOneOf(c.Next(2), U"民们类") && !(c.Next(2) == U'民' && c.Next(3) == U'币')) ||
                             AheadInClause(c, kForSomeone, 2, 10);
        return forThem ? "wei4" : "wei2";
      }
      if (prevIn(U"因") || ((c.alone || c.wordStart) && nextIn(U"了何什此啥国民"))) return "wei4";
      // 评为, 改为: "as" after a verb; 以X为Y, 选他为代表, 为期, 为主
      if (!c.alone || c.previousTag == format::WordTag::kVerb || nextIn(U"主首期止准宜由例题") ||
          NamesAs(c)) {
        return "wei2";
      }
      // Someone between 为 and the verb: 为人民服务 (宗旨为服务大众 is "is", and so is
      // 公示期为五个工作日).
      if (AheadInClause(c, kWorkingDays, 1, 10)) return "wei2";
      return AheadInClause(c, kForSomeone, 2, 10) ? "wei4" : "wei2";
    case U'长':  // 长大, 校长, 长痘: to grow, the head of
      // 很长脸, 太长个子: gains; 长得很长: long
      if (c.alone && prevIn(U"很太挺真") && nextIn(U"脸个见知本")) return "zhang3";
      if (c.alone && prevIn(U"很太挺真最更多") && !nextIn(U"大高出成满")) return "chang2";
      // 信写得有点长了, 头发有些长了: a little too long (头发一点一点长了回来 grew)
      if (c.alone && prevIn(U"点些") && c.Previous(2) == U'有' && next == U'了') return "chang2";
      // 生在农村，长在城市; 生于上海，长于北京; 长在树干上: grew up, grows (其长在于 is a strength)
      if (c.alone && ((next == U'在' && !prevIn(U"其之所较")) ||
                      (next == U'于' && c.s.substr(0, c.i).find(U"生于") != std::u32string_view::npos))) {
        return "zhang3";
      }
      // 快长啊, 长呀长: grow, said to a plant or a child
      if (c.alone && ((prev == U'快' && nextIn(U"啊呀吧")) || (next == U'呀' && c.Next(2) == U'长') ||
                      (prev == U'呀' && c.Previous(2) == U'长'))) {
        return "zhang3";
      }
      // 都长这么高了, 长那么胖: grown so tall
      if (c.alone && nextIn(U"这那") && c.Next(2) == U'么' && IsOneOf(c.Next(3), U"高大胖壮快")) return "zhang3";
      // 每长1厘米, 一年能长五公分: grows by so much (裙子能长一点吗 is longer)
      // (白昼可长二十多个小时, 暑假能长两个月: as long as)
      if (c.alone && IsNumeral(next) &&
          (prev == U'每' || (prevIn(U"能会可") &&
                             Behind(c.s, c.i, 5).find_first_of(U"年天夜月周") != std::u32string_view::npos &&
                             (AheadInClause(c, kLengthUnits, 2, 6) || AheadInClause(c, kGrowthUnits, 2, 6))))) {
        return "zhang3";
      }
      // 长到1.5米高, 长到五片真叶: grown to (这条路长到看不见尽头 is long)
      // (放长到两米 lengthens)
      if (next == U'到' && !prevIn(U"放拉加延") && (IsNumeral(c.Next(2)) || IsOneOf(c.Next(2), U"了成"))) return "zhang3";
      // 裤子长了一截, 袖子长了: too long (头发长了 grew)
      // (衣服上长了霉, 裤子长了毛球: grew)
      if (c.alone && next == U'了' && prev != U'上' && !IsOneOf(c.Next(2), U"霉毛球虫斑点") &&
          BehindInClause(c, U"裤袖裙衣", 3)) {
        return "chang2";
      }
      if (c.alone && IsABitLong(c.s, c.i)) return "chang2";
      if (nextIn(U"大出满成高胖得着了辈者官老子孙痘斑疮见霉皱肉膘牙")) return "zhang3";
      if (next == U'记' && c.Next(2) == U'性') return "zhang3";  // 不长记性, 长点记性: to learn one's lesson
      // 头发长回来, 长不回来, 长白头发: grows back, grows white hair (长白山, 好景长不了)
      // (长不了肌肉, 长不了个子: can't grow them)
      if (c.alone && (next == U'回' || (next == U'不' && IsOneOf(c.Next(2), U"回出大高胖")) ||
                      (next == U'不' && c.Next(2) == U'了' && AheadInClause(c, kGrowths, 3, 3)) ||
                      (next == U'白' && IsOneOf(c.Next(2), U"头发")))) {
        return "zhang3";
      }
      // 长压疮, 长褥疮, 长血栓, 长茧子: to grow, of a sore or a clot
      // (时间长压力大, 病程长溃疡难愈 are long)
      if (c.alone && (c.i == 0 || prevIn(U"易会防不没要就再怕总止上")) &&
          (nextIn(U"压褥溃茧瘤疖") || (next == U'血' && c.Next(2) == U'栓'))) {
        return "zhang3";
      }
      if (c.alone && next == U'个' && IsOneOf(c.Next(2), U"子儿头")) return "zhang3";  // 长个子
      if (c.alone && prev == U'外' && c.Previous(2) == U'国') return "zhang3";  // 两国外长: ministers
      // 客厅长6米, 墓室长约3.2米: a length (科长一名 is the head)
      if (c.alone && (IsNumeral(next) || nextIn(U"约达")) && AheadInClause(c, kLengthUnits, 1, 8)) return "chang2";
      // 剧组长达半年的拍摄, 贩毒集团长达5年: as long as (团长达成协议 reaches)
      if (c.alone && next == U'达' && !IsOneOf(c.Next(2), U"成到标")) return "chang2";
      if (prevIn(U"校市省部局处科院组班队团会州县镇村厂所社馆站室首家酋族船机舰连营旅师军司厅署")) return "zhang3";
      return "chang2";
    case U'还':  // 还钱, 还你钱: to give back
      if (nextIn(U"你我他她") && IsOneOf(c.Next(2), U"钱书债")) return "huan2";
      // 还了我的钱: returned (还了解 and 还了得 are "still")
      if (next == U'了' && !IsOneOf(c.Next(2), U"解得")) return "huan2";
      // 发工资还你。, 房贷还没还: paid back, ending the clause
      if (nextIn(U"你我他她") && c.Next(2) == U'\0') return "huan2";
      if (prev == U'没' && c.Previous(2) == U'还' && next == U'\0') return "huan2";
      // 钱没还呢: not yet repaid
      if (prev == U'没' && (next == U'\0' || nextIn(U"呢吧啊")) && BehindInClause(c, U"钱债款账", 6)) return "huan2";
      // 把书还回 (他还回来吗 is "still")
      if (next == U'回' && BehindInClause(c, U"把", 6)) return "huan2";
      // 什么时候还？, 得按月还: the adverb never ends a clause
      if (c.alone && next == U'\0' && c.i > 0) return "huan2";
      // 每月还信用卡, 还不上贷款 (他还没有贷款 is "still")
      // (这点钱还不够还信用卡的: the second 还 repays)
      if (!nextIn(U"没有是在要想能会可背欠") && AheadInClause(c, kDebts, 1, 4) &&
          c.s.substr(c.i + 1, 3).find(U'还') == std::u32string_view::npos) {
        return "huan2";
      }
      // 她还给我打了个电话: also (把书还给我 gives back)
      if (next == U'给' && IsOneOf(c.Next(2), U"你我他她") && IsOneOf(c.Next(3), kDoneForSomeone)) {
        return "hai2";
      }
      // 应还金额, 账单待还, 到期还本, 还上了, 去还一下, 欠债不还, 该还的钱
      if (prevIn(U"应待未已该不") && (next == U'\0' || nextIn(U"金款的被本") || IsNumeral(next))) {
        return "huan2";
      }
      if (next == U'本' && (c.Next(2) == U'\0' || IsOneOf(c.Next(2), U"付金"))) return "huan2";
      if (next == U'上' && c.Next(2) == U'了') return "huan2";
      if (prevIn(U"去来") && next == U'一' && c.Next(2) == U'下') return "huan2";
      if (prev == U'没' && nextIn(U"完清")) return "huan2";  // 还剩两万没还完
      // 子女需要还吗, 到底还不还, 借钱不还怎么办: repay (还不如 and 还不错 are "still")
      // (现在还吗 asks "still"; 为什么还不还书 is "still not")
      if (next == U'吗' && c.Next(2) == U'\0' && prevIn(U"要该用得能")) return "huan2";
      if (next == U'不' && c.Next(2) == U'还' && Behind(c.s, c.i, 8).find(U"什么") == std::u32string_view::npos &&
          !BehindInClause(c, U"怎咋", 8)) {
        return "huan2";
      }
      if (prev == U'不' && nextIn(U"怎可会要该") && BehindInClause(c, U"借欠贷", 6)) return "huan2";
      if (prev == U'生' && nextIn(U"的者率")) return "huan2";  // 生还的希望 (医生还没来 is "still")
      // 每月要还六千多, 能少还几百, 先还一部分, 利息要多还一百多万: an amount repaid
      // (至少还五个人, 最少还十天, 差不多还一个月: still)
      if (c.alone && IsNumeral(next) &&
          (prevIn(U"要先") || (prev == U'少' && !IsOneOf(c.Previous(2), U"至最")) ||
           (prev == U'多' && IsOneOf(c.Previous(2), U"要得会需能")))) {
        return "huan2";
      }
      // 前期还的大多是利息, 每月还的钱: what is repaid (还的确 is "still, indeed")
      if (c.alone && next == U'的' && c.Next(2) != U'确' && (prevIn(U"期月") || BehindInClause(c, U"钱债款贷息", 6))) {
        return "huan2";
      }
      // 每月还多少元, 每期还三千: the instalment repaid
      if (c.alone && prevIn(U"月期") && c.Previous(2) == U'每' &&
          (IsNumeral(next) || (next == U'多' && c.Next(2) == U'少'))) {
        return "huan2";
      }
      // 最后一期还600元, 下个月还2000元: the instalment repaid, in money (下个月还有2000元, 还差600元
      // and 他还600元都不给 are "still")
      if (c.alone && IsNumeral(next) && prevIn(U"期月") && IsInstalment(c.s, c.i + 1)) return "huan2";
      // 还车时, 还车手续: the hire car returned (他还车都不会开 is "still")
      if (next == U'车' && (c.Next(2) == U'\0' || IsOneOf(c.Next(2), U"时后前的了点手地"))) return "huan2";
      // (还清醒吗, 还清楚: still)
      if (next == U'清' && IsOneOf(c.Next(2), U"醒楚晰澈纯静")) return "hai2";
      // 他还手里拿着书: still, before what is in one's hand (打不还手 hits back)
      if (next == U'手' && IsOneOf(c.Next(2), U"里上中头心")) return "hai2";
      // 我也没还嘴, 别还嘴: to talk back (他还嘴硬 is "still")
      if (next == U'嘴' && (c.Next(2) == U'\0' || IsOneOf(c.Next(2), U"了的吧吗呢啊"))) return "huan2";
      return nextIn(U"给钱债款书清乡俗原击手田贷") || prevIn(U"归偿送退交返奉") ? "huan2" : "hai2";
    case U'重':
      // 重走长征路 (太重走不动, 有点重走不快: heavy)
      if (c.alone && next == U'走' && !prevIn(U"很太好挺真较特点子么样") && !IsOneOf(c.Next(2), U"不得了路起")) {
        return "chong2";
      }
      // 尝试重连, 推出重制版, 请先去重: again (重制裁 and 病得很重连饭都吃不下 are heavy)
      if (c.alone && (((next == U'连' || (next == U'制' && c.Next(2) != U'裁')) && !prevIn(U"很太好挺真较特点么样")) ||
                      (prev == U'去' && (next == U'\0' || nextIn(U"后的了"))))) {
        return "chong2";
      }
      // 重发一遍, 重分类, 重分配: again (重发电机 is heavy)
      if ((next == U'发' && c.Next(2) != U'电') || (next == U'分' && IsOneOf(c.Next(2), U"类配组"))) return "chong2";
      // 重填一份, 重录指纹, 重交, 重领, 重定价日: again, on a form (重定 alone is heavy)
      // (任务重交期紧, 分量重定价低 are heavy)
      if ((nextIn(U"填录交报领") || (next == U'定' && c.Next(2) == U'价')) &&
          !EndsWithOneOf(c.s.substr(0, c.i), kHeavyThings)) {
        return "chong2";
      }
      if (IsNumeral(prev) && next == U'天') return "chong2";  // 三十三重天, 九重天: heavens one above another
      // 人生不能重来 (太重来回搬 is heavy)
      if (next == U'来' && !prevIn(U"很太好挺真较特点么样")) return "chong2";
      // 重测信度, 重测法: tested again (太重测不了 is heavy)
      if ((c.alone || c.wordStart) && next == U'测' && !prevIn(U"很太好挺真较特点么样")) return "chong2";
      return nextIn(U"新复叠逢建演申返组写播修提回现归振聚编生围庆阳洋买做启选拍") ? "chong2"
                                                                                   : "zhong4";
    case U'乐':
      return nextIn(U"器队团曲章坛师府谱理律手") || prevIn(U"音声器民奏礼配雅古") ? "yue4" : "le4";
    case U'少':
      // 少侠, 少主, 少帮主: the young master (少主动 is "less active")
      // (少主见状 the young master saw; 年轻人少主见 lacks opinions)
      if (next == U'主' && c.Next(2) == U'见') return IsOneOf(c.Next(3), U"状过了他她到") ? "shao4" : "shao3";
      if (next == U'主') return IsOneOf(c.Next(2), U"动要观意张持流") ? "shao3" : "shao4";
      if (IsOneOf(next, U"帮宗庄门堡") && c.Next(2) == U'主') return "shao4";
      return nextIn(U"年女将校尉爷林妇儿帅侠") ? "shao4" : "shao3";
    case U'种':  // 种了很多树: planted (三种了, 这种了 count kinds)
      if (nextIn(U"了过") && !IsNumeral(prev) && prev != U'各') return "zhong4";
      if (IsNumeral(prev) || prevIn(U"哪该此各几")) return "zhong3";  // 三种豆子, 哪种瓜
      // 种一颗牙, 种颗牙: an implant
      if (c.alone && (next == U'牙' || (nextIn(U"一两几颗个") && AheadInClause(c, kTeeth, 2, 3)))) return "zhong4";
      // 今年种的西瓜, 种出来的土豆, 种下一棵树: planted (多种的, 同种的 count kinds)
      // (近缘种的, 入侵种的, 原生种的 are species)
      if (c.alone && nextIn(U"的出下") && !prevIn(U"多同异良纯变杂某么啥缘侵") &&
          !(prev == U'生' && IsOneOf(c.Previous(2), U"原野共寄"))) {
        return "zhong4";
      }
      if (c.alone && (nextIn(U"得点") || AheadInClause(c, kCrops, 1, 1))) return "zhong4";  // 种点菜, 种水稻
      // 包给别人种吧, 这菜你种吗: planting, ending the clause (就这种吧 is a kind)
      if (c.alone && nextIn(U"吧吗呢") && c.Next(2) == U'\0' && !prevIn(U"这那么啥样")) return "zhong4";
      // 每隔5米种一棵, 每人种5棵, 要种多少棵, 每行种8株: trees planted, counted
      if (c.alone && (IsNumeral(next) || (next == U'多' && c.Next(2) == U'少')) &&
          AheadInClause(c, kPlantCounts, 1, 4)) {
        return "zhong4";
      }
      // 把树苗种完, 两端都种, 一共能种: planting, ending the clause (这种完全不同 and 外来种 are kinds)
      if (c.alone && ((next == U'完' && !IsOneOf(c.Next(2), U"全美整善备成")) ||
                      (next == U'\0' && prevIn(U"都要能再也")))) {
        return "zhong4";
      }
      return nextIn(U"植地田树菜花痘在着玉瓜豆稻麦棉茶小苗于满") || prevIn(U"耕播栽接引套抢复改补")
                 ? "zhong4"
                 : "zhong3";
    case U'数':  // 数一数, 数了数, 数不清, 数到十: to count
      if (c.alone && prev == U'倒' && c.previousAloneReading == "dao4") return "shu3";  // 倒数十秒
      if (c.alone && prev == U'制' && c.Previous(2) == U'进') return "shu4";  // 二进制数一千一百零一: a number
      // 数对了, 数错了: counted (这个数对吗 is a number)
      if (nextIn(U"对错") && c.Next(2) == U'了') return "shu3";
      // 线程数不宜过多, 连接数不能太大: a number (数不清, 数不出来, 数不到十 count)
      if (next == U'不' && (prevIn(U"人次参程接总岁分位倍函系指变为数") || IsOneOf(c.Next(2), U"宜能得足超够限"))) {
        return "shu4";
      }
      // 座位数一百五十八, 床位数一千张: the number of seats or beds (数一百下 counts)
      // (把座位数一数, 床位数一下 count them)
      if (prev == U'位' && IsOneOf(c.Previous(2), U"座床车铺泊机岗") && next == U'一' && !IsOneOf(c.Next(2), U"数下遍次")) {
        return "shu4";
      }
      // (数来数去, 数也数不清)
      if (nextIn(U"了着过不清到得一钱星") || (c.alone && nextIn(U"来也") && c.Next(2) == U'数') ||
          (c.alone && prev == U'又' && c.Previous(3) == U'数') ||  // 数了又数
          (c.alone && next == U'\0' && prevIn(U"起来再先")) ||  // 跟我一起数
          (c.alone && next == U'鸭') ||  // 数鸭子
          ((prev == U'了' || prev == U'一') && c.Previous(2) == U'数')) {
        return "shu3";
      }
      return "shu4";
    case U'只':  // 一只猫: the measure word
      // 多只个股, 十多只新股, 好多只: several (最多只能, 大多只是: only)
      if (prev == U'多' && (c.i == 1 || IsNumeral(c.Previous(2)) || IsOneOf(c.Previous(2), U"很好许众有")) &&
          !nextIn(U"能会是有要需剩用够得可在为好")) {
        return "zhi1";
      }
      // 鸡有多少只, 兔的只数: counted animals (多少只能 is "only")
      if ((prev == U'少' && c.Previous(2) == U'多' && !nextIn(U"能会是有要需剩用够得可在为好")) ||
          (c.alone && next == U'数' && c.Next(2) == U'\0')) {
        return "zhi1";
      }
      if (c.alone && prev == U'只' && c.Previous(2) == U'一') return "zhi1";  // 一只只小鸭子
      if (c.wordStart && nextIn(U"剩有能要") && IsCodeDigits(c.s, c.i)) return "zhi3";  // D301只剩, G7035只有
      if (prev == U'整' && IsOneOf(c.Previous(2), U"一两半")) return "zhi1";  // 一整只烤鸭
      // 80%只需18分钟, 满30只需再付1元: only needs (三只需要喂, 这五只需分开, 每只需缴纳 count animals)
      if (next == U'需' && c.Next(2) != U'要') {
        const bool counted = prevIn(U"每几") || (IsNumeral(prev) && IsOneOf(c.Previous(2), U"这那哪每"));
        return counted ? "zhi1" : "zhi3";
      }
      // 离第一只差200票, 离前三只差: only short of the place named
      // (第一只差点掉进水里 counts a duckling)
      if (c.alone && next == U'差' && c.Next(2) != U'点' && IsNumeral(prev) && BehindInClause(c, U"第前", 3)) return "zhi3";
      // 养了只猫, 买了只小狗: (一)只 after a verb and 了, before an animal (除了只是 is "only")
      if (c.alone && prev == U'了' && c.Previous(2) != U'除' &&
          (IsOneOf(next, kAnimals) || (next == U'小' && IsOneOf(c.Next(2), kAnimals)))) {
        return "zhi1";
      }
      // 这只是, 那只能: only (这只猫, 那只会说话的鹦鹉 count)
      if (prevIn(U"这那") && nextIn(U"是能")) return "zhi3";
      return IsNumeral(prev) || nextIn(U"身眼手脚") ? "zhi1" : "zhi3";
    case U'差':  // lacking or poor (就差你了, 越来越差); a difference after a noun (能量差, 差别)
      if (prevIn(U"出公钦邮信听") || nextIn(U"事役遣使")) return "chai1";
      // 两数之差, 和与差, 差等于被减数减去减数: the difference
      // (和加差)除以二, 差倍问题: the difference in sums
      if (prevIn(U"的之和与加减乘除") || (prev == U'\0' && nextIn(U"是等为")) || next == U'倍') return "cha1";
      if (nextIn(U"了不点劲得远些太一会") || prevIn(U"太很真最较相越就还只")) return "cha4";
      // 成绩差, 信号差。: poor, ending the clause
      if (c.alone && next == U'\0') return "cha4";
      return c.alone && c.previousTag != format::WordTag::kNoun ? "cha4" : "cha1";
    case U'处':  // 处五十元以下罚款: to fine or sentence (最窄处十米, 收银处三号台 are places)
      // 处对象, 处不来, 处得挺好: to get along
      if (c.alone && ((next == U'对' && c.Next(2) == U'象') || (next == U'不' && c.Next(2) == U'来') ||
                      (next == U'得' && IsOneOf(c.Next(2), U"来挺很好不")))) {
        return "chu3";
      }
      if (c.alone && IsNumeral(next) && AheadInClause(c, kPenalties, 1, 16)) return "chu3";
      // 处违法所得二倍以上十倍以下的罚款: a fine counted on the gains or the goods' value
      if (c.alone && AheadInClause(c, kPenaltyBases, 1, 1) && AheadInClause(c, kPenalties, 3, 24)) return "chu3";
      if (c.alone && prev == U'所' && c.previousLength == 1) return "chu3";  // 公司所处行业: where it stands
      if (c.alone && AheadInClause(c, kImposed, 1, 1)) return "chu3";  // 处警告, 处拘留
      // (what follows a word that ends in 处 is no object of it: 多处决口, 三处塌方)
      return (c.alone || !c.wordEnd) && nextIn(U"理于在置分罚境事决死世方女") ? "chu3" : "chu4";
    case U'儿':  // 说段儿, 蒸羊羔儿: the suffix on a word the dictionary lacks
      // (一儿一女, 吾儿, 膝下无儿: a son; 巨大儿, 低体重儿: a newborn; 婉儿, 蓉儿: a girl's name;
      // 帖木儿: a foreign name)
      return c.alone && c.i > 0 && !prevIn(U"一二两三几吾我你他她其女婴孤幼男妻孙生的之个无有重大") &&
                     !prevIn(kGivenNames) && !prevIn(kForeignNameEnds)
                 ? "r5"
                 : "";
    case U'漂':  // 船漂了很远: floats; 头发漂过: bleached (漂亮 is a word of its own)
      return c.alone ? FloatsOrBleaches(c.s, c.i) : std::string_view();
    case U'蒙':  // 全靠蒙, 瞎蒙, 蒙对了: a guess (蒙古, 启蒙 are words of their own)
      return c.alone && (prevIn(U"靠瞎乱") || nextIn(U"对错中")) ? "meng1" : std::string_view();
    case U'呀':  // 找呀找, 真多呀, 你呀: the particle after a word (呀，下雪了 cries out at the start)
      // (门呀的一声开了: the creak)
      if (c.alone && next == U'的' && c.Next(2) == U'一' && c.Next(3) == U'声') return "ya1";
      return c.alone && c.i > 0 ? "ya5" : std::string_view();
    case U'哪':  // 天哪, 快来人哪, 您哪: the particle ending a call (你去哪 asks where)
      return c.alone && next == U'\0' && prevIn(U"天人您") ? "na5" : std::string_view();
    case U'闷':  // 闷在屋里: shut in, mēn (闷闷不乐 is gloomy)
      return c.alone && next == U'在' ? "men1" : std::string_view();
    case U'晃':  // 晃一晃: the doubled verb keeps its tone (一晃而过 is a word of its own)
      return c.alone && prev == U'一' && c.Previous(2) == U'晃' ? "huang4" : std::string_view();
    case U'载':  // 不载旅客, 载客: to carry (记载, 下载 are words of their own)
      if (c.alone && (nextIn(U"客货车") || (nextIn(U"旅乘") && c.Next(2) == U'客'))) return "zai4";  // 载车一百二十辆
      if (c.alone && nextIn(U"着了") && c.i > 0) return "zai4";  // 船上载着货物, 车上载了十个人: carried
      return {};
    case U'朝':
      return nextIn(U"阳气夕晖霞露暮思") || prevIn(U"今明") ? "zhao1" : "chao2";
    case U'转':  // 不停地转, 绕着太阳转, 转着, 一千四百转: to spin (钱已转, 求转 transfer)
      // 一零一零转十进制, 转二进制: a number converted to another base
      if (c.alone && c.s.substr(c.i + 1, 4).find(U"进制") != std::u32string_view::npos) return "zhuan3";
      // 每10股转4股: shares converted (a bonus issue)
      if (c.alone && IsNumeral(prev) && IsNumeral(next) && BehindInClause(c, U"股", 6)) return "zhuan3";
      if (c.alone && next == U'\0' &&
          (prevIn(U"地团乱直在") || BehindInClause(c, U"绕围", 8))) {
        return "zhuan4";
      }
      // 风扇转得很厉害, 轮子转得很快: spinning
      if (c.alone && next == U'得' && BehindInClause(c, U"扇轮盘陀螺", 4)) return "zhuan4";
      if (c.alone && next == U'一' && c.Next(2) == U'圈') return "zhuan4";  // 转一圈: go round
      if (c.alone && next == U'了' && c.s.substr(c.i + 2, 4).find(U'圈') != std::u32string_view::npos) return "zhuan4";
      // 分针转过, 每分钟转6°, 转了90°: a hand turning through degrees
      if (c.alone && (prevIn(U"针") || ((IsNumeral(next) || (next == U'了' && IsNumeral(c.Next(2)))) &&
                                        AheadInClause(c, kTurns, 1, 6)))) {
        return "zhuan4";
      }
      // 六六六六转二, 转分机: put through to an extension, digits on both sides (三千转一圈 spins)
      if (c.alone && ((IsNumeral(prev) && IsOneOf(prev, U"零一二三四五六七八九") && IsNumeral(next) &&
                       !AheadInClause(c, kTurns, 1, 6) && !nextIn(U"百千万")) ||
                      (next == U'分' && c.Next(2) == U'机'))) {
        return "zhuan3";
      }
      // 转着, 三千转 (画面一转 and 我不转了 turn or transfer)
      // (给小三转了五万: to a nickname ending in a numeral, transferred)
      if (c.alone && (next == U'着' || (IsNumeral(prev) && prev != U'一' && !IsOneOf(c.Previous(2), U"小老")))) {
        return "zhuan4";
      }
      return nextIn(U"动圈速盘悠椅台子") || prevIn(U"旋打自公倒空") ? "zhuan4" : "zhuan3";
    case U'将':  // 其部将: his officers; 财政部将发行: the ministry will
      if (c.alone && IsChessMove(c)) return "jiang4";  // 黑将4平5: the general on the board
      if (c.alone && prev == U'做') return "jiang4";     // 258做将: the pair of a mahjong hand
      if (prev == U'部') return c.previousAloneReading.empty() ? "jiang1" : "jiang4";
      // 敌将, 守将, 参将: an officer, where the character before stands alone (遵守将 will)
      if (prevIn(U"敌守副参裨骁") && !c.previousAloneReading.empty()) return "jiang4";
      // 秦将白起, 楚将项燕: a general of an old state (韩将, 越将 and 美将 are today's countries,
      // which will; 秦将于 and 秦将其 will too, and so do 小吴将, 老赵将 and 到齐将)
      if (prevIn(U"秦楚魏蜀晋齐赵燕吴唐宋隋辽") && !c.previousAloneReading.empty() &&
          !IsOneOf(c.Previous(2), U"小老阿到") && !nextIn(U"于会要在把对其以被向与从成为使让给已也都还之")) {
        return "jiang4";
      }
      if (c.alone && prev == U'败' && c.Previous(2) == U'失') return "jiang1";  // 拼团失败将自动退款: will
      // 请业主将车辆挪走, 车主将: the owner will
      if (c.alone && prev == U'主' && c.previousLength > 1 && IsOneOf(c.Previous(2), kOwners)) return "jiang1";
      return nextIn(U"军领士官帅") || prevIn(U"名主武猛老少中上干小女良败战悍骁勇爱") ? "jiang4"
                                                                                      : "jiang1";
    case U'背': {
      if (next == U'着' && c.Next(2) == U'手') return "bei4";  // 背着手: hands behind the back
      // 背在背上, 背在肩上, 背包背在身前: carried (双手背在身后 is held behind)
      if (c.alone && next == U'在' && IsOneOf(c.Next(3), U"上前") && IsOneOf(c.Next(2), U"背肩身")) {
        return "bei1";
      }
      // 在月背着陆, 背着陆地, 背着陆叔叔哭: the back, or behind someone's back
      if (next == U'着' && c.Next(2) == U'陆') return "bei4";
      // 换我背他, 爸爸背孩子上楼, 把老人背下楼: carried on the back (背他写的诗 and 背孩子们的名字
      // recite: a 的 close after the person is no carrying)
      const bool recited = c.s.substr(c.i + 1, 5).find(U'的') != std::u32string_view::npos;
      if (c.alone && !recited &&
          (nextIn(U"他她我你") || AheadInClause(c, kCarriedPeople, 1, 1) ||
           (next == U'下' && IsOneOf(c.Next(2), U"楼山坡")))) {
        return "bei1";
      }
      // 可以单肩背, 双肩背着: carried on one shoulder or both (肩背酸痛 is the back)
      if (c.alone && prev == U'肩' && IsOneOf(c.Previous(2), U"单双") && (next == U'\0' || nextIn(U"着也都吧的"))) {
        return "bei1";
      }
      // (背双肩包 carries; 腰背双肩酸痛 is the back)
      return nextIn(U"包负着起债") || (c.alone && next == U'双' && c.Next(2) == U'肩') ? "bei1" : "bei4";
    }
    case U'假':
      // 请了两天假, 休了一周假: days of leave
      if (c.alone && prevIn(U"天周月") && BehindInClause(c, U"请休放", 6)) return "jia4";
      // 补周五的假, 我的假还没批: one's leave
      if (c.alone && prev == U'的' && (next == U'\0' || nextIn(U"了吧呢还已批都")) &&
          (BehindInClause(c, U"请补休销调批", 8) || next == U'批' || c.Next(2) == U'批' || c.Next(3) == U'批')) {
        return "jia4";
      }
      return nextIn(U"期日条") || prevIn(U"放休请度病年暑寒婚产事") ? "jia4" : "jia3";
    case U'传':  // 列传, 自传: a biography
      // (已经传了三代, 曾经传到, 真正传下来: handed down)
      if (c.alone && ((prev == U'经' && IsOneOf(c.Previous(2), U"已曾")) || (prev == U'正' && IsOneOf(c.Previous(2), U"真公")))) {
        return "chuan2";
      }
      return nextIn(U"记略") || prevIn(U"自列外正经评别本立作前后") ? "zhuan4" : "chuan2";
    case U'藏':
      // (the 西 of 东西 is no Tibet: 把东西藏好)
      return nextIn(U"族语文区传医南北东人地獒历") || (prevIn(U"西青宝经道") && c.Previous(2) != U'东')
                 ? "zang4"
                 : "cang2";
    case U'调':  // 调到26度, 调小一点: to adjust (调到北京 transfers)
      // 调个汁, 先调一碗酱汁: mixed (a sauce)
      // (从仓库调一箱橙汁过来 fetches)
      if (c.alone && (next == U'汁' || (nextIn(U"个一") && c.s.substr(c.i + 1, 5).find(U'汁') != std::u32string_view::npos)) &&
          !BehindInClause(c, U"从", 8) && c.s.substr(c.i).find(U"过来") == std::u32string_view::npos) {
        return "tiao2";
      }
      // 里程表被调过, 公里数被调了: wound back (他被调过来 is transferred)
      if (c.alone && nextIn(U"过了") && c.Next(2) != U'来' && c.Next(2) != U'去' &&
          (Behind(c.s, c.i, 8).find(U"里程") != std::u32string_view::npos ||
           Behind(c.s, c.i, 8).find(U"码表") != std::u32string_view::npos ||
           c.s.substr(0, c.i).find(U"公里数") != std::u32string_view::npos)) {
        return "tiao2";
      }
      // 调一下座椅, 调了调琴弦, 调一调, 调平: adjusted a little, levelled (调一下监控, 调一下人手
      // fetch and transfer)
      if (c.alone && ((next == U'一' && (c.Next(2) == U'调' || (c.Next(2) == U'下' && !IsFetched(c)))) ||
                      (next == U'了' && c.Next(2) == U'调') ||
                      ((prev == U'一' || prev == U'了') && c.Previous(2) == U'调') || next == U'平')) {
        return "tiao2";
      }
      if (c.alone && (nextIn(U"小大高低升降成好亮暗") || ((next == U'到' || next == U'至') && IsSetting(c)))) {
        return "tiao2";
      }
      if (next == U'结' && c.Next(2) == U'构') return "tiao2";  // 调结构
      // 再调200单过来, 调了300单: stock moved between stores
      if (c.alone && (IsNumeral(next) || (next == U'了' && IsNumeral(c.Next(2)))) && AheadInClause(c, kGoodsCounts, 1, 6)) {
        return "diao4";
      }
      if (next == U'直' && !IsOneOf(c.Next(2), U"升属播接达辖")) return "tiao2";  // 调直座椅靠背
      // 先调曝光, 调了很久, 白平衡不好调, 调通了, 调了三天: to adjust or tune, said alone (调走,
      // 调他过来, 调兵, 调档案, 调了三个人 move or fetch; 歌的调太高, 走调, C调的, 木质调 are keys
      // and notes)
      if (c.alone && !nextIn(U"走往回入出离去来过个人兵岗职档令包任派你我他她到至头一直物军号") &&
          !prevIn(U"的个走跑移质香") && !(c.i == 0 && (next == U'\0' || next == U'的')) &&
          !(prevIn(U"前后中") && nextIn(U"是为")) && !IsPerfumeNote(c) && !IsPostedTo(c) && !IsKeyOfMusic(c) &&
          !AheadInClause(c, kFetched, 1, 1) && !(next == U'了' && CountsPeopleAhead(c))) {
        return "tiao2";
      }
      return nextIn(U"节整和解控剂味制配皮教理试停侃戏料匀养适校参") ? "tiao2" : "diao4";
    case U'地':  // 慢慢地走: the adverbial particle after an adverb or adjective
      if (c.alone && prev == U'就' && c.previousLength == 1) return "di4";  // 全军就地扎营: on the spot
      if (c.alone && prev == U'多' && IsOneOf(c.Previous(2), U"更较越很太")) return "de5";  // 更多地了解
      // 全面地了解, 一味地追求, 实事求是地说, 历史地看待: how it is done, before the verb
      if (c.alone && c.previousLength > 1 && c.nextTag == format::WordTag::kVerb &&
          (c.previousTag == format::WordTag::kAdjective || c.previousTag == format::WordTag::kAdverb ||
           c.previousTag == format::WordTag::kIdiom)) {
        return "de5";
      }
      if (c.alone && EndsWithOneOf(c.s.substr(0, c.i), kMannerWords)) return "de5";
      // 开心地笑, 激动地说: a word of feeling (tagged as a verb) before a verb (安置地建起了 is a
      // place)
      if (c.alone && c.previousTag == format::WordTag::kVerb && c.previousLength > 1 &&
          (c.nextTag == format::WordTag::kVerb || nextIn(U"笑说哭叫跑看走喊问答望")) &&
          IsOneOf(prev, U"心意迷奋动惊怒喜悦气怕急愧恼")) {
        return "de5";
      }
      // 飞快地跑, 大声地喊, 勉强地笑, 头也不回地走了: how someone moves or speaks (这地看着挺肥,
      // 这块地走过去 and 跪拜在地说 are land)
      if (c.alone && c.i > 0 && nextIn(U"走跑喊笑说看哭叫问答望摇站坐躺") && !IsNumeral(prev) &&
          !prevIn(U"在于落倒满遍下上草土田多各块片亩") &&
          c.previousTag != format::WordTag::kNoun && c.previousTag != format::WordTag::kMeasure &&
          c.previousTag != format::WordTag::kPronoun) {
        return "de5";
      }
      // 可拆卸地连接, 可转动地安装: how a part is joined (可用地块 and 可开发地区 are land)
      if (c.alone && c.previousLength > 1 && c.i >= c.previousLength && !nextIn(U"块区带段") &&
          ((c.previousLength > 2 && c.s[c.i - c.previousLength] == U'可') ||
           (c.previousTag == format::WordTag::kVerb && c.i > c.previousLength &&
            c.s[c.i - c.previousLength - 1] == U'可'))) {
        return "de5";
      }
      // 选择性地, 历史性地, 创造性地: an adverb made of a word in 性
      // (酸性地种茶叶: acid soil)
      if (c.alone && prev == U'性' && c.previousLength > 1 && next != U'\0' && !nextIn(U"种里上块区带")) {
        return "de5";
      }
      // 原原本本地, 一张张地, 仔仔细细地: a doubled word of manner
      if (c.alone && c.i >= 2 && prev == c.Previous(2) && !IsNumeral(prev) && next != U'\0') return "de5";
      // 止不住地流, 忍不住地笑: how it went on
      if (c.alone && prev == U'住' && c.Previous(2) == U'不') return "de5";
      // 嗖地一下, 砰地一声: after the sound, how it went
      if (c.alone && IsOneOf(prev, U"嗖砰啪嘭咚哗轰呼唰噌咔嘎吱哐扑噗") && c.previousLength == 1) return "de5";
      // 一个一个地, 一步一步地, 一五一十地, 一瘸一拐地: one by one, in every detail
      if (c.alone && c.i >= 4 && c.Previous(2) == U'一' && c.Previous(4) == U'一') return "de5";
      return !c.alone || next == U'\0' || c.previousTag == format::WordTag::kNoun ||
                     (c.previousTag != format::WordTag::kAdverb && c.previousTag != format::WordTag::kAdjective &&
                      c.previousTag != format::WordTag::kIdiom)
                 ? "di4"
                 : "de5";
    case U'得': {  // 跑得快: the complement particle after a verb or adjective; 我得走: must
      constexpr std::u32string_view kStrains = U"气急吓累冻饿热冷笑哭疼痛怕乐酸麻胀困痒馋";
      if (next == U'\0') return prev == U'了' ? "de5" : "de2";  // 了得
      // 烙得两面焦黄, 炖得软烂: how it was cooked
      // (旋蒸得粗产物 obtains)
      if (c.alone && c.previousLength == 1 && IsOneOf(prev, U"烙煎蒸煮炖烤炸炒卤焖烧晾晒泡") && next != U'\0' &&
          !IsOneOf(next, U"了粗纯") && c.Previous(2) != U'旋') {
        return "de5";
      }
      // 修个手机得多少钱, 走着去得多长时间: must, what it takes (他得多少分 scores)
      // (他家每月能得多少钱 gets)
      if (c.alone && next == U'多' && IsOneOf(c.Next(2), U"少长久") && !prevIn(U"能可会获") &&
          (c.Next(2) == U'久' || c.s.substr(c.i + 3, 3).find_first_of(U"钱时天") != std::u32string_view::npos)) {
        return "dei3";
      }
      // 窃得现金, 骗得钱财: obtained by theft or fraud
      // (骗得团团转, 偷得一干二净: how much)
      if (c.alone && prevIn(U"窃骗诈偷") && nextIn(U"现钱财款物巨资金赃")) return "de2";
      // 眼红得不得了, 高兴得不得了: so much that it is beyond words
      if (c.alone && c.i > 0 && c.s.substr(c.i + 1).starts_with(U"不得了")) return "de5";
      // 小明得了一百分: scored
      if (c.alone && next == U'了' && IsNumeral(c.Next(2)) &&
          (c.previousTag != format::WordTag::kVerb || (c.previousLength > 1 && ScoredPoints(c)))) {
        return "de2";  // (考试得了一百分; 撑得了二十分钟 is "can")
      }
      if (c.alone && next == U'了' && c.Next(2) == U'第') return "de2";  // 考试得了第一名: came first
      // 他独得三十八分: scored
      if (c.alone && prevIn(U"独共再又连各") && IsNumeral(next)) return "de2";
      // 他得的是阑尾炎: what he got (说得的确有道理 is the particle)
      if (c.alone && next == U'的' && c.i > 0 && c.Next(2) != U'确') return "de2";
      // 他得了第一名: won (but 吃得了 and 好得了, after a verb or an adjective, are "can")
      if (c.alone && next == U'了' && c.Next(2) != U'解' && c.previousTag != format::WordTag::kVerb &&
          c.previousTag != format::WordTag::kAdjective) {
        return "de2";
      }
      // 容易得结石, 可能是得了皮肤病, 我也得过这种病: caught an illness
      if (c.alone && (prev == U'\0' || prevIn(U"是易会能也都就又再才还曾")) &&
          (AheadInClause(c, kIllnesses, 1, 1) || ((next == U'了' || next == U'过') && AheadInClause(c, kIllnesses, 2, 6)))) {
        return "de2";
      }
      if (c.alone && (c.previousTag == format::WordTag::kPronoun || IsOneOf(prev, U"还就也总都您"))) {
        return "dei3";
      }
      if (c.alone && prev == U'少' && IsOneOf(c.Previous(2), U"至最")) return "dei3";  // 至少得答对几道
      if (c.alone && prev == U'可' && IsOneOf(c.Previous(2), U"你我他她您们这那回次")) return "dei3";  // 你可得小心
      // 这事可得三个人才抬得动: this will need, of a matter named before (每人可得 gets)
      if (c.alone && prev == U'可' && c.Previous(2) == U'事' && IsOneOf(c.Previous(3), U"这那此")) return "dei3";
      // 到期时可得利息, 每人可得一份: can obtain (这可得小心 is "must")
      if (c.alone && prev == U'可' && c.previousLength == 1 &&
          (IsNumeral(next) || c.nextTag == format::WordTag::kNoun)) {
        return "de2";
      }
      if (c.alone && prev == U'儿' && IsOneOf(c.Previous(2), U"玩聊") && next != U'\0' && next != U'了') return "de5";  // 玩儿得正高兴
      // 减压浓缩得粗品, 过滤得白色固体, 纯化得3.2克: a step of the work that yields what it names
      // (过滤得很干净, 浓缩得差不多 are how well)
      if (c.alone && EndsWithOneOf(c.s.substr(0, c.i), kLabSteps) &&
          (nextIn(U"粗产白黄淡无油固棕红浅纯目标滤") || (IsNumeral(next) && next != U'一'))) {
        return "de2";
      }
      if (c.alone && prev == U'能' && (IsNumeral(next) || next == U'冠')) return "de2";  // 场均能得25分
      if (c.alone && IsNumeral(prev) && IsNumeral(c.Previous(2)) && IsNumeral(next)) return "de2";  // 二二得四
      // 这件事得好好商量: must (日子过得好好的 is how it went)
      if (c.alone && next == U'好' && c.Next(2) == U'好' &&
          (c.previousTag == format::WordTag::kNoun || c.previousTag == format::WordTag::kPronoun)) {
        return "dei3";
      }
      // ，得找个搬家公司: must, opening a clause before what has to be done
      // (得重病的人, 得补贴的农户 and 得加分的同学 get them)
      if (c.alone && prev == U'\0' &&
          (nextIn(U"找去买换请等赶想花先再把让做交带看问排") || (next == U'重' && IsOneOf(c.Next(2), U"新开做办写来")) ||
           (next == U'补' && !IsOneOf(c.Next(2), U"贴助")) || (next == U'加' && c.Next(2) != U'分'))) {
        return "dei3";
      }
      // ，得开始减脂了, ，得跑四十分钟: must, opening a clause before any verb with more words after
      // it (得令, 得免 and 得见天日 are the written "got to")
      if (c.alone && prev == U'\0' && c.nextTag == format::WordTag::kVerb && c.i + 2 < c.s.size() &&
          !nextIn(U"令免见闻入享蒙")) {
        return "dei3";
      }
      if (!c.alone && !c.wordStart) return "de5";
      // 雨下得好大, 过得怎么样: how it went
      if (c.alone && prevIn(U"下过") && next != U'\0' && next != U'了') return "de5";
      // 这种药得饭后吃, 周末得把房间收拾一下: must, after what it is said of
      // (速度快得让人窒息: how fast, the list's word ending in an adjective)
      if (c.alone && c.previousTag == format::WordTag::kNoun && !prevIn(U"心所获难值记懂快慢高低好坏美贵") &&
          !prevIn(kStrains) &&
          (nextIn(U"把按赶抓先早马尽去打饭慢花") ||
           (c.previousLength > 1 && c.nextTag == format::WordTag::kVerb && next != U'到'))) {
        return "dei3";
      }
      // 交代得不清楚, 噪音控制得不错: how well it was done, after a word the list calls a noun
      if (c.alone && next == U'不' && c.previousLength > 1 &&
          IsOneOf(c.Next(2), U"错好清够准对少多远高低快慢大小明彻顺理")) {
        return "de5";
      }
      // 地种得好, 枣树结得多: how a crop did (the list calls 种 and 结 nouns)
      if (c.alone && prevIn(U"种结") && nextIn(U"好早晚多少快慢大密稀")) return "de5";
      // 热得满头大汗, 好得很, 累得要命: a complement follows
      if (c.alone && c.i > 0 && nextIn(U"很太满直发要多真那这像让叫受连厉又")) return "de5";
      // 抖得特别响, 刻画得栩栩如生, 写得一手好字: how well it was done (得特等奖 and 得几分 score)
      if (c.alone && c.i > 0 &&
          (nextIn(U"非相格极挺越更栩") || (next == U'特' && c.Next(2) == U'别') ||
           (next == U'几' && c.Next(2) == U'乎') || (next == U'一' && c.Next(2) == U'手'))) {
        return "de5";
      }
      if (c.alone && prevIn(U"催逼") && next != U'\0') return "de5";  // 催得紧: how hard they pressed
      // 刹得住, 扛得住: can hold (他得住院, 得住在这里 must)
      if (c.alone && c.i > 0 && next == U'住' && !IsOneOf(c.Next(2), U"院在宿下进校")) return "de5";
      if (c.alone && next == U'住' && c.Next(2) == U'院') return "dei3";  // 这病得住院: must
      // 气得说不出话, 累得直喘气, 腿酸得不行: how a feeling or a strain showed
      if (c.alone && prevIn(kStrains) && next != U'\0' && next != U'了') {
        return "de5";
      }
      if (c.alone && (c.previousTag == format::WordTag::kVerb || c.previousTag == format::WordTag::kAdjective)) {
        return "de5";
      }
      return "de2";
    }
    case U'中':  // 中了彩票, 考中: to hit, to win (其中了解, 在黑暗中过了三天, 写进计划中了: in)
      // 在上周中了头奖, 彩民中得一等奖, 一等奖中出8注: won a prize (在活动中了解到, 在抽奖中得到,
      // 评奖中出现 are "in")
      if (c.alone && nextIn(U"了得出") && !IsOneOf(c.Next(2), U"解到现") &&
          ((prev == U'奖' && next == U'出' && (IsNumeral(c.Next(2)) || c.Next(2) == U'地')) ||
           (prev != U'奖' && c.s.substr(c.i + 2, 5).find(U'奖') != std::u32string_view::npos))) {
        return "zhong4";
      }
      // 大招没中, 技能都没中: missed (心里没中意 is "in")
      if (c.alone && prev == U'没' && (next == U'\0' || nextIn(U"了啊呢吧"))) return "zhong4";
      // 两罚全中, 5投全中: all made (全中国 is the whole country)
      if (c.alone && prev == U'全' && BehindInClause(c, U"罚投", 4)) return "zhong4";
      if (c.alone && nextIn(U"了过") && c.Next(2) != U'解' && !BehindInClause(c, U"在进入到", 8)) {
        return "zhong4";
      }
      if (c.alone && prevIn(U"考猜射")) return "zhong4";
      // 押中考点: bet right (羁押中, 抵押中 are "in custody", "under mortgage")
      if (c.alone && prev == U'押' && c.previousLength == 1) return "zhong4";
      // 被抽中的同学: drawn (抽中药, 抽中间 are words of their own)
      if (c.alone && prev == U'抽' && c.previousLength == 1) return "zhong4";
      // 考不中, 猜不中, 投不中: missed (说不中听 is "unpleasant")
      if (c.alone && prev == U'不' && IsOneOf(c.Previous(2), U"考猜射投押打选抽击踢")) return "zhong4";
      // 中掌之人, 中剑倒地: hit (会议中掌声, 黑暗中剑光: in)
      if (c.alone && nextIn(U"掌剑箭") && (c.Next(2) == U'\0' || IsOneOf(c.Next(2), U"之者后的而倒身受落了坠阵昏吐重伤亡死"))) {
        return "zhong4";
      }
      // 中鱼了, 中钩: a fish hooked
      if (c.alone && nextIn(U"鱼钩") && (c.i == 0 || BehindInClause(c, U"竿钓漂提易难才没", 6))) return "zhong4";
      // 十八投十一中, 投篮十二中七, 十二罚十中: shots made; 身中三弹: hit
      if (c.alone && IsNumeral(prev) && BehindInClause(c, U"投罚", 6)) return "zhong4";
      // (身中数箭: hit by several)
      if (c.alone && (IsNumeral(next) || next == U'数') && IsOneOf(c.Next(2), U"弹枪刀箭")) return "zhong4";
      return WrittenUsage(c.s[c.i]);
    case U'觉':  // 睡了一觉, 睡个好觉: a sleep
      // 老人觉少, 觉多: sleep, little or much
      if (c.alone && nextIn(U"少多") && (c.Next(2) == U'\0' || IsOneOf(c.Next(2), U"了的"))) return "jiao4";
      // 睡不好觉, 睡好觉, 宝宝闹觉
      if (c.alone && (prev == U'闹' || (prevIn(U"好够足了") && BehindInClause(c, U"睡", 4)))) return "jiao4";
      return c.alone && (prevIn(U"一两几个午懒") || (prev == U'好' && c.Previous(2) == U'个'))
                 ? "jiao4"
                 : "jue2";
    case U'冲':  // 说话很冲, 太冲了, 这么冲: blunt (真冲进火场 rushes)
      if (c.alone && (prevIn(U"很太真挺") || (prev == U'么' && IsOneOf(c.Previous(2), U"这那"))) &&
          (next == U'\0' || nextIn(U"了的啊"))) {
        return "chong4";
      }
      // 冲我笑, 别冲孩子发脾气, 大门冲南: towards someone or somewhere (用清水冲他的眼睛 rinses)
      return c.alone && (nextIn(U"你我他她咱") || (next == U'孩' && c.Next(2) == U'子') ||
                         (nextIn(U"东南西北") && (c.Next(2) == U'\0' || IsOneOf(c.Next(2), U"开的")))) &&
                     !BehindInClause(c, U"水用", 6)
                 ? "chong4"
                 : "chong1";
    case U'塞':  // 塞了一张纸条, 往里塞: to stuff (边塞 and names keep sai4)
      // (什么都往嘴里塞: stuffed, at the end)
      // (能塞一件毛衣, 往箱子里一塞: stuffed in)
      return c.alone && (nextIn(U"了进到满给住入车在") || prevIn(U"往堵") || BehindInClause(c, U"往", 4) ||
                         (next == U'一' && IsOneOf(c.Next(2), U"件床个张本只双袋把条")) || (prev == U'一' && next == U'\0'))
                 ? "sai1"
                 : "sai4";
    case U'干':  // 衣服还没干, 太干了: dry (干活 and 干了三年 are work)
      if (c.alone && prev == U'饼') return "gan1";  // 曲奇饼干
      // 皮肤干，, 空气干: dry, said of the skin or the air (一口气干了十个小时 works)
      // (鼻子干得难受, 喉咙干痛)
      if (c.alone &&
          (prevIn(U"肤唇眼鼻喉嘴咙") || (prev == U'气' && c.Previous(2) == U'空') ||
           (prev == U'子' && IsOneOf(c.Previous(2), U"鼻嗓"))) &&
          (next == U'\0' || nextIn(U"了的燥涩痒得痛疼"))) {
        return "gan1";
      }
      if (c.alone && prevIn(U"肉鱼虾笋菜") && (next == U'\0' || nextIn(U"和、的"))) return "gan1";  // 牦牛肉干
      if (c.alone && prev == U'铺' && nextIn(U"土草沙稻")) return "gan1";  // 铺干土, 铺干稻草: dry
      if (c.alone && nextIn(U"红白") && c.Next(2) == U'葡') return "gan1";  // 干红葡萄酒: dry wine
      if (c.alone && next == U'烧' && !IsOneOf(c.Next(2), U"烤饭锅炉菜")) return "gan1";  // 防干烧, 干烧鱼
      // 衣服还没干 (活还没干 is not done)
      if (c.alone && prevIn(U"没未") && (next == U'\0' || nextIn(U"了呢透")) && BehindInClause(c, U"衣裤袜鞋发漆墨胶被", 6)) {
        return "gan1";
      }
      // (皮肤有点干, 比较干, 嘴唇发干)
      // (捞出沥干, 擦干水分)
      // (够干的了 is work enough: 不够干 is not dry enough)
      if (c.alone && (prevIn(U"太很挺晒吹烤风发沥擦晾烘") || (prev == U'够' && c.Previous(2) == U'不') ||
                      (prev == U'点' && c.Previous(2) == U'有') ||
                      (prev == U'较' && c.Previous(2) == U'比') || (prev == U'常' && c.Previous(2) == U'非') ||
                      (prev == U'别' && c.Previous(2) == U'特')) &&
          (next == U'\0' || nextIn(U"了的透燥啊水后"))) {
        return "gan1";
      }
      return WrittenUsage(c.s[c.i]);
    case U'攒':  // 攒钱: to save up; 攒尖顶, 斗拱两攒 and 众星攒月 gather, cuan2
      return nextIn(U"尖聚簇月裘私心集拢竹锋蚁锦") || (IsNumeral(prev) && prev != U'一') ? "cuan2"
                                                                                        : "zan3";
    case U'盛':  // 盛一碗饭, 炒至凝固后盛出: to ladle (盛大, 茂盛 are sheng4)
      if (c.alone && next == U'水' && BehindInClause(c, U"容器碗杯盆桶锅", 6)) return "cheng2";  // 容器盛水
      if (c.alone && next == U'一') return IsOneOf(c.Next(2), U"碗勺盆杯盘") ? "cheng2" : "sheng4";
      // 盛了一碗饭, 多盛点
      if (c.alone && next == U'了' && c.Next(2) == U'一' && IsOneOf(c.Next(3), U"碗勺盆杯盘")) return "cheng2";
      if (c.alone && nextIn(U"不得") && c.Next(2) == U'下') return "cheng2";  // 盛不下, 盛得下
      if (c.alone && prevIn(U"以能可够") && IsNumeral(next)) return "cheng2";  // 可以盛三两米饭
      // 杯中盛有盐水, 盛了半杯水, 能盛多少毫升: holds
      if (c.alone && (next == U'有' || (next == U'了' && IsOneOf(c.Next(2), U"半一两")) ||
                      (next == U'多' && c.Next(2) == U'少'))) {
        return "cheng2";
      }
      if (c.alone && next == U'过' && IsOneOf(c.Next(2), U"油水汤饭菜")) return "cheng2";  // 盛过油的容器
      return c.alone && nextIn(U"出饭汤碗满入进到在点好") ? "cheng2" : "sheng4";
    case U'空':  // 空一行, 空两格: to leave blank (空二十年 stands empty)
      // 把时间空出来, 空出一个位置: to free (空出口 is an empty exit)
      if (c.alone && next == U'出' && (c.Next(2) == U'来' || IsNumeral(c.Next(2)))) return "kong4";
      // 第一空, 每个空填一个词: a blank to fill in
      // (那个空瓶子, 每个空杯子 are empty)
      if (c.alone && ((IsNumeral(prev) && c.Previous(2) == U'第') ||
                      (prev == U'个' && IsOneOf(c.Previous(2), U"每这那") &&
                       (next == U'\0' || nextIn(U"填后前里中都只档当") || IsNumeral(next))) ||
                      (next == U'填') || (prev == U'每' && IsNumeral(next)))) {  // 每空2分
        return "kong4";
      }
      return c.alone && IsNumeral(next) && IsOneOf(c.Next(2), U"行格字位个") ? "kong4" : "kong1";
    case U'撒':  // 撒上一点盐, 撒点盐: to sprinkle (撒谎, 撒点娇, 把网撒进海里 are sa1)
      if (c.alone && next == U'点') return IsOneOf(c.Next(2), U"盐糖粉葱胡面芝香孜") ? "sa3" : "sa1";
      if (c.alone && next == U'一' && IsOneOf(c.Next(2), U"层把些点小")) return "sa3";  // 撒一层可可粉
      // 种子撒在地里, 撒了一地: scattered (把气撒在我身上 vents)
      if (c.alone && next == U'在' && !BehindInClause(c, U"气火", 4)) return "sa3";
      if (c.alone && next == U'了' && c.Next(2) == U'一' && c.Next(3) == U'地') return "sa3";
      return c.alone && nextIn(U"上些盐糖满入") ? "sa3" : "sa1";
    case U'什':
      return nextIn(U"么麽") ? "shen2" : "shi2";
    case U'鲜':  // 鲜有, 鲜为人知: seldom
      return nextIn(U"有少为见矣") ? "xian3" : "xian1";
    case U'落':  // 作业落在家里了, 钥匙落家里了: left behind by mistake (目光落在她身上, 飞机落在跑道上 fall)
      if (next == U'下' && (c.alone || c.wordStart) && FellBehindOn(c.s, c.i, c.i + 2)) return "la4";
      if (c.alone && EndsWithOneOf(Behind(c.s, c.i, 4), kLeftBehindThings)) {
        const std::size_t at = c.i + (next == U'在' ? 2 : 1);
        for (std::u32string_view place : kPlacesLeftAt) {
          const std::size_t after = at + place.size();
          if (c.s.substr(std::min(at, c.s.size())).starts_with(place) && after < c.s.size() &&
              IsOneOf(c.s[after], U"了啦")) {
            return "la4";
          }
        }
      }
      return WrittenUsage(c.s[c.i]);
    case U'分':  // 不过分吧, 也不过分: going too far, 过分 split as 不过 | 分 (不过分钟 is minutes)
      return c.alone && prev == U'过' && c.Previous(2) == U'不' && (next == U'\0' || nextIn(U"吧吗啊呢呀的了"))
                 ? "fen4"
                 : WrittenUsage(c.s[c.i]);
    // 姓单, 姓曾, 姓解, 姓查: surnames, after 姓 (老百姓查不到 checks)
    case U'单':
    case U'曾':
    case U'解':
    case U'查': {
      if (!c.alone || prev != U'姓' || c.Previous(2) == U'百') return WrittenUsage(c.s[c.i]);
      constexpr std::pair<char32_t, std::string_view> kSurnames[] = {
          {U'单', "shan4"}, {U'曾', "zeng1"}, {U'解', "xie4"}, {U'查', "zha1"}};
      for (const auto& [ch, reading] : kSurnames) {
        if (ch == c.s[c.i]) return reading;
      }
      return {};
    }
    case U'弄':  // 40弄: a lane
      return IsNumeral(prev) ? "long4" : "nong4";
    case U'难':  // 九九八十一难: ordeals counted (十一难题 are hard questions)
      // (九九八十一难吗, 八十一难不难: whether the times table is hard)
      return c.alone && prev == U'一' && c.Previous(2) == U'十' && !nextIn(U"题吗嘛呢吧啊呀不") ? "nan4"
                                                                                            : WrittenUsage(c.s[c.i]);
    case U'钉':
      // 这颗钉好长, 图钉 (一根根钉在墙上 nails them)
      if (prevIn(U"颗枚根个图铆螺铁圆") && !nextIn(U"在进入上到死住")) return "ding1";
      return nextIn(U"在入死上住进牢好紧") || (c.alone && next == U'了' && !IsOneOf(c.Next(2), U"子")) || prevIn(U"被")
                 ? "ding4"
                 : "ding1";
    case U'率':  // 率部, 率军, 率大军, 率残部: to lead
      if (c.alone && AheadInClause(c, kLedForces, 1, 1)) return "shuai4";
      if (c.alone && c.Next(2) == U'家' && c.Next(3) == U'军') return "shuai4";  // 率岳家军
      // (出勤率团队第一: a rate)
      return nextIn(U"部军兵众师领队舰团机") && !(next == U'团' && IsOneOf(c.Next(2), U"队体")) ? "shuai4" : "lv4";
    case U'挨':  // 挨了打, 挨过饿: to suffer (挨着他坐: next to)
      // (慢慢挨过来: moving up close)
      return c.alone && nextIn(U"了过打骂揍饿冻批罚训宰") && !(next == U'过' && IsOneOf(c.Next(2), U"来去"))
                 ? "ai2"
                 : "ai1";
    case U'呛':  // 呛人, 呛鼻: a smell that stings (呛了一口水: to choke)
      // (呛得直流眼泪: stung, the eyes say so)
      return c.alone && (nextIn(U"人鼻眼嗓") || BehindInClause(c, U"烟辣", 3) ||
                         (next == U'得' && AheadInClause(c, kStungEyes, 2, 6)))
                 ? "qiang4"
                 : "qiang1";
    case U'垛':  // 草垛, 麦秸垛: a stack (城垛, 箭垛 a battlement or a butt)
      return prevIn(U"草麦秸柴稻谷粮砖煤棉") ? "duo4" : "duo3";
    case U'露':  // 露了一面, 露一手: to show oneself
      return c.alone && (next == U'了' ? c.Next(2) == U'一' && IsOneOf(c.Next(3), U"面手")
                                       : next == U'一' && IsOneOf(c.Next(2), U"面手"))
                 ? "lou4"
                 : WrittenUsage(c.s[c.i]);
    case U'扇':  // 扇了他一巴掌, 扇耳光: to slap (一把扇, 扇面 a fan)
      // (这扇我很喜欢: the fan)
      // 耳光扇在他脸上, 一巴掌扇在背上: the slap landing
      if (c.alone && next == U'在' && prevIn(U"光掌")) return "shan1";
      return c.alone && nextIn(U"了着过他她我你耳巴") && !prevIn(U"这那一把哪每")
                 ? "shan1"
                 : WrittenUsage(c.s[c.i]);
    case U'陆': {  // 陆万陆仟元整, 伍佰陆拾: six written in full (陆陆续续, and 陆元九 a name)
      constexpr std::u32string_view kFullDigits = U"壹贰叁肆伍柒捌玖拾佰仟零";
      const bool inAmount = prevIn(kFullDigits) || nextIn(U"拾佰仟") ||
                            (nextIn(U"万亿元圆角") && (IsOneOf(c.Next(2), kFullDigits) || c.Next(2) == U'陆' ||
                                                       c.Next(2) == U'整'));
      return inAmount ? "liu4" : "lu4";
    }
    case U'间':  // 晴间多云, 多云间晴: a forecast's "with spells of"
      return c.alone && prevIn(U"晴阴云雨雪") && nextIn(U"晴阴多少小中阵雨雪") ? "jian4"
                                                                                : WrittenUsage(c.s[c.i]);
    case U'和':  // 自动和面, 用厨师机和面: to knead (米饭和面条 joins)
      // 现场和水泥, 先和砂浆: mixed (水泥和砂浆 joins two nouns)
      // (要和水泥厂签合同, 和水泥比起来: with)
      if (c.alone && (c.i == 0 || prevIn(U"现先再要去来用场"))) {
        for (std::u32string_view mortar : kMortars) {
          const std::size_t after = c.i + 1 + mortar.size();
          if (c.s.substr(c.i + 1).starts_with(mortar) &&
              (after >= c.s.size() || !IsOneOf(c.s[after], U"厂公企行店比相站"))) {
            return "huo2";
          }
        }
      }
      // (正在和面试官谈, 和面子: with)
      return c.alone && next == U'面' && (c.i == 0 || prevIn(U"动来用手先再始机会在要去水起是")) &&
                     (c.Next(2) == U'\0' || IsOneOf(c.Next(2), U"的了时需约程机团就"))
                 ? "huo2"
                 : WrittenUsage(c.s[c.i]);
    case U'折':  // 碰折了, 摔折了腿: broken off (折了一只纸鹤, 压折了一角 fold)
      return c.alone && prevIn(U"碰摔掰磕撞") && nextIn(U"了断") ? "she2" : WrittenUsage(c.s[c.i]);
    case U'铣':  // 铣刀, 顺铣, 铣平面: to mill (萧铣, 曾铣 and other names keep xian3)
      return nextIn(U"刀床削工头平出槽面孔齿键边") || prevIn(U"顺逆立端粗精车磨控化") ? "xi3"
                                                                                    : WrittenUsage(c.s[c.i]);
    case U'舍':  // 有舍才有得, 舍不下: to give up (宿舍, 校舍 are words)
      return c.alone && (nextIn(U"才得弃去掉") || prevIn(U"有不难肯")) ? "she3" : WrittenUsage(c.s[c.i]);
    case U'结':  // 玉米结得又大又多, 结满了果子: fruit set (结了婚, 打结, 结了一层霜 are jie2)
      return c.alone && nextIn(U"得满出了") &&
                     (AheadInClause(c, kFruits, 1, 5) ||
                      (next != U'了' && BehindInClause(c, U"果瓜米穗籽树藤枣桃梨", 6)))
                 ? "jie1"
                 : WrittenUsage(c.s[c.i]);
    case U'南':  // 南无阿弥陀佛: namo
      return next == U'无' && AheadInClause(c, kHonoured, 2, 2) ? "na1" : WrittenUsage(c.s[c.i]);
    case U'无':
      return prev == U'南' && AheadInClause(c, kHonoured, 1, 1) ? "mo2" : WrittenUsage(c.s[c.i]);
    case U'宿':  // 一宿没睡, 住了两宿: nights (宿舍, 住宿 are su4; 西方七宿 the lunar mansions)
      // (住了三宿, 待了五宿: nights counted after a stay; 二十八宿 are the mansions)
      return c.alone && (prevIn(U"一两半几") || (prevIn(U"三四五六七八九十") && BehindInClause(c, U"住睡待呆", 4)))
                 ? "xiu3"
                 : WrittenUsage(c.s[c.i]);
    case U'缝':  // 缝好, 缝衣服, 缝在袖口: to sew (一条缝, 门缝 a gap)
      return c.alone && (nextIn(U"好衣补上在于了着个到制扣被裤袜得") || (next == U'一' && c.Next(2) == U'下')) &&
                     !prevIn(U"条道个丝的这那")
                 ? "feng2"
                 : "feng4";
    case U'划':  // 划船, 划两刀, 划了一道口子, 划伤: to row, to cut (划线, 划一下重点 mark)
      if (c.alone && (nextIn(U"伤破开着动屏") || AheadInClause(c, kCuts, 1, 4))) return "hua2";
      if (c.alone && prev == U'被' && nextIn(U"了伤破")) return "hua2";  // 被纸划了
      // 别划走, 往上划, 向左划解锁: a swipe on a screen
      if (c.alone && (next == U'走' || (prevIn(U"上下左右") && (next == U'\0' || nextIn(U"解到动走"))))) return "hua2";
      return nextIn(U"船桨水行艇") ? "hua2" : "hua4";
    case U'倒':  // 倒一杯水, 倒在碗里: to pour; 他倒不怕, 这倒挺好: rather (摔倒, 树倒了 fall)
      if (c.alone && next == U'数') return "dao4";  // 倒数十秒: counting down
      // 趁热倒平板: poured into plates (碰倒平板电脑 knocks the tablet over)
      if (c.alone && next == U'平' && c.Next(2) == U'板' && c.Next(3) != U'电') return "dao4";
      // 倒着放, 倒着挂起来: upside down (树倒着 lies fallen)
      if (c.alone && next == U'着' && IsOneOf(c.Next(2), U"放挂加插装写走拿")) return "dao4";
      if (c.alone && (IsNumeral(next) || nextIn(U"些点") || (next == U'了' && IsNumeral(c.Next(2)))) &&
          (AheadInClause(c, kVessels, 1, 4) || AheadInClause(c, kLiquids, 1, 4))) {
        return "dao4";
      }
      if (c.alone && next == U'在' && AheadInClause(c, kVessels, 2, 4)) return "dao4";
      // 把蛋液倒到模具里, 倒到八分满: poured into (他倒到床上就睡 falls)
      if (c.alone && next == U'到' &&
          (AheadInClause(c, kVessels, 2, 5) || AheadInClause(c, kMoulds, 2, 5) ||
           (BehindInClause(c, U"把", 6) && !prevIn(U"碰推撞打摔踢绊吹刮砍压扳")))) {
        return "dao4";
      }
      // 倒了出来, 书拿倒了, 把垃圾倒了: poured out, upside down, thrown away
      if (c.alone && next == U'了' && c.Next(2) == U'出') return "dao4";
      if (c.alone && prevIn(U"拿放挂贴戴") && next == U'了') return "dao4";
      // (把倒了的树扶起来: the tree that fell)
      if (c.alone && next == U'了' && c.Next(2) != U'的' && BehindInClause(c, U"把", 6) &&
          !prevIn(U"碰推撞打摔踢绊吹刮砍撞压扳")) {
        return "dao4";
      }
      if (c.alone && nextIn(U"背飞")) return "dao4";  // 倒背着手, 倒背如流, 倒飞出去
      if (c.alone && AheadInClause(c, kParkingBay, 1, 6)) return "dao4";  // 倒了三把库: reversed into the bay
      // 倒进碗里, 倒出来, 倒茶, 倒过来: poured, or turned the other way (一头倒进沙发里 falls)
      if (c.alone && prev != U'头' && (nextIn(U"进出入满茶水酒油汤醋") ||
                      (next == U'过' && IsOneOf(c.Next(2), U"来去")))) {
        return "dao4";
      }
      if (c.alone && next != U'\0' && !nextIn(U"了下在地过掉塌向到") &&
          (nextIn(U"也挺很蛮真没还是") || c.previousTag == format::WordTag::kPronoun ||
           prev == U'得')) {  // 说得倒轻巧
        return "dao4";
      }
      return "dao3";
    case U'铺':  // 铺好床, 铺了一层, 铺在地上: to lay (店铺, 床铺, 一铺炕 are pu4)
      // 下铺一张、中铺一张, 买了个中铺: the middle berth, like 上铺 and 下铺 (锅中铺一层 lays)
      if (c.alone && prev == U'中' && (c.i == 1 || IsOneOf(c.Previous(2), U"张个的买订选睡是和"))) return "pu4";
      // (铺地砖, 铺瓷砖, 铺木地板, 铺完: laying a floor)
      // (五里铺路口, 三里铺地铁站: a place named by its post house)
      return c.alone && nextIn(U"了着在满成好上开平到一盖地瓷木砖完床路草石沙毯干于") && !IsNumeral(prev) &&
                     !(prev == U'里' && IsNumeral(c.Previous(2)))
                 ? "pu1"
                 : "pu4";
    case U'尽':  // 尽管 尽量 尽快: as far as possible
      return nextIn(U"管量快早可先") ? "jin3" : "jin4";
    case U'似':
      return next == U'的' && c.alone ? "shi4" : "si4";
    case U'奔':  // 奔向, 奔四十的人, 一直奔海淀: heading for (奔跑 runs)
      return nextIn(U"向往赴着头了") || (c.alone && (IsNumeral(next) || prevIn(U"直径"))) ? "ben4" : "ben1";
    case U'汗':  // 可汗: khan
      return prev == U'可' ? "han2" : "han4";
    case U'蕃':  // 吐蕃
      return prev == U'吐' ? "bo1" : "fan2";
    case U'啦': {  // 好啦, 知道啦知道啦: the particle, ending a clause or a word said twice (啦啦队 cheers, 哆啦美 is a name)
      if (prev == U'啦' || next == U'啦') return "la1";  // 啦啦啦, 啦啦队: a tune's or a cheer's la
      bool repeated = false;
      for (std::size_t n = 1; n <= 3 && n <= c.i; ++n) {
        repeated = repeated || c.s.substr(c.i + 1).starts_with(c.s.substr(c.i - n, n));
      }
      return next == U'\0' || repeated ? "la5" : "la1";
    }
    case U'嗯':  // 嗯, 好的: yes, the falling ng (a puzzled 嗯 is written with its question mark)
      return "ng4";
    case U'哦':  // 哦，我明白了: oh, I see; 好哦: the particle
      return c.i == 0 ? "o4" : "o5";
    case U'薄':  // 纸很薄, 薄薄的: thin, said of a thing (薄弱, 单薄 and the surname are bo2)
      // (薄很多, 薄一点: thinner)
      // (带件薄外套, 盖薄被子: thin clothes and covers)
      return c.alone && (prevIn(U"很太更越较真好最挺么多得点偏又") || nextIn(U"的了薄得些很一多外被衣裤袜毯")) ? "bao2"
                                                                                                          : "bo2";
    case U'削':  // 削苹果, 削铅笔: to pare (削弱, 削减, 削去官职 are xue1)
      // (削个苹果, 削了皮)
      // (削成圆锥: pared to a shape)
      return c.alone && (nextIn(U"皮苹梨铅土成") || (nextIn(U"个了一完好") && AheadInClause(c, kPared, 2, 3)))
                 ? "xiao1"
                 : "xue1";
    case U'卡':  // 鱼刺卡在喉咙里: stuck (程序卡在启动界面 lags, ka3)
      // (卡了鱼刺, 卡了根骨头: a bone stuck in the throat)
      return c.alone && (prevIn(U"刺") || (next == U'在' && AheadInClause(c, kThroat, 2, 3)) ||
                         (next == U'了' && c.s.substr(c.i + 2, 4).find_first_of(U"刺骨") != std::u32string_view::npos))
                 ? "qia3"
                 : WrittenUsage(c.s[c.i]);
    case U'屏':  // 屏住呼吸: to hold (the breath)
      return nextIn(U"住息气") ? "bing3" : "ping2";
    case U'系':  // 系鞋带, 系好安全带: to tie
      // (我们系一下午都在开会 is a department)
      // (系上安全带, 系上了; 系上下午有课 is the department)
      // (把牛系在树上: tied to it)
      // (后排也要系, 没系: the belt just named, with no object)
      return c.alone && (nextIn(U"鞋领好着住带扣紧铃") || (next == U'\0' && prevIn(U"要没")) || (next == U'在' && AheadInClause(c, kTiedTo, 2, 4)) || (next == U'安' && c.Next(2) == U'全' && c.Next(3) == U'带') ||
                         (next == U'上' && (c.Next(2) == U'\0' || IsOneOf(c.Next(2), U"了一") || AheadInClause(c, kTied, 2, 4))) ||
                         (next == U'一' && AheadInClause(c, kTied, 2, 4)) ||
                         (next == U'一' && c.Next(2) == U'下' && !IsOneOf(c.Next(3), U"午子")))
                 ? "ji4"
                 : "xi4";
    case U'量':  // 量一量, 量了量, 量体温, 帮他量身高: to measure (流量过大, 涌量一 stay liang4)
      // (量长四十厘米, 量高: a length measured)
      if (c.alone && (((next == U'一' || next == U'了') && c.Next(2) == U'量') ||
                      (IsOneOf(next, U"长宽高深") && IsNumeral(c.Next(2))) ||
                      ((prev == U'一' || prev == U'了') && c.Previous(2) == U'量') ||
                      (next == U'体' && IsOneOf(c.Next(2), U"温重")) ||
                      (next == U'一' && c.Next(2) == U'下' && c.Next(3) != U'子') ||
                      next == U'出' || next == U'得' || (IsNumeral(next) && AheadInClause(c, kMeasured, 1, 3)) ||
                      (next == U'\0' && prev == U'面' && BehindInClause(c, U"从", 3)) ||  // 从里面量
                      (next == U'了' && AheadInClause(c, kMeasured, 2, 6)) ||  // 量了三次体温
                      (c.wordStart && (prev == U'\0' || c.previousTag == format::WordTag::kPronoun) &&
                       nextIn(U"身血尺腰")))) {
        return "liang2";
      }
      return "liang4";
    case U'教':  // 教他写字, 教人求真: to teach someone
      // 教了我们三年, 教语文: taught
      // 教了三遍, 教过我数学 (受教了, 请教过: taught to one, jiao4)
      if (c.alone && nextIn(U"了过") && !prevIn(U"受请赐领指求")) return "jiao1";
      if (c.alone && IsOneOf(next, U"语数英物化生政史地音体美") && IsOneOf(c.Next(2), U"文学语理物治史乐育术")) {
        return "jiao1";
      }
      // 我来教大家, 手把手地教: taught (教 ending the clause after 地 is the verb)
      if (c.alone && ((next == U'大' && c.Next(2) == U'家') || (prev == U'地' && next == U'\0'))) return "jiao1";
      // 教得很好: taught (a teacher's 教 never takes 得)
      // 教弟弟, 教孙子, 教同学们: someone taught
      if (c.alone && (IsKinship(next) || AheadInClause(c, kTaughtPeople, 1, 1))) return "jiao1";
      return c.alone && (nextIn(U"你我他她它人孩") || next == U'得') ? "jiao1" : "jiao4";
    case U'行':  // 该行不良贷款率: the bank (这下该行了吧 is "will do")
      if (c.alone && prev == U'该' && c.previousLength == 1) return IsBankAfterGai(c.s, c.i + 1) ? "hang2" : "xing2";
      // 二手车行, 汽车行: a dealer (车行驶 is driving)
      if (c.alone && prev == U'车' && !nextIn(U"驶进至走缓到了约吗过驰")) return "hang2";
      // 国行版本, 国行货: goods sold through the country's licensed trade (中国行 is a journey)
      if (c.alone && prev == U'国' && nextIn(U"版货")) return "hang2";
      // 加入行会: a guild
      if (c.alone && next == U'会' && prev == U'入') return "hang2";
      // 干这行, 这行的规矩: this trade (这行不通 won't do)
      if (c.alone && prevIn(U"这那哪") && (IsOneOf(c.Previous(2), U"干做入在") || next == U'的')) {
        return "hang2";
      }
      // 这行代码, 那行字: a line
      if (c.alone && prevIn(U"这那每哪首末") && AheadInClause(c, kLinesOf, 1, 1)) return "hang2";
      // 第五行, 二十五行: a counted line after a numeral ending in 五 (alone, 五行 is the elements)
      // (段后各零点五行, 二点五行: a decimal of lines)
      if (c.alone && prev == U'五' && c.i >= 2 && (IsNumeral(c.Previous(2)) || IsOneOf(c.Previous(2), U"第点"))) {
        return "hang2";
      }
      // 一行字, 三行代码, 第一行, 这一行: a line; 一行人, 我们一行抵达: a party
      if (!IsCountedLine(c.s, c.i) || (!c.alone && c.wordStart)) return WrittenUsage(c.s[c.i]);
      if (prev != U'一') return "hang2";
      if (next == U'人' || (IsNumeral(next) && next != U'这' && next != U'那')) return "xing2";
      {  // 第十一行, 第二十一行: an ordinal line
        std::size_t k = c.i - 1;
        while (k > 0 && IsNumeral(c.s[k - 1])) --k;
        if (k > 0 && c.s[k - 1] == U'第') return "hang2";
      }
      // 合并成一行, 排成一行, 占一行, 删掉一行: a line or a row, ending the clause (组成一行人 is a
      // party)
      if (IsOneOf(c.Previous(2), U"成占掉") && (next == U'\0' || nextIn(U"了的吧"))) return "hang2";
      // (干一行爱一行: a trade)
      // (另起一行, 加一行, 删一行: a line)
      return c.nextTag == format::WordTag::kNoun || IsOneOf(c.Previous(2), U"第这那每空隔换干爱做起加删写插")
                 ? "hang2"
                 : "xing2";
    case U'炸':  // 炸至金黄, 复炸, 慢慢炸: to deep-fry (爆炸, 炸毁, 气炸了 burst)
      if (c.alone && (prevIn(U"油复煎慢") || nextIn(U"至好熟透脆酥糊") ||
                      (next == U'了' && c.Next(2) == U'一' && IsOneOf(c.Next(3), U"盘碗锅")) ||
                      (next == U'一' && c.Next(2) == U'下') ||
                      AheadInClause(c, kFrying, 1, 6))) {
        return "zha2";
      }
      return WrittenUsage(c.s[c.i]);
    case U'粘':  // 粘在一起, 粘锅, 粘了胶水: to stick (粘稠, 粘液 are nian2)
      // (这米饭太粘了 is sticky, nian2)
      return c.alone && nextIn(U"在锅底了上住到满着成") && !prevIn(U"很太挺真点有好得")
                 ? "zhan1"
                 : WrittenUsage(c.s[c.i]);
    case U'弹':  // 弹钢琴, 没人弹了, 会弹: to play or to flick; the noun (子弹) is dan4
      if (c.i == 0 && c.latinBefore == U"Q") return "tan2";  // 口感Q弹: springy
      // (拆弹专家, 着弹点 and 火箭弹 are shells)
      // (好弹吗, 再弹一遍, 弹错, 弹棉花, 一弹就是一下午)
      return c.alone && (nextIn(U"钢吉琴奏得了过着首曲起出开到下古广窗不错棉完遍") || prevIn(U"会能人去来要想在好再") ||
                         (prev == U'一' && next == U'就'))
                 ? "tan2"
                 : WrittenUsage(c.s[c.i]);
    case U'没':  // 加水没过排骨: to cover (没过多久 is "not yet")
      // 没过膝盖, 没过头顶: up over
      return next == U'过' && (prevIn(U"水汤油") || AheadInClause(c, kOverWhat, 2, 3)) ? "mo4"
                                                                                   : WrittenUsage(c.s[c.i]);
    case U'哄':  // 哄孩子睡觉: to coax (哄堂大笑 hong1, 起哄 hong4)
      if (c.alone && next == U'了' && IsOneOf(c.Next(2), U"半好一")) return "hong3";  // 哄了半天
      if (c.alone && prevIn(U"要得会去再慢")) return "hong3";  // 每晚要哄一个多小时
      return c.alone && nextIn(U"孩他她我你宝人小好睡") ? "hong3" : WrittenUsage(c.s[c.i]);
    case U'当':  // 把键盘当床睡, 把他当朋友: to take for
      // (把女儿嫁到他家来当媳妇 is to become)
      if (c.alone && prev == U'去' && next == U'了' && c.Next(2) == U'\0') return "dang4";  // 拿去当了: pawned
      // 就当没发生过, 就当我没说: to take it as (就当时的情况 is "then")
      // (就当他面说 is "in front of him"; 就当他面试没通过 takes it as)
      if (c.alone && prev == U'就' && nextIn(U"没是我你他她作做") &&
          !(c.Next(2) == U'面' && !IsOneOf(c.Next(3), U"试子前"))) {
        return "dang4";
      }
      // 只能当零食, 别当饭吃: to serve as a meal (当早餐准备好时 is "when")
      if (c.alone && prevIn(U"能以可别不只就") && AheadInClause(c, kMeals, 1, 1)) return "dang4";
      // (即将当妈妈, 将当评委: will become)
      return c.alone && BehindInClause(c, U"把将", 6) && !nextIn(U"时天年初中") && !prevIn(U"来去将")
                 ? "dang4"
                 : WrittenUsage(c.s[c.i]);
    case U'剥':  // 剥皮, 剥鸡蛋: to peel, said alone (剥削, 剥夺, 剥落 are bo1)
      return c.alone ? "bao1" : WrittenUsage(c.s[c.i]);
    case U'吐':  // 吐了一路, 想吐: to vomit (吐了口气, 吐槽, 把瓜子皮吐了 tu3)
      // (吃什么都吐: vomits whatever it eats)
      if (c.alone && (prevIn(U"呕想要狂又") || nextIn(U"得奶") || (prev == U'都' && next == U'\0' && !BehindInClause(c, U"连", 5)) ||
                      (next == U'了' && !BehindInClause(c, U"把", 8) && (c.Next(2) == U'\0' ||
                                         (c.Next(2) == U'一' && IsOneOf(c.Next(3), U"路地身")))))) {
        return "tu4";
      }
      return WrittenUsage(c.s[c.i]);
    case U'强':  // 强装笑脸, 强扭的瓜不甜: forcing (强大, 强调 are qiang2)
      return c.alone && nextIn(U"装扭") ? "qiang3" : WrittenUsage(c.s[c.i]);
    case U'横':  // 说话太横了: overbearing (横线, 横向 are heng2)
      return c.alone && prevIn(U"很太真挺") && (next == U'\0' || nextIn(U"了的啊")) ? "heng4"
                                                                                : WrittenUsage(c.s[c.i]);
    case U'相':  // 相三进五, 飞相局: the chess piece (相信, 照相 are words of their own)
      // 水相用乙酸乙酯萃取, 合并油相: a liquid's phase in a separation (水相连, 气相通, 萍水相逢 are
      // mutual)
      if (c.alone && prevIn(U"水气油") && !nextIn(U"连通逢比溶互近传投求依交望映混")) return "xiang4";
      // A相电压偏低, B相和C相: a phase of the supply
      // (小A相中了一套房 took a liking)
      if (c.alone && c.i == 0 && c.latinBefore.size() == 1 && IsOneOf(c.latinBefore[0], U"ABCUVWL") &&
          (next == U'\0' || nextIn(U"电和与、的间线序正偏缺短接断"))) {
        return "xiang4";
      }
      return c.alone && (IsChessMove(c) || prev == U'飞') ? "xiang4" : WrittenUsage(c.s[c.i]);
    case U'好':  // 他从小好读书: fond of (最好读书去, 还好读书时 are "better", "luckily")
      return c.alone && next == U'读' && c.Next(2) == U'书' && !prevIn(U"最还只正很挺真太不也好") ? "hao4"
                                                                                               : WrittenUsage(c.s[c.i]);
    case U'刹':  // 刹停, 急刹, 点刹, 刹得住: to brake (古刹, 刹那 are words of their own)
      return c.alone && (nextIn(U"停得住车死") || prevIn(U"急点踩猛手") || !c.latinBefore.empty()) ? "sha1"
                                                                                              : WrittenUsage(c.s[c.i]);
    case U'散':  // 写得很散, 太散了: loose (散步, 散会 are san4)
      return c.alone && prevIn(U"很太挺较") && (next == U'\0' || nextIn(U"了的啊")) ? "san3" : WrittenUsage(c.s[c.i]);
    case U'斗':  // 一斗米, 三斗: a measure of grain (斗一斗, 一斗起来 fight)
      return c.alone && IsNumeral(prev) && c.Previous(2) != U'斗' && (next == U'\0' || nextIn(U"米粮酒粟麦谷的"))
                 ? "dou3"
                 : WrittenUsage(c.s[c.i]);
    case U'更':  // 三更时分, 二更天: a watch of the night (更加, 更好 are geng4)
      // 已更改为, 更名为: changed to (更改善 is "improves further")
      if (c.alone && nextIn(U"改名") && IsOneOf(c.Next(2), U"为成")) return "geng1";
      // 作者还没更, 什么时候更, 一期接一期地更, 今天又更了: a serial updated (感觉更“令人沉痛”
      // is more, before a quotation)
      if (c.alone && ((next == U'\0' && prevIn(U"没再会要候已停断地日周双追月")) ||
                      (next == U'了' && c.Next(2) == U'\0' && prevIn(U"天晚已又就都没")))) {
        return "geng1";
      }
      return c.alone && IsOneOf(prev, U"一二三四五") && (next == U'\0' || nextIn(U"时天半鼓")) ? "geng1"
                                                                                          : WrittenUsage(c.s[c.i]);
    case U'石':  // 五十万石, 一石米: a measure of grain (一石二鸟 is a word of its own)
      return c.alone && IsNumeral(prev) && (next == U'\0' || nextIn(U"米粮粟谷麦的")) ? "dan4" : WrittenUsage(c.s[c.i]);
    case U'供':  // 庙里供着关公, 把牌位供在堂上: enshrined (供应, 提供 are words of their own)
      return c.alone && nextIn(U"着在奉") ? "gong4" : WrittenUsage(c.s[c.i]);
    case U'勒':  // 勒得太紧, 勒红了: to tie tight (勒索, 勒令 are le4)
      // 有点勒腰, 袜口不勒脚, 穿着不勒: too tight, said of clothes
      if (c.alone && (nextIn(U"得紧住死着红出腰脚肉脖") ||
                      (prevIn(U"点不太很好挺") && (next == U'\0' || nextIn(U"了的啊呀"))))) {
        return "lei1";
      }
      return WrittenUsage(c.s[c.i]);
    case U'涨':  // 脸涨得通红, 肚子涨: swollen, flushed (涨价, 水涨船高 rise)
      return c.alone && (prevIn(U"脸肚") || (nextIn(U"得") && BehindInClause(c, U"脸", 3))) ? "zhang4"
                                                                                           : WrittenUsage(c.s[c.i]);
    case U'脏':  // 太脏了, 脏得不行: dirty (心脏, 内脏 are organs, in words of their own)
      return c.alone ? "zang1" : WrittenUsage(c.s[c.i]);
    case U'曝':  // 被曝, 曝出: to expose (曝晒 and 一曝十寒 are words of their own)
      return c.alone ? "bao4" : WrittenUsage(c.s[c.i]);
    case U'嗑':  // 嗑瓜子, 嗑CP: to crack with the teeth (唠嗑 is a word of its own)
      return c.alone ? "ke4" : WrittenUsage(c.s[c.i]);
    case U'发':  // 掉发, 伤发, 发质, 发量: hair (发现, 出发 are fa1)
      // (快递日发量, 日均发量 are what is sent)
      // (理了个发, 剪完发: a haircut)
      if (c.alone && prevIn(U"个完") && BehindInClause(c, U"理剪剃烫染", 3)) return "fa4";
      return c.alone && (prevIn(U"掉伤护洗染烫脱剃") || nextIn(U"质梢丝") ||
                         (next == U'量' && !prevIn(U"日均单件总")))
                 ? "fa4"
                 : WrittenUsage(c.s[c.i]);
    case U'曲':  // 曲子弹得很熟: the tune, before what plays it; 唱了一首曲; 这首主打曲的曲风 (主打曲面屏 is curved)
      return c.alone && ((next == U'子' && c.Next(2) == U'弹') || prev == U'首' ||
                         (prev == U'打' && c.Previous(2) == U'主' && !nextIn(U"面线率折")))
                 ? "qu3"
                 : WrittenUsage(c.s[c.i]);
    case U'待':  // 待了三天, 在家待着, 多待几天, 待半个月: to stay (等待, 对待 are words)
      return c.alone && (next == U'着' || (next == U'了' && (IsNumeral(c.Next(2)) || c.Next(2) == U'\0')) ||
                         (prev == U'多' && IsNumeral(next)) ||
                         ((IsNumeral(next) || next == U'多') && AheadInClause(c, kStays, 1, 5) &&
                          (c.s.substr(c.i + 1, 8).find(U'后') == std::u32string_view::npos ||
                           BehindInClause(c, U"在", 10))))  // (待三天后再说 waits; 在上海待两周后 stays)
                 ? "dai1"
                 : WrittenUsage(c.s[c.i]);
    case U'看':  // 在家看孩子, 帮忙看孩子: to look after (去看孩子, 回家看孩子一次 visit)
      return c.alone && (prevIn(U"帮忙") || (prev == U'家' && c.Previous(2) == U'在')) && next == U'孩' &&
                     c.Next(2) == U'子' && !IsOneOf(c.Next(3), U"的一")
                 ? "kan1"
                 : WrittenUsage(c.s[c.i]);
    case U'囤':  // 多囤点, 一囤就是三年: to stock up (粮囤, 囤里的米, 这个囤 are a grain bin)
      return c.alone && prev != U'个' && !nextIn(U"里中") ? "tun2" : WrittenUsage(c.s[c.i]);
    case U'咖':  // 咖色, 浅咖: the colour of coffee (咖喱 is ga1)
      return c.alone && (next == U'色' || prevIn(U"浅深奶焦")) ? "ka1" : WrittenUsage(c.s[c.i]);
    case U'卷':
      // A卷, B卷答案: a paper of an exam, by its letter
      // (C卷刘海 is a curl)
      if (c.i == 0 && c.latinBefore.size() == 1 && c.latinBefore[0] >= U'A' && c.latinBefore[0] <= U'F' &&
          !nextIn(U"发刘头毛边")) {
        return "juan4";
      }
      // 单元测试卷, 期中考试卷: an exam paper after the test it sets
      if (c.alone && c.i >= 2 && (c.s.substr(c.i - 2, 2) == U"测试" || c.s.substr(c.i - 2, 2) == U"考试")) {
        return "juan4";
      }
      // 卷一下, 卷两道, 卷一卷: rolled up a little (卷一, 卷三 are volumes)
      if (IsNumeral(next) && IsOneOf(c.Next(2), U"下道圈卷次")) return "juan3";
      if (prevIn(U"一了") && c.Previous(2) == U'卷') return "juan3";
      // 一卷胶带, 这卷卫生纸: a roll of it (第一卷, 三卷本 are volumes)
      if ((IsNumeral(prev) || prevIn(U"这那")) && c.Previous(2) != U'第' && AheadInClause(c, kRolls, 1, 1)) {
        return "juan3";
      }
      return IsNumeral(prev) || IsNumeral(next) || prev == U'第' || prev == U'上' || prev == U'下' ? "juan4" : "juan3";
    default:
      return WrittenUsage(c.s[c.i]);
  }
}

// Whether 当日 between `start` and `end` is that same day: after 于, 凭, 限 or an event of the
// day, or before what holds for the day or a time on it.
bool IsSameDay(std::u32string_view s, std::size_t start, std::size_t end) {
  if (start > 0 && IsOneOf(s[start - 1], U"于凭限即")) return true;
  if (EndsWithOneOf(s.substr(0, start), kEventsOfTheDay)) return true;
  if (AheadOf(s, end, kHeldForTheDay, 1)) return true;
  // 当日二十四时, 当日十八点前 (当日十万人 counts people)
  return end < s.size() && IsNumeral(s[end]) && s.substr(end, 6).find_first_of(U"时点") != std::u32string_view::npos;
}

// Whether a word in 正当 between `start` and `end` is "legitimate": any longer word but 正当中,
// 正当年 and 正当时, and 正当 alone before 的 or 地, ending a clause after what is so, or before a right,
// a reason or a means, or after 不 or 合法.
bool IsLegitimate(std::u32string_view s, std::size_t start, std::size_t end) {
  const std::u32string_view word = s.substr(start, end - start);
  if (word.size() > 2) return word != U"正当中" && word != U"正当年" && word != U"正当时";
  if ((end == s.size() && start > 0) || (end < s.size() && IsOneOf(s[end], U"的地性"))) return true;
  if (AheadOf(s, end, kLegitimateThings, 1)) return true;
  return EndsWithOneOf(s.substr(0, start), std::array<std::u32string_view, 3>{U"不", U"合法", U"是否"});
}

// A word whose reading the sentence decides: 穿着 is wearing (穿着一身黑衣服) or, as a noun,
// what one wears (注重穿着, 她的穿着很朴素, 穿着要正式); 穿着 and 睡着 before how it feels
// (穿着很舒服, 床垫睡着很软) are "in wearing", "in lying on it"; 花都 before what flowers do
// is "the flowers all" (花都开了), else the place (广州花都). 空行 is a blank line: decided
// here, not in the dictionary, where it would reach into 太空行走 and 航空行业.
std::string_view WordInContext(std::u32string_view s, const Segment& segment, std::size_t k) {
  const std::u32string_view word = s.substr(segment.start, segment.length);
  const std::size_t end = segment.start + segment.length;
  if (word == U"空行") return k == 0 ? "kong4" : "hang2";
  // 单行注释, 多行输入, 五行代码: lines of text (单行道, 多行善事, 五行相生 keep their own)
  if ((word == U"单行" || word == U"多行" || word == U"五行") && k == 1 && AheadOf(s, end, kLinesOf, 1)) {
    return "hang2";
  }
  // 第五行, 二十五行, 排成五行: counted lines (the five elements are never counted)
  if (word == U"五行" && k == 1 && segment.start > 0 &&
      (IsOneOf(s[segment.start - 1], U"第成") || IsNumeral(s[segment.start - 1]))) {
    return "hang2";
  }
  // 曲子弹得很熟, 这首曲子弹起来: a tune played, not a bullet
  if (word == U"子弹" && segment.start > 0 && s[segment.start - 1] == U'曲' && end < s.size() &&
      IsOneOf(s[end], U"起得完了出过一给")) {
    return k == 0 ? "zi5" : "tan2";
  }
  // 把画卷了起来: rolled up (the scroll painting is 画卷)
  if (word == U"画卷" && k == 1 && (s.substr(end).starts_with(U"了起") || s.substr(end).starts_with(U"起来")) &&
      Behind(s, segment.start, 4).find(U'把') != std::u32string_view::npos) {
    return "juan3";
  }
  // 发生口角, 起了口角: a quarrel (口角流血 is the corner of the mouth)
  if (word == U"口角" && k == 1 &&
      ((segment.start > 0 && IsOneOf(s[segment.start - 1], U"生了")) || (end < s.size() && IsOneOf(s[end], U"纠之冲争")))) {
    return "jue2";
  }
  // 看好随身物品, 看好你的钱包: to watch over (看好这个年轻人 expects much of him)
  if (word == U"看好" && k == 0) {
    std::size_t owned = end;
    for (std::u32string_view owner : {U"你的", U"您的", U"自己的"}) {
      if (s.substr(end).starts_with(owner)) owned = end + owner.size();
    }
    if (AheadOf(s, owned, kWatchedOver, 1)) return "kan1";
  }
  // 你可以多分, 应当多分: given a larger share (多分钟 splits apart)
  if (word == U"多分" && k == 1 && (end == s.size() || IsOneOf(s[end], U"一几些财遗得给"))) return "fen1";
  // 一发工资就花光: as soon as the pay comes (千钧一发 hangs by a hair)
  if (word == U"一发" && k == 1 && AheadOf(s, end, kPaidOut, 1)) return "fa1";
  // 一发成功率: the first serve
  if (word == U"一发" && k == 1 && AheadOf(s, end, kServeFigures, 1)) return "fa1";
  // 王某处以行政拘留, 李某处罚款: 某 is the person, 处 imposes (某处 is somewhere)
  if (word == U"某处" && k == 1 && end < s.size() && IsOneOf(s[end], U"以罚")) return "chu3";
  // 一打就着, 方向盘一打: once struck or turned (一打鸡蛋 is a dozen)
  // (买了一打, 一打就够 are a dozen)
  if (word == U"一打" && k == 1 &&
      ((end < s.size() && IsOneOf(s[end], U"便都全开方电听招完过")) ||
       (end + 1 < s.size() && s[end] == U'就' && !IsOneOf(s[end + 1], U"够行可") &&
        s.substr(end, 6).find_first_of(U"个支只瓶枚") == std::u32string_view::npos) ||  // (一打就是十二个)
       (end == s.size() && segment.start > 0 && IsOneOf(s[segment.start - 1], U"盘把枪")))) {
    return "da3";
  }
  // 有多重, 多重了: how heavy (多重身份 is manifold)
  if (word == U"多重" && k == 1 &&
      ((segment.start > 0 && IsOneOf(s[segment.start - 1], U"有这那么") &&
        !(segment.start > 1 && IsOneOf(s[segment.start - 2], U"具拥含享占所"))) ||
       end == s.size() ||
       IsOneOf(s[end], U"吗呢了啊呀"))) {
    return "zhong4";
  }
  // 把鱼种在院子里, 把树种下: planted (选好树种 is a kind of tree)
  if ((word == U"鱼种" || word == U"树种" || word == U"花种" || word == U"菜种") && k == 1 && segment.start > 0 &&
      s[segment.start - 1] == U'把' && end < s.size() && IsOneOf(s[end], U"在到下进了")) {
    return "zhong4";
  }
  // 今晚的大轴是《四郎探母》: the last play of a bill (机床的大轴 is a machine's shaft)
  if (word == U"大轴" && k == 1) {
    const std::u32string_view around = s.substr(segment.start >= 8 ? segment.start - 8 : 0, 24);
    return around.find_first_of(U"戏剧演唱压场晚台会拍曲") != std::u32string_view::npos ? "zhou4" : "zhou2";
  }
  // 生于北京长于上海: grew up (他长于书法 is good at)
  if (word == U"长于" && k == 0 && s.substr(0, segment.start).find(U"生于") != std::u32string_view::npos) {
    return "zhang3";
  }
  // 釉色发色浓艳, 青花的发色: how a glaze's colour comes out in the kiln (a hair colour is fa4)
  if (word == U"发色" && k == 0 &&
      (Behind(s, segment.start, 8).find_first_of(U"釉瓷窑钴彩") != std::u32string_view::npos ||
       Behind(s, segment.start, 8).find(U"青花") != std::u32string_view::npos)) {
    return "fa1";
  }
  // 一针一线地缝好: the particle and the verb after one stitch after another (墙上的地缝 is a crack)
  if (word == U"地缝" && segment.start >= 4 && s[segment.start - 2] == U'一' && s[segment.start - 4] == U'一') {
    return k == 0 ? "de5" : "feng2";
  }
  // 命中缺水: in one's fate (命中目标 hits; 命中注定 is a word of its own)
  if (word == U"命中" && k == 1 && end < s.size() && s[end] == U'缺') return "zhong1";
  // 这首曲子, 专辑的首曲: a tune (黄河首曲 is the river's first bend)
  if (word == U"首曲" && k == 1) return segment.start > 0 && IsOneOf(s[segment.start - 1], U"河江") ? "qu1" : "qu3";
  // 一部长达七卷的小说, 这部长剧: a long work, not a minister
  if (word == U"部长" && k == 1 && segment.start > 0 && IsNumeral(s[segment.start - 1]) && end < s.size() &&
      IsOneOf(s[end], U"达剧卷片")) {
    return "chang2";
  }
  // 打中单: playing the middle lane (打中目标, 打中单兵 hit)
  if (word == U"打中" && k == 1 && end < s.size() && s[end] == U'单' &&
      (end + 1 == s.size() || IsOneOf(s[end + 1], U"的了和也时吗呢啊"))) {
    return "zhong1";
  }
  // 手机中招了, 都中招了, 谨防中招: hit by it (中招考试, 参加中招 are the entrance exam)
  if (word == U"中招" && k == 0 &&
      ((end < s.size() && IsOneOf(s[end], U"了啦吗呢过")) ||
       (segment.start > 0 && IsOneOf(s[segment.start - 1], U"被都也又易会没防免别就人心")))) {
    return "zhong4";
  }
  // 领先同行, 同行之间的竞争, 同行是冤家: peers in the trade (结伴同行 travel together)
  if (word == U"同行" && k == 1 &&
      (AheadOf(s, end, kAmongPeers, 1) || EndsWithOneOf(s.substr(0, segment.start), kOutdonePeers))) {
    return "hang2";
  }
  // 要长相守, 长相随: for ever together, not one's looks (长相厮守 is a word of its own)
  if (word == U"长相" && end < s.size() && IsOneOf(s[end], U"守随伴依")) return k == 0 ? "chang2" : "xiang1";
  // 一斗米, 三斗: a measure of grain (斗一斗, 一斗起来 fight)
  if (word.size() == 2 && word[1] == U'斗' && IsNumeral(word[0]) && k == 1 &&
      (end == s.size() || IsOneOf(s[end], U"米粮酒粟麦谷的")) && !(segment.start > 0 && s[segment.start - 1] == U'斗')) {
    return "dou3";
  }
  // 上调天津队, 下调基层: posted up or down (上调利率 raises it)
  if ((word == U"上调" || word == U"下调") && k == 1 &&
      (AheadOf(s, end, kPostingBodies, 4) || AheadOf(s, end, kPostings, 1))) {
    return "diao4";
  }
  // 不太行, 也太行了: hardly good, really good (翻过太行了, 巍巍太行 are the mountains)
  if (word == U"太行" && segment.start > 0 && (end == s.size() || IsOneOf(s[end], U"了啊吧呀的"))) {
    const char32_t before = s[segment.start - 1];
    if (before == U'不' || (IsOneOf(before, U"也真都直") && end < s.size() && IsOneOf(s[end], U"了啊吧呀"))) {
      return k == 0 ? "tai4" : "xing2";
    }
  }
  // 颜色更深, 夜更深了: deeper (更深人静 is the late watches of the night)
  if (word == U"更深" && k == 0 && !(end < s.size() && IsOneOf(s[end], U"人夜露漏半"))) return "geng4";
  // 教会孩子, 教会了我: taught (the church is 教会 before its name or a school)
  if (word == U"教会" && k == 0 && end < s.size() && (IsOneOf(s[end], U"了你我他她们") ||
                                                      AheadOf(s, end, kTaughtTo, 1))) {
    return "jiao1";
  }
  // 免费重读, 重读一年, 多重读几遍: studied or read again (这个字要重读 stresses it)
  // (只能重读一两个词 stresses them)
  constexpr std::u32string_view kMayRepeat[] = {U"免费", U"可以", U"选择"};
  if (word == U"重读" && k == 0 && ((end < s.size() && IsOneOf(s[end], U"了两几")) ||
                                   (end + 1 < s.size() && s[end] == U'一' && IsOneOf(s[end + 1], U"年遍次期学")) ||
                                   EndsWithOneOf(s.substr(0, segment.start), kMayRepeat))) {
    return "chong2";
  }
  // 切成长条, 搓成长段: cut into long strips (成长 is to grow)
  if (word == U"成长" && segment.start > 0 && IsOneOf(s[segment.start - 1], U"切搓剪撕拉擀揉卷") &&
      end < s.size() && IsOneOf(s[end], U"条段丝片块方形")) {
    return k == 0 ? "cheng2" : "chang2";
  }
  // 押中考点, 猜中考题: guessed the exam's points (中考 is the school-leaving exam)
  if (word == U"中考" && k == 0 && segment.start > 0 && IsOneOf(s[segment.start - 1], U"押猜命") && end < s.size() &&
      IsOneOf(s[end], U"点题")) {
    return "zhong4";
  }
  // 小心中招: 小心 and 中招, split as 心中 (他心中招人喜欢 keeps zhong1)
  if (word == U"心中" && k == 1 && segment.start > 0 && s[segment.start - 1] == U'小' && end < s.size() &&
      s[end] == U'招') {
    return "zhong4";
  }
  // 函数重载, 重载页面: overloading, reloading (重载卡车 carries heavy loads)
  if (word == U"重载" && k == 0) {
    constexpr std::array<std::u32string_view, 6> kCode = {U"函数", U"方法", U"运算", U"操作", U"页面", U"配置"};
    const std::u32string_view before = Behind(s, segment.start, 2);
    if (before == U"函数" || before == U"方法" || (!before.empty() && before.back() == U'符') ||
        AheadOf(s, end, kCode, 1)) {
      return "chong2";
    }
  }
  if (word == U"该行" && k == 1) return IsBankAfterGai(s, end) ? "hang2" : "xing2";
  if (word.size() == 2 && word[0] == U'漂' && k == 0 && IsOneOf(word[1], U"着过到走来去回在完")) return FloatsOrBleaches(s, segment.start);
  // 把锅晃一晃: the doubled verb (一晃就是十年 is "in a flash")
  if (word == U"一晃" && k == 1 && segment.start > 0 && s[segment.start - 1] == U'晃') return "huang4";
  // 在家教孩子: teaching at home (请家教 is a tutor)
  if (word == U"家教" && segment.start > 0 && s[segment.start - 1] == U'在' && end < s.size() &&
      IsOneOf(s[end], U"孩他她我你学女儿")) {
    return k == 0 ? "jia1" : "jiao1";
  }
  // 雨哗哗地下着, 雪花纷纷扬扬地下了: falls, how (地下室 is underground)
  if (word == U"地下" && segment.start >= 2 && s[segment.start - 1] == s[segment.start - 2] &&
      (end == s.size() || IsOneOf(s[end], U"着了起个"))) {
    return k == 0 ? "de5" : "xia4";
  }
  // 吓得出了一身冷汗, 压得出不了塔: how hard, then out (得出结论 draws it)
  if (word == U"得出" && k == 0 && segment.start > 0 && IsOneOf(s[segment.start - 1], U"吓压打急气累逼冻饿热疼笑哭挤")) {
    return "de5";
  }
  // 做了解说, 当了解说: did the commentary (了解 is to learn)
  if (word == U"了解" && segment.start > 0 && IsOneOf(s[segment.start - 1], U"做当作") && end < s.size() && s[end] == U'说') {
    return k == 0 ? "le5" : "jie3";
  }
  // 苹果摘得早, 摘得很快: how the picking went (摘得桂冠 wins)
  if (word == U"摘得" && k == 1 && end < s.size() && IsOneOf(s[end], U"很太早晚快慢干好满多少真挺特更不")) return "de5";
  // 气相中的组分, 以气相为流动相: a phase (声气相通 is mutual)
  if ((word == U"气相" || word == U"水相" || word == U"油相") && k == 1 &&
      !(end < s.size() && IsOneOf(s[end], U"连通逢比溶互近传投求依交望映混"))) {
    return "xiang4";
  }
  // D301只剩无座, G7035只有二等座: only, after a code's digits read one by one (三只剩下,
  // 三百零一只, 三五只 count)
  if (word.back() == U'只' && k + 1 == word.size() && IsCodeDigits(s, end - 1) && end < s.size() &&
      IsOneOf(s[end], U"剩有能要")) {
    return "zhi3";
  }
  // 小猪只剩三头, 小羊只吃嫩草: only (发现猪只咳嗽 counts the pigs)
  if ((word == U"猪只" || word == U"羊只" || word == U"牛只" || word == U"鸡只") && k == 1 && end < s.size() &&
      IsOneOf(s[end], U"剩吃能有是要会好喝需")) {
    return "zhi3";
  }
  // 拼团失败将自动退款: failing, it will (残兵败将 are beaten officers)
  if (word == U"败将" && segment.start > 0 && s[segment.start - 1] == U'失') return k == 0 ? "bai4" : "jiang1";
  // 颜色更正一点, 版型更正些: truer (更正错误, 颜色更正一下 correct)
  if (word == U"更正" && k == 0 && segment.start > 0 && IsOneOf(s[segment.start - 1], U"色型") &&
      (s.substr(end).starts_with(U"一点") || s.substr(end).starts_with(U"些"))) {
    return "geng4";
  }
  // 均匀地铺满, 整齐地铺好: spread, how (打地铺 is a bed on the floor)
  if (word == U"地铺" && segment.start > 0 && IsOneOf(s[segment.start - 1], U"匀齐细平整")) return k == 0 ? "de5" : "pu1";
  // 坡上调头, 桥上调头: turning round on it (上调利率, 油价上调头一回 raise)
  if (word == U"上调" && k == 1 && end < s.size() && s[end] == U'头' && segment.start > 0 &&
      IsOneOf(s[segment.start - 1], U"坡桥路道")) {
    return "diao4";
  }
  // 一把将门推开: pushed the door (将门之后 is a general's family)
  if (word == U"将门" && k == 0 && segment.start > 0 && s[segment.start - 1] == U'把') return "jiang1";
  // 这栋楼长100米: the building's length (楼长负责 is the head of the building)
  // (船长40岁, 舰长20年来, 楼长12年 are the heads)
  if ((word == U"楼长" || word == U"栋长" || word == U"单元长" || word == U"船长" || word == U"舰长" || word == U"园长") &&
      k + 1 == word.size() && end < s.size() &&
      (IsNumeral(s[end]) || IsOneOf(s[end], U"约达")) && AheadOf(s, end, kLengthUnits, 8)) {
    return "chang2";
  }
  // 分针转过90度: a hand turning (转过身 turns round)
  if (word == U"转过" && k == 0 && segment.start > 0 && s[segment.start - 1] == U'针') return "zhuan4";
  // 一共应付多少元, 应付一百二十元, 应付金额: the sum due (应付检查, 应付三场考试 cope)
  constexpr std::u32string_view kMoney[] = {U"元", U"钱", U"块", U"美元", U"万元"};
  if (word == U"应付" && k == 0 && end < s.size() &&
      (IsOneOf(s[end], U"款金") ||
       ((IsOneOf(s[end], U"零一二三四五六七八九十两") || s.substr(end).starts_with(U"多少")) &&
        AheadOf(s, end, kMoney, 10)))) {
    return "ying1";
  }
  // 请业主将车辆, 车主将: the owner will (球队主将 is the leading player)
  if (word == U"主将" && k == 1 && segment.start > 0 && IsOneOf(s[segment.start - 1], kOwners) &&
      !(end < s.size() && IsOneOf(s[end], U"的之们"))) {
    return "jiang1";
  }
  // 她还给我打了个电话: also (把书还给我 gives it back)
  if (word == U"还给" && k == 0 && end + 1 < s.size() && IsOneOf(s[end], U"你我他她") &&
      IsOneOf(s[end + 1], kDoneForSomeone)) {
    return "hai2";
  }
  // 大夫 is the doctor (王大夫, 大夫说), but an old office after a state, a rank or the office's
  // name (郑国大夫, 上大夫, 光禄大夫, 谏议大夫), and of a state or a king (楚国的大夫, 越王勾践的
  // 大夫, 在鲁国做过大夫).
  if (word == U"大夫") {
    const std::size_t start = segment.start;
    // 大夫的地位仅次于诸侯, 大夫可以世袭, 成为官职的名称: a court after it
    constexpr std::u32string_view kCourt = U"国君诸侯朝卿古袭官齐楚晋秦鲁燕魏韩越郑卫秋";
    if (start == 0) {
      return s.substr(end).find_first_of(kCourt) != std::u32string_view::npos ? (k == 0 ? "da4" : "fu1")
                                                                              : std::string_view();
    }
    const bool office = IsOneOf(s[start - 1], U"国禄议部功史卿士谏闾官侯中上下直德政散务");
    const std::u32string_view before = Behind(s, start, 8);
    const bool ofAState = before.find_first_of(U"国王") != std::u32string_view::npos &&
                          (s[start - 1] == U'的' || s[start - 1] == U'做' || s[start - 1] == U'当' ||
                           (s[start - 1] == U'过' && start >= 2 && IsOneOf(s[start - 2], U"做当")));
    // 楚王任命他为大夫, 封为上大夫, 朝中任大夫: appointed to the office
    const bool appointed = (s[start - 1] == U'为' && before.find_first_of(U"任封拜") != std::u32string_view::npos) ||
                           s[start - 1] == U'任';
    // 齐桓公召集大夫, 诸位大夫: a court in the clause (a surname just before names the doctor:
    // 王大夫, 赵大夫)
    const std::u32string_view clause_before = s.substr(0, start - 1);
    const std::u32string_view clause_after = s.substr(end);
    const bool court = clause_before.find_first_of(kCourt) != std::u32string_view::npos ||
                       clause_after.find_first_of(kCourt) != std::u32string_view::npos;
    if (office || ofAState || appointed || court) return k == 0 ? "da4" : "fu1";
  }
  // 应付款项, 应付利息: payable (应付检查, 应付账单 cope with)
  // (疲于应付工作, 应付税务检查 cope)
  if (word == U"应付" && k == 0 && AheadOf(s, end, kPayables, 1)) return "ying1";
  // 乙方应对甲方的损失进行赔偿: shall, towards (not 应对 "to cope with")
  // (各方应对气候变化, 警方应对得当: cope with; the parties of a contract are named so)
  // (乙方应对不力, 乙方应对方案: responds)
  if (word == U"应对" && segment.start > 1 && s[segment.start - 1] == U'方' &&
      IsOneOf(s[segment.start - 2], U"甲乙丙丁买卖租托让包") && AheadOf(s, end, kContractDuties, 12)) {
    return k == 0 ? "ying1" : "dui4";
  }
  // 施工单位应对进场材料进行检验, 他们应对此负责: shall, of whoever has the duty (施工方应对
  // 措施不力, 他应对检查很有一套 and 应对突发事件处理得及时 respond)
  if (word == U"应对" && segment.start > 0 && IsOneOf(s[segment.start - 1], U"位员师商人者们我你他她") &&
      DutyLaterInClause(s, end)) {
    return k == 0 ? "ying1" : "dui4";
  }
  // 十二小时内应覆盖, 实习期内应粘贴: within a time, shall (敌人安插的内应 is an insider, and
  // 三年内应用于临床, 五分钟内应变 are 应用, 应变)
  if (word == U"内应" && k == 1 && segment.start > 0 && IsOneOf(s[segment.start - 1], U"时天日月年期周钟") &&
      (!(end < s.size() && IsOneOf(s[end], U"用变急酬答战考试聘对付")) ||
       (s[end] == U'对' && DutyLaterInClause(s, end)))) {  // 本周内应对全部账目进行核查
    return "ying1";
  }
  // 两天内应付清: shall pay (三天内应付了五拨记者 coped with them)
  if (word == U"应付" && k == 0 && segment.start > 1 && s[segment.start - 1] == U'内' &&
      IsOneOf(s[segment.start - 2], U"时天日月年期周钟") && end < s.size() && IsOneOf(s[end], U"清完齐讫的款总利金费")) {
    return "ying1";
  }
  // 倒库 is a learner driver reversing into the bay, or moving stock out of a store (仓库要倒库)
  if (word == U"倒库" && k == 0 && AheadOf(s, 0, kStores, s.size()) && s.find(U'车') == std::u32string_view::npos) return "dao3";
  // 请勿外传, 严禁外传: spread outside (《飞燕外传》 is an unofficial life)
  if (word == U"外传" && k == 1 && segment.start > 0 &&
      (IsOneOf(s[segment.start - 1], U"勿禁要得准许能再可") || Behind(s, segment.start, 2) == U"坊间")) {
    return "chuan2";
  }
  // 他给水管公司打了电话: gave to (给水管道, 给水泵房 supply water)
  if (word.starts_with(U"给水") && k == 0 && segment.start > 0 && IsOneOf(s[segment.start - 1], U"我你他她们")) return "gei3";
  // 眯着眼, 闭着眼: with the eyes narrowed, closed (着眼于 looks to)
  if (word == U"着眼" && k == 0 && segment.start > 0 && IsOneOf(s[segment.start - 1], U"眯闭睁红瞪斜眨")) return "zhe5";
  // 倒数第二, 倒数十秒: counting from the end (the reciprocal, 三的倒数, keeps shu4)
  // (负数的倒数一定是负数: the reciprocal)
  if (word == U"倒数" && k == 1 && end < s.size() &&
      (s[end] == U'第' || (IsNumeral(s[end]) && s.substr(end, 4).find_first_of(U"秒天时日周") != std::u32string_view::npos))) {
    return "shu3";
  }
  // (摔倒数十次 falls dozens of times: 倒 ends a word there)
  if (word[0] == U'数' && k == 0 && segment.start > 0 && s[segment.start - 1] == U'倒' &&
      (segment.start == 1 || IsOneOf(s[segment.start - 2], U"始入后是行"))) {
    return "shu3";
  }
  // 背上了房贷, 背上书包: carried (背上有伤 is the back)
  // (背上一阵剧痛, 后背上, 背上沉甸甸的: the back)
  // (落在他背上了, 涂到背上了: on the back)
  const auto onTheBack = [&] {
    const std::u32string_view before = Behind(s, segment.start, 4);
    return !before.empty() && (IsOneOf(before.back(), U"后的驼马牛羊驴") ||
                               before.find_first_of(U"在到趴骑落爬跳躺") != std::u32string_view::npos);
  };
  if (word == U"背上" && k == 0 && !onTheBack() && AheadOf(s, end, kCarriedLoads, 1)) return "bei1";
  // 车行缓慢, 车行速度: traffic moving (二手车行 is a dealer)
  if (word == U"车行" && k == 1 && end < s.size() && IsOneOf(s[end], U"缓驶速至道时约到了") &&
      !s.substr(end).starts_with(U"至今") && !(segment.start > 0 && s[segment.start - 1] == U'家')) {
    return "xing2";
  }
  // 拍卖行为: an act of auction
  // (拍卖行为买家提供: the auction house, for buyers)
  if (word == U"拍卖行" && k == 2 && end < s.size() && s[end] == U'为' &&
      !(end + 1 < s.size() && IsOneOf(s[end + 1], U"买卖客藏委") && AheadOf(s, end + 2, kForSomeone, 8))) {
    return "xing2";
  }
  // 这个缝好大: the gap (缝好 is sewn up)
  if (word == U"缝好" && k == 0 && segment.start > 0 && IsOneOf(s[segment.start - 1], U"个的这那条道")) {
    return "feng4";
  }
  // 闹哄哄, 乱哄哄: noisy (哄哄他 coaxes)
  if (word == U"哄哄") return segment.start > 0 && IsOneOf(s[segment.start - 1], U"闹乱热嗡") ? "hong1" : "hong3";
  // 呛得直流眼泪: stung by a smell
  if (word == U"呛得" && k == 0 && s.substr(end, 6).find(U'泪') != std::u32string_view::npos) return "qiang4";
  // 老子认为, 老子和庄子, 老子著有, 孔子和老子: the philosopher (老子不干了 is "I", said rudely)
  // 老子有言: the philosopher's saying before its quote, the run ending there (老子有言在先 is "I")
  if (word == U"老子" && k == 1) {
    const std::u32string_view before = Behind(s, segment.start, 6);
    const bool philosopher = AheadOf(s, end, kPhilosophersWords, 1) || (segment.start == 0 && end == s.size()) ||
                             s.substr(end) == U"有言" ||
                             std::any_of(std::begin(kPhilosophersBefore), std::end(kPhilosophersBefore),
                                         [&](std::u32string_view w) { return before.find(w) != std::u32string_view::npos; });
    return philosopher ? "zi3" : std::string_view();
  }
  // 道行很深: attainments (北道行军 is a route's march)
  if (word == U"道行" && k == 1) return end < s.size() && IsOneOf(s[end], U"军营台省") ? "xing2" : "heng2";
  // 三个庄子: villages (庄子 alone is the philosopher)
  const auto village = [&] {
    const char32_t before = segment.start > 0 ? s[segment.start - 1] : U'\0';
    const char32_t before2 = segment.start > 1 ? s[segment.start - 2] : U'\0';
    if (IsNumeral(before) || IsOneOf(before, U"个村这那进")) return true;
    if (before == U'家') return !IsOneOf(before2, U"道儒法名墨");  // 张家庄子 (道家庄子 is the philosopher)
    if (before == U'了') return IsOneOf(before2, U"进出回到");      // 进了庄子 (读了庄子 is the book)
    return end < s.size() && IsOneOf(s[end], U"上里头");
  };
  if (word == U"庄子" && k == 1 && village()) {
    return "zi5";  // (张家庄子, 庄子里的人: a village)
  }
  // 同学有所长进: made progress
  if (word == U"学有所长" && k == 3 && end < s.size() && s[end] == U'进') return "zhang3";
  // 划着了火柴: lit (划着船 rows)
  if (word == U"划着" && k == 1 &&
      ((end < s.size() && s[end] == U'了') || (end == s.size() && segment.start > 0 && s[segment.start - 1] == U'没'))) {
    return "zhao2";  // (没划着: not lit)
  }
  // 没借着, 没赶着: got (a word of the list ending in 着)
  if (segment.length == 2 && k == 1 && word[1] == U'着' && IsOneOf(word[0], U"找钓买借追猜抓碰逮见赶捞摸打够抢") &&
      segment.start > 0 && s[segment.start - 1] == U'没' && (end == s.size() || s[end] == U'呢')) {
    return "zhao2";
  }
  // 结满了果子: fruit set (结满了冰 freezes over)
  if (word == U"结满" && k == 0 && AheadOf(s, end, kFruits, 4)) return "jie1";
  // 呱呱地叫: a frog or a duck (呱呱坠地 is a newborn's cry)
  if (word == U"呱呱") return end < s.size() && s[end] == U'坠' ? "gu1" : "gua1";
  // 玉米结得又大又多: fruit set (结得很牢 is a knot)
  if (word == U"结得") {
    if (k == 1) return "de5";
    return Behind(s, segment.start, 6).find_first_of(U"果瓜米穗籽树藤") != std::u32string_view::npos ? "jie1" : "jie2";
  }
  // 正中靶心, 正中下怀: hit right
  // (广场正中, 舞台正中红色的: the very centre)
  if (word == U"正中" && k == 1 && AheadOf(s, end, std::array<std::u32string_view, 4>{U"靶", U"红心", U"要害", U"下怀"}, 1)) {
    return "zhong4";
  }
  // 他出家当了和尚: became (a split the word list makes of 出家 and 当)
  if (word == U"家当" && k == 1 && segment.start > 0 && s[segment.start - 1] == U'出' && end < s.size() &&
      s[end] == U'了') {
    return "dang1";
  }
  // 当晚 is 当天晚上, that same evening: dang4 (当晚二十二点起封闭, 当晚准备妥当)
  // (当晚会开始时, 当晚饭做好的时候: 当 + 晚会 … 时 is "when", dang1; 当晚会有雨 is that evening)
  if (word == U"当晚" && k == 0) {
    constexpr std::u32string_view kWhen[] = {U"时"};
    const bool when = end < s.size() && IsOneOf(s[end], U"会上饭宴餐风霞") && AheadOf(s, end + 1, kWhen, 12);
    return when ? "dang1" : "dang4";
  }
  // 可以盛开水吗, 用来盛开水: to hold boiling water (鲜花盛开, 荷花盛开水面 bloom)
  if (word == U"盛开" && end < s.size() && s[end] == U'水' &&
      (end + 1 == s.size() || IsOneOf(s[end + 1], U"吗呢吧了的啊呀用"))) {
    return k == 0 ? "cheng2" : "kai1";
  }
  // 把球投行不行: a shot, would it do (投行业务 is an investment bank)
  if (word == U"投行" && k == 1 && s.substr(end).starts_with(U"不行")) return "xing2";
  // 当日 is that same day, dang4, where it dates a deadline, a ticket or an event (于当日, 凭当日
  // 机票, 当日有效, 当日二十四时前, 比赛当日); dang1, "in those days", stays (当日的辉煌)
  if (word == U"当日" && k == 0 && IsSameDay(s, segment.start, end)) return "dang4";
  // 周期长了点, split as 周期长 | 了点, or 长了 | 点: a bit too long
  if (s[segment.start + k] == U'长' && IsABitLong(s, segment.start + k)) return "chang2";
  // 这人很难处, 比较难处, 难处的同事: hard to get along with, chu3 (有什么难处 is a difficulty)
  if (word == U"难处" && k == 1 && IsHardToGetOnWith(s, segment.start, end)) return "chu3";
  // 落下了不少工作, 功课落下了: fallen behind (太阳落下了 falls)
  if (word == U"落下" && k == 0 && FellBehindOn(s, segment.start, end)) return "la4";
  // 支付当月利息, 扣减当月服务费, 当月工资当月发: that same month, dang4 (当月，吐蕃又至 in a
  // chronicle stays)
  if (word == U"当月" && k == 0 &&
      (AheadOf(s, end, kPaidForTheMonth, 1) || EndsWithOneOf(s.substr(0, segment.start), kPaymentsOfTheMonth))) {
    return "dang4";
  }
  // 正当防卫, 正当权益, 正当理由, 合法正当, 正当的要求: legitimate, dang4 (正当中, 正当年 and 正当
  // 他要走时 are "just at")
  if (word.starts_with(U"正当") && k == 1 && IsLegitimate(s, segment.start, end)) return "dang4";
  if (word.starts_with(U"不正当") && k == 2) return "dang4";  // 不正当竞争, 不正当手段
  // 犯罪分子, 恐怖分子, 黑恶势力分子: a member of a group, fen4 (水分子, 高分子, 分子式 and 分子
  // 和分母 are molecules and numerators)
  if (word.ends_with(U"分子") && k + 2 == word.size() &&
      EndsWithOneOf(s.substr(0, segment.start + k), kKindsOfMembers)) {
    return "fen4";
  }
  // 在报告中将…: will, in a document (not the rank)
  if (word == U"中将" && k == 1 && segment.start > 0 && IsOneOf(s[segment.start - 1], U"告明话件书章文望")) {
    return "jiang1";
  }
  // 倾倒垃圾, 向河道倾倒: to dump (电暖器倾倒时 topples)
  if (word == U"倾倒" && k == 1) {
    const std::u32string_view ahead = s.substr(end, 6);
    // (大树向路中间倾倒 topples)
    return ahead.find_first_of(U"垃废污渣粪") != std::u32string_view::npos ? "dao4" : "dao3";
  }
  // 朝阳站, 朝阳区, 朝阳公园: the district of Beijing (朝阳升起 is the morning sun)
  // (迎着朝阳站岗, 朝阳站在山顶: standing in the morning sun)
  if (word == U"朝阳" && k == 0 && end < s.size() && IsOneOf(s[end], U"站区门路医公市县街") &&
      !(segment.start > 0 && IsOneOf(s[segment.start - 1], U"着迎向")) &&
      !(s[end] == U'站' && end + 1 < s.size() && IsOneOf(s[end + 1], U"岗在了着起立"))) {
    return "chao2";
  }
  // 没收到, 没收工: not yet received, not yet done (没收财产 confiscates)
  if (word == U"没收" && k == 0 && end < s.size() && IsOneOf(s[end], U"到工拾好完起回下过齐全")) return "mei2";
  // 倒掉 pours away what 把 names or what is poured (把剩饭倒掉, 剩菜倒掉), else falls
  // (雷峰塔的倒掉, 古塔倒掉了一半).
  if (word == U"倒掉" && k == 0) {
    const std::u32string_view before = Behind(s, segment.start, 8);
    const char32_t previous = before.empty() ? U'\0' : before.back();
    const bool thenLe = end < s.size() && s[end] == U'了';
    // (要倒掉, 倒掉剩菜, 剩菜都要倒掉了: poured away; 墙要倒掉了 falls)
    const bool poured = before.find_first_of(U"把将剩汤") != std::u32string_view::npos ||
                        IsOneOf(previous, U"水汤饭菜茶酒油圾奶") || (IsOneOf(previous, U"要先再得") && !thenLe) ||
                        AheadOf(s, end, kLiquids, 2) || AheadOf(s, end, kLeftovers, 2);
    const bool fallen = end < s.size() && s[end] == U'的';  // 把倒掉的电线杆重新立起来
    return poured && !fallen ? "dao4" : "dao3";
  }
  // 一头倒进沙发里: fell into (倒进锅里 pours)
  if (word == U"倒进" && k == 0) {
    const bool fell = (segment.start > 0 && s[segment.start - 1] == U'头') ||
                      (end < s.size() && IsOneOf(s[end], U"沙床怀被"));
    return fell ? "dao3" : "dao4";
  }
  // 炸锅 is a pan for frying (空气炸锅, 炸锅里), else an uproar (评论区炸锅了).
  if (word == U"炸锅" && k == 0) {
    const bool pan = (segment.start >= 2 && s.substr(segment.start - 2, 2) == U"空气") ||
                     (segment.start > 0 && IsOneOf(s[segment.start - 1], U"电油")) ||
                     (end < s.size() && IsOneOf(s[end], U"里中内"));
    return pan ? "zha2" : "zha4";
  }
  // 重装 reinstalls (重装系统), but is heavy before arms and troops (重装上阵, 重装合成旅).
  if (word == U"重装" && k == 0 && end < s.size() && IsOneOf(s[end], U"上甲部合旅步骑备兵")) return "zhong4";
  // 十投八中, 十二罚十中: shots made, not a school named by its number.
  if (segment.length == 2 && k == 1 && s[segment.start + 1] == U'中' && IsNumeral(s[segment.start]) &&
      Behind(s, segment.start, 6).find_first_of(U"投罚") != std::u32string_view::npos) {
    return "zhong4";
  }
  // 一打五还活着, 一打三: one fights so many (一打鸡蛋, 一打十二支 count a dozen)
  if (word == U"一打" && k == 1 && end < s.size() && IsNumeral(s[end]) && !IsOneOf(s[end], U"十两几这那每某半") &&
      (end + 1 == s.size() || (!IsNumeral(s[end + 1]) && !IsOneOf(s[end + 1], U"个只支瓶盒块元包件双条")))) {
    return "da3";
  }
  // 后端的问题, 移动端的体验, 远端的服务器: the split 后 | 端的 takes the 端 of a side or a
  // platform, and 的 is the particle (这汉子端的了得 is the old "indeed")
  if (word == U"端的" && k == 1 && segment.start > 0 && IsOneOf(s[segment.start - 1], U"前后动远近机脑板户器网页源")) {
    return "de5";
  }
  // 该项目的金牌, 各项目的进展: the split 该项 | 目的 takes the 的 of 项目 (他的目的 is a purpose;
  // 此项目的在于 may be one too)
  if (word == U"目的" && k == 1 && segment.start >= 2 && s[segment.start - 1] == U'项' &&
      IsOneOf(s[segment.start - 2], U"该各此这那本每") && !(end < s.size() && IsOneOf(s[end], U"是在为就何"))) {
    return "de5";
  }
  // 回调 is a price falling back after a rise (股价回调, 成长股回调了, 等回调再加), read tiao2; a
  // program's callback (回调函数, 注册回调, 函数被回调了) keeps diao4.
  if (word == U"回调" && k == 1 && !AheadOf(s, end, kCallbackWords, 1) &&
      !(segment.start > 0 && s[segment.start - 1] == U'被') &&
      (AheadOf(s, end, kAfterPullBack, 1) || Behind(s, segment.start, 8).find_first_of(U"股价仓盘市涨跌币") !=
                                                 std::u32string_view::npos)) {
    return "tiao2";
  }
  // 背着手: hands held behind the back, not 着手 "to set about".
  if (word == U"着手" && segment.start > 0 && s[segment.start - 1] == U'背') return k == 0 ? "zhe5" : "shou3";
  if (word == U"花都" && k == 1) {
    const bool flowersAll = end < s.size() && IsOneOf(s[end], U"开谢落盛很是不没已会要被还也");
    return flowersAll ? "dou1" : std::string_view();
  }
  if ((word != U"穿着" && word != U"睡着") || k != 1) return {};
  std::size_t feeling = end;
  while (feeling < s.size() && feeling < end + 2 && IsOneOf(s[feeling], U"很太挺也还真都比较非常")) {
    ++feeling;
  }
  for (std::u32string_view words : kFeelings) {
    if (s.substr(feeling).starts_with(words)) return "zhe5";
  }
  if (word != U"穿着") return {};
  const char32_t before = segment.start > 0 ? s[segment.start - 1] : U'\0';
  const char32_t after = end < s.size() ? s[end] : U'\0';
  const bool noun = IsOneOf(before, U"的重意") || after == U'\0' ||
                    IsOneOf(after, U"很要得打时讲朴整随也都比较非太特应须上方风");
  return noun ? "zhuo2" : "zhe5";
}


std::string WithTone(std::string_view syllable, char tone) {
  std::string out(syllable);
  if (!out.empty()) out.back() = tone;
  return out;
}

}  // namespace

std::vector<std::string> DictionaryReadings(const Lexicon& lexicon, std::u32string_view s,
                                            const std::vector<Segment>& segments, std::u32string_view latinBefore) {
  std::vector<std::string> readings(s.size());
  format::WordTag previousTag = format::WordTag::kOther;
  std::size_t previousLength = 0;
  for (std::size_t n = 0; n < segments.size(); ++n) {
    const Segment& segment = segments[n];
    const format::WordTag nextTag = n + 1 < segments.size() && segments[n + 1].inDictionary
                                        ? segments[n + 1].word.tag
                                        : format::WordTag::kOther;
    for (std::size_t k = 0; k < segment.length; ++k) {
      const std::size_t i = segment.start + k;
      std::string_view reading;
      // 行 ending a numeral's word (两行) is read by the rule, as it is alone; not where it
      // starts a word or stands inside one (八行政, 统一行动).
      const bool countedLine = IsCountedLine(s, i) && k > 0 && k + 1 == segment.length;
      if (segment.inDictionary && segment.length > 1 && !countedLine) {
        reading = WordInContext(s, segment, k);
        if (reading.empty()) reading = lexicon.WordSyllable(segment.word, k);
      }
      if (reading.empty()) {
        const bool previousAlone = k == 0 && i > 0 && previousLength == 1;
        const std::string_view previousReading =
            previousAlone ? std::string_view(readings[i - 1]) : std::string_view();
        reading = ContextRule({s, i, segment.length == 1, k == 0, k + 1 == segment.length, previousTag,
                               previousReading, nextTag, k == 0 ? previousLength : 0, latinBefore});
      }
      if (reading.empty()) reading = lexicon.UsualReading(s[i]);
      readings[i] = reading;
    }
    previousTag = segment.inDictionary ? segment.word.tag : format::WordTag::kOther;
    previousLength = segment.length;
  }
  // Reduplicated kinship words: the second syllable is light (妈妈 ma1 ma5).
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i] == s[i - 1] && IsKinship(s[i]) && !readings[i].empty() && (i < 2 || s[i - 2] != s[i])) {
      readings[i] = WithTone(readings[i], '5');
    }
  }
  return readings;
}

}  // namespace velarn::frontend
