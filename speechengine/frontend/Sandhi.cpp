#include "speechengine/frontend/Sandhi.h"

#include <algorithm>

#include "speechengine/frontend/PolyphoneWords.h"

namespace velarn::frontend {

namespace {

char Tone(const std::string& syllable) { return syllable.empty() ? '\0' : syllable.back(); }

bool IsOneOf(char32_t cp, std::u32string_view set) { return set.find(cp) != std::u32string_view::npos; }

bool IsNumeral(char32_t cp) { return IsOneOf(cp, U"零〇一二三四五六七八九十两"); }

bool HasAt(std::u32string_view s, std::size_t at, std::u32string_view word) {
  return at <= s.size() && s.substr(at).starts_with(word);
}

// 一 said as a number before a word that counts nothing: 一是…二是…, 选项一和二, 一加一,
// 一比二, 一等于. A longer word keeps the sandhi (一比较就知道, 一加热).
bool BeforeNonCountingWord(std::u32string_view s, const std::vector<std::size_t>& segmentEnd, std::size_t i) {
  if (HasAt(s, i + 1, U"等于") || HasAt(s, i + 1, U"除以") || HasAt(s, i + 1, U"乘以")) return true;
  if (i > 0 && s[i - 1] == s[i + 1]) return false;  // 比一比: a doubled verb
  return segmentEnd[i + 1] == i + 2 && IsOneOf(s[i + 1], U"是和与及或的比加减乘除");
}

// 一点 as a time of day: 下午一点, 一点钟, 一点半 (but 有一点累 is "a little").
bool IsHourOne(std::u32string_view s, const std::vector<std::size_t>& segmentEnd, std::size_t i) {
  if (s[i + 1] != U'点') return false;
  // 一点十分, 一点一刻, and the number 一点一 (1.1), but not 一点一滴 nor 一点一点地.
  if (i + 2 < s.size() && IsNumeral(s[i + 2])) {
    if (s[i + 2] != U'一' || (i + 3 < s.size() && IsOneOf(s[i + 3], U"刻分"))) return true;
    return segmentEnd[i] <= i + 2 && (i + 3 >= s.size() || s[i + 3] != U'点');
  }
  if (i + 2 < s.size() && IsOneOf(s[i + 2], U"钟半")) return true;
  static constexpr std::u32string_view kTimesOfDay[] = {U"上午", U"下午", U"中午", U"晚上", U"早上", U"凌晨", U"傍晚", U"夜里",
                                                       U"次日"};
  for (const std::u32string_view time : kTimesOfDay) {
    if (i >= time.size() && HasAt(s, i - time.size(), time)) return true;
  }
  return false;
}

// 一层 as a floor (住在一层, 地下一层, 商场一层有, 一层为门诊大厅); a layer (铺一层, 厚厚的一层冰)
// takes the sandhi, and so does 更上一层楼. `i` is the 一 before 层.
bool IsFloor(std::u32string_view s, std::size_t i) {
  const char32_t previous = i > 0 ? s[i - 1] : U'\0';
  const char32_t after = i + 2 < s.size() ? s[i + 2] : U'\0';
  if (previous == U'上' && after == U'楼') return false;
  if (previous == U'面' && i >= 2 && IsOneOf(s[i - 2], U"外里内")) return false;  // 方阵最外面一层: a layer
  if (after == U'楼' && i + 3 < s.size() && IsOneOf(s[i + 3], U"高那这")) return false;  // 一层楼高
  if (IsOneOf(previous, U"在住到第楼下院盘店馆舍场厦房从区厅栋元")) return true;
  if (previous == U'的' && i >= 2 && IsOneOf(s[i - 2], U"楼厦场店馆院")) return true;  // 大楼的一层
  // At the end of a clause it is a floor (搬到了一层) unless something was spread or counted
  // (铺了一层, 只有一层, 高一层).
  if (after == U'\0') {
    const char32_t verb = (previous == U'了' || previous == U'着') && i >= 2 ? s[i - 2] : previous;
    return !IsOneOf(verb, U"铺刷抹涂盖撒裹蒙罩结覆镀积隔有高低多少再加厚");
  }
  return IsOneOf(after, U"楼大以到至、和是的为有带可住设");
}

// 一线 is the front line before who works there (一线城市, 一线员工) or at the end after where
// one goes (奋战在一线, 深入一线), and the line along a river or a road (溪浪河一线); elsewhere
// a thread (一线阳光, 一线可能, 连成一线). `i` is the 一 before 线.
bool IsFrontLine(std::u32string_view s, std::size_t i) {
  const char32_t previous = i > 0 ? s[i - 1] : U'\0';
  if (IsOneOf(previous, U"河江山路岸往赴奔")) return true;
  if (i + 2 < s.size()) {
    if (s[i + 2] == U'明') return i + 3 < s.size() && s[i + 3] == U'星';  // 一线明星, 一线明亮的光
    return IsOneOf(s[i + 2], U"城员品医岗工人队教干操阵");
  }
  return IsOneOf(previous, U"在到赴入疫产学斗");
}

// 一路 as a bus route: before the bus or its last stop (坐一路公交, 开往一路终点站), or alone
// after a line's name or a ride (游一路, 乘一路); 一路顺风, 一路上 and 一路走来 are "all the way",
// and so are 一路站到郑州 and 一路车流不断.
bool IsRouteOne(std::u32string_view s, std::size_t i) {
  static constexpr std::u32string_view kRouteAfter[] = {U"公交", U"汽车", U"车", U"终点", U"巴士", U"电车",
                                                        U"站台", U"站牌", U"站点"};
  static constexpr std::u32string_view kAlongTheWay[] = {U"车流", U"车水", U"车队", U"车辆"};
  if (std::any_of(std::begin(kAlongTheWay), std::end(kAlongTheWay), [&](std::u32string_view w) { return HasAt(s, i + 2, w); })) {
    return false;
  }
  for (const std::u32string_view after : kRouteAfter) {
    if (HasAt(s, i + 2, after)) return true;
  }
  return i + 2 == s.size() && i > 0 && IsOneOf(s[i - 1], U"游坐乘搭");
}

// 一 keeps its first tone where it is a number said as such: counting, ordinals, dates,
// times, digits read one by one, sums, at the end of a word or phrase.
bool KeepsCitationTone(std::u32string_view s, const std::vector<std::size_t>& segmentEnd, std::size_t i) {
  if (i + 1 >= s.size()) return true;
  const char32_t next = s[i + 1];
  const char32_t previous = i > 0 ? s[i - 1] : U'\0';
  const char32_t afterNext = i + 2 < s.size() ? s[i + 2] : U'\0';
  // 说法不一定, 大小不一样: 一 begins the next word, whatever word before ends in 不一 (说法不一)
  if (previous == U'不' && IsOneOf(next, U"定样般致直切")) return false;
  // 周一, 星一: a weekday (每周一次, 一周一次 count; 男星一向, 明星一般: 星 ends a word)
  // (每3周一个疗程 counts one course)
  if (previous == U'周') {
    return !IsOneOf(next, U"次遍回趟") && !(next == U'个' && i >= 2 && (IsNumeral(s[i - 2]) || s[i - 2] == U'每'));
  }
  if (previous == U'星') return !(i >= 2 && segmentEnd[i - 2] == i);
  if (previous == U'第' || previous == U'初') return true;
  // 礼拜一: a weekday (婚礼一结束, 随礼一千 go on)
  if (previous == U'礼' && i >= 2 && s[i - 2] == U'拜') return true;
  // 有一说一: one is said as one
  if (previous == U'有' && next == U'说' && afterNext == U'一') return true;
  if (previous == U'归' && next == U'化') return true;  // 归一化: 归一, made a word
  // 如图1所示, 见表1, 按方案1执行: a figure, a table or a plan by its number (一张图一看就懂,
  // 和图一样, 新方案一公布 go on into a word of their own)
  const bool labelEnds = IsOneOf(next, U"所中可列显展给为是和的与及执统相节低高少多好差");
  if (labelEnds && ((IsOneOf(previous, U"图表") && (i < 2 || IsOneOf(s[i - 2], U"如见从由在据按附和与及"))) ||
                    (previous == U'案' && i >= 2 && s[i - 2] == U'方'))) {
    return true;
  }
  // 表1 不同模型的性能: a caption's number before its title (表一不小心摔了 is "as soon as")
  if (i == 1 && IsOneOf(previous, U"图表") && HasAt(s, i + 1, U"不同")) return true;
  // 处理3最好，处理1次之: a label ranked next, ending its clause (处理一次之后 counts)
  if (next == U'次' && afterNext == U'之' && i + 3 == s.size()) return true;
  // 一面挂了, 一面通过: the first round of interviews (一面墙, 一面之缘 count)
  if (i == 0 && next == U'面' && (HasAt(s, 2, U"挂了") || HasAt(s, 2, U"通过") || HasAt(s, 2, U"没过"))) return true;
  // 根据权利要求1所述, 与实施例1相同, 对比例1中: a claim or an example by its number
  const bool claimOrExample = i >= 2 && ((previous == U'求' && s[i - 2] == U'要') ||
                                         (previous == U'例' && IsOneOf(s[i - 2], U"施比")));
  if (claimOrExample && (labelEnds || IsOneOf(next, U"或至到"))) return true;
  // 回复1办理, 回复1退订: the digit to send (回复一下, 回复一条 count)
  if (previous == U'复' && i >= 2 && s[i - 2] == U'回' && !IsOneOf(next, U"下声句条个封遍次些点份")) return true;
  if (next == U'血' && segmentEnd[i] == i + 2) return true;  // 拿下一血: first blood, a game's word
  // 科目一考试: test one (科目一定要过 goes on into 一定)
  if (previous == U'目' && i >= 2 && s[i - 2] == U'科' && segmentEnd[i] == i + 1) return true;
  // 统一行动, 唯一性, 缺一不可: the 一 that ends a word, inside a longer one (同一个 counts)
  if ((IsOneOf(previous, U"统唯单划专") && segmentEnd[i - 1] == segmentEnd[i] && segmentEnd[i] > i + 1) ||
      (previous == U'缺' && next == U'不')) {
    return true;
  }
  // 车一进一, 炮一平二: a file of the board in a chess move (车一进隧道 is "as soon as")
  if (IsOneOf(previous, U"车马炮兵卒相象仕士帅将") && IsOneOf(next, U"进退平") && IsNumeral(afterNext) &&
      (i + 3 >= s.size() || IsOneOf(s[i + 3], U"车马炮兵卒相象仕士帅将红黑"))) {
    return true;
  }
  // (唯一一次, 同一一天: the 一 that ends 唯一 counts nothing before the next)
  const bool afterAWordInOne = previous == U'一' && i >= 2 && IsOneOf(s[i - 2], U"唯统单同") && segmentEnd[i - 1] == i;
  if ((IsNumeral(previous) && !afterAWordInOne) || (IsNumeral(next) && next != U'两')) return true;
  // A digit after the decimal point: 十四点一亿, 零点一秒 (but 三点一刻 is a time, and
  // 一点一滴 a word of its own).
  // (凌晨一点一定要睡, 三点一般就醒: a clock time, then a word in 一; 十七点一起 may be a price)
  // (八百点一亿: after a round hundred too)
  if (previous == U'点' && i >= 2 && (IsNumeral(s[i - 2]) || IsOneOf(s[i - 2], U"百千万")) && segmentEnd[i - 1] <= i &&
      next != U'刻' &&
      !IsOneOf(next, U"定般过直共样些线")) {
    return true;
  }
  if (IsHourOne(s, segmentEnd, i)) return true;
  // 数一数二, 说一不二: counting one, two (杠铃片一片二十千克 counts one plate of twenty).
  if (i + 2 < s.size() && previous == next && s[i + 2] == U'二' &&
      !(i + 3 < s.size() && IsOneOf(s[i + 3], U"十百千万亿点"))) {
    return true;
  }
  // 从钻石一升到大师, 从白银一升至黄金: a rank's number, raised from (他一升到经理就变了 is "as
  // soon as")
  if (next == U'升' && (afterNext == U'到' || afterNext == U'至') && i >= 2 && !IsOneOf(previous, U"我你他她它们就才刚") &&
      s.substr(0, i - 1).find(U'从') != std::u32string_view::npos) {
    return true;
  }
  // 下标从1开始, 编号从一开始数: counting from one (从一开始就错了, 从一开始到现在 are "from the
  // very start")
  if (previous == U'从' && next == U'开' && afterNext == U'始' &&
      (i + 3 >= s.size() || IsOneOf(s[i + 3], U"数计编递排"))) {
    return true;
  }
  // 车位比1:1.2, 男女比1:1: a ratio after its name (比一比 compares)
  if (previous == U'比' && next == U'比' && i + 2 < s.size() && IsNumeral(s[i + 2])) return true;
  // 二比一战胜: the score's one (but 比一百 counts on).
  if (previous == U'比' && i >= 2 && IsNumeral(s[i - 2]) && !IsOneOf(next, U"百千万亿")) {
    return true;
  }
  // 大一号, 小一号: one size up or down, and 一号难求 (北大一号楼 is building one)
  if (next == U'号' && previous != U'号' && (IsOneOf(previous, U"大小肥瘦宽") || afterNext == U'难') &&
      !IsOneOf(afterNext, U"楼线店院门馆")) {
    return false;
  }
  // 近一月上涨: the past month, counted (近一月份, 临近一月中旬, 接近一月底 are January's)
  if (next == U'月' && previous == U'近' && !(i >= 2 && IsOneOf(s[i - 2], U"临靠")) &&
      !IsOneOf(afterNext, U"份底初末") && !IsNumeral(afterNext) && !HasAt(s, i + 3, U"旬")) {
    return false;
  }
  if (next == U'月' || next == U'号' || next == U'楼') return true;
  // 五号楼一单元: the unit of a block of flats by its number (学完一单元 counts)
  if (next == U'单' && afterNext == U'元' && IsOneOf(previous, U"楼栋座幢号")) return true;
  // 一期工程, 项目一期: the first phase of a building work (每一期, 一期杂志 count)
  if (next == U'期' && (HasAt(s, i + 2, U"工程") || HasAt(s, i + 2, U"项目") || HasAt(s, i + 2, U"线路") ||
                        (i >= 2 && (HasAt(s, i - 2, U"项目") || HasAt(s, i - 2, U"工程"))))) {
    return true;
  }
  // 一发成功率: the first serve (一发工资就花光 is "as soon as")
  if (next == U'发' && std::any_of(std::begin(polyphone_words::kServeFigures), std::end(polyphone_words::kServeFigures),
                                   [&](std::u32string_view w) { return HasAt(s, i + 2, w); })) {
    return true;
  }
  // 最佳阵容一阵: the first team (一阵风 is a gust)
  if (next == U'阵' && i >= 2 && HasAt(s, i - 2, U"阵容")) return true;
  if (next == U'层') return IsFloor(s, i);
  // Firsts and ranks: 一型, 一审, 一季度, 一级医院 (上一级, 降了一级, 这一季度, 一级一级地 and
  // 高出一级 count one).
  constexpr std::u32string_view kCountingBefore = U"上下高低更升提降了出大小这那每哪同本级";
  if (next == U'型' || next == U'审') return true;
  if (next == U'季' && HasAt(s, i + 2, U"度")) {
    return !IsOneOf(previous, kCountingBefore) && !HasAt(s, i + 3, U"一");
  }
  // 一年级, 市一中: the first grade, the first school of a town.
  if (next == U'年' && HasAt(s, i + 2, U"级")) return true;
  if (next == U'中' && IsOneOf(previous, U"市县区省镇")) return true;
  if (next == U'级') {  // (一级台阶 is one step)
    // 等级为一级。, 罐装，一级。: a grade, ending its clause (降了一级 counts)
    if (afterNext == U'\0') return i == 0 || IsOneOf(previous, U"为是于");
    return !IsOneOf(previous, kCountingBefore) && afterNext != U'一' && !IsOneOf(afterNext, U"台阶楼");
  }
  if (next == U'线') return IsFrontLine(s, i);
  if (next == U'日' && previous == U'月') return true;  // 一月一日
  // 一日到十日, 从一日起: the first of the month.
  if (next == U'日' && i + 2 < s.size() && IsOneOf(s[i + 2], U"到至起、")) return true;
  // 一到十, 一至三: a range of numbers (一到家 is "as soon as").
  if ((next == U'到' || next == U'至') && i + 2 < s.size() && IsNumeral(s[i + 2])) return true;
  if (next == U'等' && i + 2 < s.size() && IsOneOf(s[i + 2], U"奖功座舱品")) return true;  // 一等奖
  if (next == U'等' && (HasAt(s, i + 2, U"以上") || HasAt(s, i + 2, U"以下"))) return true;  // 一等以上座位
  if (next == U'路' && IsRouteOne(s, i)) return true;
  // 文一西路, 中山一路八十八号: a road of a numbered series (一路走了八里 is "all the way")
  if (IsOneOf(next, U"东西南北") && afterNext == U'路') return true;
  if (next == U'路' && i + 3 < s.size() && IsNumeral(afterNext) && s.substr(i + 3, 6).find(U'号') != std::u32string_view::npos) {
    return true;
  }
  // 次日加一抵达: a day more, said as a number (加一个人 counts)
  if (previous == U'加' && i >= 2 && s[i - 2] == U'日' && !IsOneOf(next, U"个年月天次位名件张只本条")) return true;
  if (BeforeNonCountingWord(s, segmentEnd, i)) return true;
  // 买一送一, 押一付三, 拍一发二: a bare number traded for another
  // (假一赔十, 坏一赔一: a fake or a broken one made good)
  // (一发648: one top-up of 648, opening the clause)
  if (afterNext != U'\0' && IsNumeral(afterNext) && IsOneOf(next, U"送赠付换补抵发赔") && !(next == U'发' && i == 0)) {
    return true;
  }
  // Word-final 一 (统一, 唯一, 之一), but not 一 standing alone before its measure word.
  return segmentEnd[i] == i + 1 && i > 0 && segmentEnd[i - 1] == i + 1;
}

// 看一看, 看了一看: 一 light between a doubled verb (but 一步一步 counts twice, 数一数二 and
// 病例一例 count, and 温度一度 is "once", where 度 ends a word; 来看一看 doubles its verb all the
// same).
bool BetweenADoubledVerb(std::u32string_view s, const std::vector<std::size_t>& segmentEnd, std::size_t i) {
  if (i == 0 || i + 1 >= s.size()) return false;
  const std::size_t first = s[i - 1] == U'了' && i >= 2 ? i - 2 : i - 1;
  const char32_t verb = s[first];
  if (verb != s[i + 1] || IsNumeral(verb) || IsOneOf(verb, U"例个次件位把张条块片根双滴")) return false;
  if (first == i - 2) return true;
  // (每头一头份: one dose a head, counted)
  return !(verb == U'度' && i >= 2 && segmentEnd[i - 2] == i) && (i < 2 || !IsOneOf(s[i - 2], U"一每")) &&
         (i + 2 >= s.size() || s[i + 2] != U'二');
}

}  // namespace

std::vector<std::string> SpokenReadings(std::u32string_view s, const std::vector<Segment>& segments,
                                        const std::vector<std::string>& readings, bool afterLetter) {
  std::vector<std::string> spoken = readings;
  std::vector<std::size_t> segmentEnd(s.size(), 0);
  for (const auto& segment : segments) {
    for (std::size_t k = 0; k < segment.length; ++k) segmentEnd[segment.start + k] = segment.start + segment.length;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char nextTone = i + 1 < s.size() ? Tone(readings[i + 1]) : '\0';
    if (s[i] == U'不' && readings[i] == "bu4" && nextTone == '4') {
      spoken[i] = "bu2";
    } else if (s[i] == U'一' && readings[i] == "yi1" && !KeepsCitationTone(s, segmentEnd, i) &&
               // 一打五: one fights five, a number against a number (一打鸡蛋 is a dozen)
               !(i + 2 < s.size() && s[i + 1] == U'打' && readings[i + 1] == "da3" && IsNumeral(s[i + 2])) &&
               // a digit of a code: F1赛车, H1N1病毒 (AD一人拿下四杀 counts a player)
               !(i == 0 && afterLetter && segmentEnd[0] == 1 && !(s.size() > 1 && s[1] == U'人')) &&
               !(i == 1 && afterLetter && s[0] == U'加' &&         // N+1赔偿: one more than N
                 !(i + 1 < s.size() && IsOneOf(s[i + 1], U"个年月天次位名件张只本条")))) {  // (VIP加一年)
      if (BetweenADoubledVerb(s, segmentEnd, i)) {
        spoken[i] = "yi5";
      } else if (nextTone == '4' || nextTone == '5') {
        spoken[i] = "yi2";
      } else if (nextTone >= '1' && nextTone <= '3') {
        spoken[i] = "yi4";
      }
    }
  }
  return spoken;
}

}  // namespace velarn::frontend
