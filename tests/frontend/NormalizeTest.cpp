// The normaliser by category: what a Chinese reader says for each written form, with the
// traps of each category (2个 vs 2号, years vs amounts, times vs scores vs ratios, 1 in phone
// numbers) beside the plain cases.
#include <gtest/gtest.h>

#include <string>

#include "speechengine/frontend/Normalize.h"

namespace velarn::frontend {
namespace {

struct Case {
  const char* written;
  const char* said;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.written; }
};

class NormalizeTest : public testing::TestWithParam<Case> {};

TEST_P(NormalizeTest, ReadsAsAChineseReaderSays) {
  EXPECT_EQ(NormalizeText(GetParam().written), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(Cardinals, NormalizeTest, testing::Values(
    Case{"0", "零"},
    Case{"10", "十"},
    Case{"15", "十五"},
    Case{"110", "一百一十"},
    Case{"1001", "一千零一"},
    Case{"10050", "一万零五十"},
    Case{"100000", "十万"},
    Case{"100010000", "一亿零一万"},
    Case{"共2000人", "共两千人"},
    Case{"2万", "两万"},
    Case{"买了2个", "买了两个"},
    Case{"200个", "两百个"},
    Case{"22个", "二十二个"},
    Case{"2号楼", "二号楼"},
    Case{"2月", "二月"},
    Case{"2年级的孩子", "二年级的孩子"}, Case{"1-2年级", "一到二年级"}, Case{"2年了", "两年了"},
    Case{"3天2晚", "三天两晚"}, Case{"买了2罐", "买了两罐"}, Case{"预订了2桌", "预订了两桌"},
    Case{"开了2剂", "开了两剂"}, Case{"第2道题", "第二道题"}, Case{"周2晚上", "周二晚上"},
    Case{"GPT-2问世", "GPT-二问世"}, Case{"CD-2秒", "CD减两秒"}, Case{"年初2个月", "年初两个月"},
    Case{"正月初2", "正月初二"},
    // Bets, stops and instalments count; a phase, an issue's ordinal and a platform name.
    Case{"一等奖中出2注，", "一等奖中出两注，"}, Case{"还有2站就到", "还有两站就到"},
    Case{"糖2大勺", "糖两大勺"}, Case{"2小块冰糖", "两小块冰糖"}, Case{"2小时", "两小时"},
    Case{"还差2期燃气费", "还差两期燃气费"}, Case{"这笔账单我分了2期", "这笔账单我分了两期"},
    Case{"2期工程", "二期工程"}, Case{"地铁2期", "地铁二期"}, Case{"第2期", "第二期"},
    Case{"2号站", "二号站"}, Case{"在2站台候车", "在二站台候车"}, Case{"分12期", "分十二期"},
    // A schedule's dates before their places, not a length or a time after the same words.
    Case{"行程 12.5 公里", "行程十二点五公里"}, Case{"这趟行程约 3.5 小时", "这趟行程约三点五小时"},
    // A lottery's numbers in groups of two are numbers, a hotline's groups are digits.
    Case{"他买的号码 07 14 21 28 33", "他买的号码 零七 十四 二十一 二十八 三十三"},
    Case{"每周2次", "每周两次"}, Case{"大年初2", "大年初二"}, Case{"星期2晚上", "星期二晚上"},
    // Roman numerals name a grade or a class, never a count: 二级, not 两级.
    Case{"全市启动Ⅲ级应急响应", "全市启动三级应急响应"}, Case{"水质为Ⅱ类", "水质为二类"},
    Case{"第Ⅱ卷", "第二卷"}, Case{"Ⅻ号", "十二号"}, Case{"ⅳ级", "四级"},
    // Subscripts of a chemical formula; the dash after one is no minus sign.
    // Combinations and arrangements: the number chosen raised is no power.
    Case{"有C₇³=35种选法", "有C七三等于三十五种选法"}, Case{"A₅²=20", "A五二等于二十"},
    Case{"x₁²+x₂²", "x一的平方加x二的平方"},
    Case{"CO₂排放量", "CO二排放量"}, Case{"SO₂和NOx", "SO二和NOx"}, Case{"C₆H₁₂O₆", "C六H十二O六"},
    Case{"O₃-8h浓度", "O三-八小时浓度"}, Case{"PM₂.₅", "PM二点五"}, Case{"CO2", "CO二"},
    Case{"2H₂+O₂=2H₂O", "二H二加O二等于二H二O"}, Case{"log₂8=3", "log二 八等于三"},
    // An ion's charge after it: digits and 加 or 负 (10⁻³ and x² are powers).
    Case{"Na⁺、Cl⁻和SO₄²⁻", "Na加、Cl负和SO四二负"}, Case{"Cu²⁺的溶液", "Cu二加的溶液"},
    Case{"Fe³⁺", "Fe三加"}, Case{"OH⁻和H⁺", "OH负和H加"}, Case{"10⁻³", "十的负三次方"},
    Case{"Ⅰ-Ⅲ类水质", "一到三类水质"}, Case{"Ⅱ～Ⅲ级", "二到三级"}, Case{"Ⅱ-2", "二-二"},
    // A height's centimetres after its metre, and a second-hand grade, digit by digit.
    Case{"身高1米65", "身高一米六五"}, Case{"身高1米80以上", "身高一米八零以上"},
    Case{"身高2米26", "身高两米二六"}, Case{"身高1米6", "身高一米六"}, Case{"身高1.65米", "身高一点六五米"},
    Case{"跳远3米65", "跳远三米六十五"}, Case{"1米50厘米", "一米五十厘米"},
    Case{"成色95新", "成色九五新"}, Case{"99新的富士XT4", "九九新的富士XT四"}, Case{"9成新", "九成新"},
    Case{"2024新款", "二零二四新款"},
    Case{"第2个", "第二个"},
    // A newspaper's page or an ordinal with a leading zero; a code keeps its zero.
    Case{"《人民日报》2024年01月02日 第05版", "《人民日报》二零二四年一月二日 第五版"},
    Case{"人民日报2023年12月1日 04 版", "人民日报二零二三年十二月一日四版"}, Case{"第01-03版", "第一到三版"},
    Case{"第05期", "第五期"}, Case{"05版本", "零五版本"}, Case{"编号05版", "编号零五版"},
    // A knitter's and a tea drinker's measure words count with 两; rows and steepings named
    // after 第, alone or at the end of a span, keep 二.
    Case{"每行加2针，收2针", "每行加两针，收两针"}, Case{"1针放2针", "一针放两针"},
    Case{"用了2团线，拆了2行", "用了两团线，拆了两行"}, Case{"2股线合并", "两股线合并"},
    Case{"泡了2泡茶", "泡了两泡茶"}, Case{"茶叶2饼，2壶茶，八角2枚", "茶叶两饼，两壶茶，八角两枚"},
    Case{"第2行", "第二行"}, Case{"第1-2行", "第一到二行"}, Case{"第2~4泡", "第二到四泡"},
    Case{"第1-2个", "第一到二个"}, Case{"打了2针疫苗", "打了两针疫苗"},
    Case{"第21名", "第二十一名"},
    Case{"第1、2名", "第一、二名"},
    Case{"第1、2、3名", "第一、二、三名"},
    Case{"共1、2两项", "共一、二两项"},
    Case{"12,000元", "一万二千元"}));

INSTANTIATE_TEST_SUITE_P(DecimalsPercentagesFractions, NormalizeTest, testing::Values(
    Case{"3.14", "三点一四"},
    Case{"0.5", "零点五"},
    Case{"1,234.56", "一千二百三十四点五六"},
    Case{"-5", "负五"},
    // Signed numbers where the text teaches them; a sum, a country's code and a rate's plus stay.
    Case{"+8表示收入8元，-5表示支出5元。", "正八表示收入八元，负五表示支出五元。"},
    Case{"同意的请回复+1表示支持", "同意的请回复加一表示支持"},
    Case{"收入8元记作+8元", "收入八元记作正八元"}, Case{"像+3、-2这样的数叫正数", "像正三、负二这样的数叫正数"},
    Case{"3+2表示", "三加二表示"},
    Case{"下降-0.3", "下降负零点三"},
    Case{"20%", "百分之二十"},
    // The fractions of their own characters, after a whole number 又.
    Case{"一桶油用了¾，还剩¼。", "一桶油用了四分之三，还剩四分之一。"}, Case{"走了1½小时", "走了一又二分之一小时"},
    Case{"2⅔", "二又三分之二"},
    Case{"6.3%", "百分之六点三"},
    Case{"-2%", "负百分之二"},
    Case{"20‰", "千分之二十"},
    Case{"3/16", "十六分之三"},
    // A height and a weight are two values; a size's code and a fraction stay.
    Case{"160/100斤，S码有点紧", "一百六十、一百斤，S码有点紧"}, Case{"已完成150/300", "已完成三百分之一百五十"},
    Case{"1/2杯", "二分之一杯"},
    Case{"第3/4季度", "第三/四季度"},
    // Three numbers or more joined by slashes are a list: a player's kills, deaths and assists,
    // prices, sizes, floors.
    Case{"他的 KDA 是 12/3/8", "他的 KDA 是 十二、三、八"}, Case{"票价：380/580/880/1280元", "票价：三百八十、五百八十、八百八十、一千二百八十元"},
    Case{"尺寸为4980/1920/1470mm", "尺寸为四千九百八十、一千九百二十、一千四百七十毫米"},
    Case{"电梯只停1/3/5层", "电梯只停一、三、五层"}, Case{"第1/2/3季度", "第一、二、三季度"},
    Case{"2024/12/12", "二零二四年十二月十二日"},
    Case{"５０％", "百分之五十"},
    Case{"3-5%", "百分之三到百分之五"},
    // A floor and the floors of its building in a listing; a floor above them is no floor.
    Case{"楼层：12/32层，电梯房", "楼层：十二层，共三十二层，电梯房"}, Case{"位于5/6层", "位于五层，共六层"},
    Case{"3/2层", "二分之三层"}, Case{"1/2层楼那么高", "二分之一层楼那么高"},
    Case{"约有1/2层高", "约有二分之一层高"},
    // The levels of an exam, and a grade with the top of its scale (a rating is a fraction).
    Case{"已通过CET-4/6", "已通过CET-四、六"}, Case{"GPA 3.8/4.0，专业前5%", "GPA 三点八，满分四点零，专业前百分之五"},
    Case{"GPA3.5/4.0及以上者", "GPA三点五/四点零及以上者"},
    Case{"绩点3.6/4", "绩点三点六，满分四"}, Case{"A-1/2", "A-二分之一"},
    // A rate per a round count of ten thousands.
    Case{"发病率为5/10万", "发病率为十万分之五"}, Case{"1/100万", "一百万分之一"},
    // A growth rate in brackets after an amount.
    Case{"营收12.3亿元（+15.6%），净利1.85亿元（-3.2%）", "营收十二点三亿元（增长百分之十五点六），净利一点八五亿元（负百分之三点二）"},
    Case{"营收12.3亿元，+15.6%", "营收十二点三亿元，增长百分之十五点六"},
    // A prescription for glasses: the minus of short sight, the axis in degrees, and the
    // letters of the eyes, none a litre (an A180 alone is a name).
    Case{"右眼S-2.25 C-0.50 A175，左眼S+1.50", "右眼S负二点二五 C负零点五零 A一百七十五，左眼S正一点五零"},
    Case{"散光C-0.50，轴向A180", "散光C负零点五零，轴向A一百八十"},
    Case{"R: -2.50 L: -3.00", "R: 负二点五零 L: 负三点零零"}, Case{"奔驰A180", "奔驰A一八零"},
    Case{"容量5L：适合三口之家", "容量五升：适合三口之家"},
    // Electrical ratings and type codes: a transformer's voltages are a ratio, a cable's or a
    // conductor's numbers are amounts with the slash kept as the pause it is.
    Case{"电压比为10/0.4kV", "电压比为十比零点四千伏"},
    Case{"35/10kV变电站", "三十五比十千伏变电站"},
    Case{"导线型号LGJ-240/30", "导线型号LGJ-二百四十/三十"},
    Case{"型号为S13-M-400/10", "型号为S十三-M-四百/十"},
    Case{"导线为JL/G1A-400/35", "导线为JL/G一A-四百/三十五"},
    Case{"电缆YJV22-8.7/15kV", "电缆YJV二十二-八点七/十五千伏"},
    Case{"倒入3/4杯水", "倒入四分之三杯水"},
    Case{"CET-4/6", "CET-四、六"}));

INSTANTIATE_TEST_SUITE_P(YearsAndDates, NormalizeTest, testing::Values(
    // A span of days after a sign of the zodiac or Mercury's retrograde; decimals elsewhere.
    Case{"白羊座（3.21-4.19）", "白羊座（三月二十一日到四月十九日）"},
    Case{"水逆时间：11.26-12.15", "水逆时间：十一月二十六日到十二月十五日"},
    Case{"双鱼座 2.19-3.20", "双鱼座 二月十九日到三月二十日"}, Case{"身高3.21-4.19米", "身高三点二一到四点一九米"},
    Case{"白羊座（3.21-4.19米）", "白羊座（三点二一到四点一九米）"},
    // A year between commas in a reference list, before the volume, the issue and the pages.
    Case{"社会学研究, 2020, 35(2): 12-18.", "社会学研究, 二零二零, 三十五(二): 十二到十八."},
    Case{"共有2020, 35(2): 12", "共有两千零二十, 三十五(二): 十二"},
    Case{"2024年", "二零二四年"},
    Case{"巡演日期：10.12上海｜10.19杭州", "巡演日期：十月十二日上海｜十月十九日杭州"},
    Case{"巡演日期待定，门票10.12元", "巡演日期待定，门票十点一二元"},
    Case{"1998年8月", "一九九八年八月"},
    Case{"2024元", "两千零二十四元"},
    Case{"2024-12-12", "二零二四年十二月十二日"},
    Case{"2024/1/5", "二零二四年一月五日"},
    Case{"2024.12.12", "二零二四年十二月十二日"},
    Case{"2024-12", "二零二四年十二月"},
    Case{"12月12日", "十二月十二日"},
    Case{"12号", "十二号"},
    Case{"2020-2024年", "二零二零到二零二四年"},
    Case{"2024 年", "二零二四 年"},
    Case{"公元前221年", "公元前二二一年"},
    Case{"80后和00后", "八零后和零零后"},
    Case{"3天后", "三天后"},
    Case{"300年", "三百年"},
    // Years of two digits, where what is around them makes them years, not spans of years.
    Case{"22年12月", "二二年十二月"}, Case{"19年底", "一九年底"},
    Case{"我是98年出生的", "我是九八年出生的"}, Case{"从98年到03年", "从九八年到零三年"},
    Case{"98-03年", "九八到零三年"}, Case{"1986、87年", "一九八六、八七年"},
    Case{"15年前", "十五年前"}, Case{"10-15年", "十到十五年"}, Case{"第12年", "第十二年"},
    // Only the last of a list of years is followed by 年.
    Case{"2019、2020、2021年", "二零一九、二零二零、二零二一年"},
    Case{"2019至2020年", "二零一九至二零二零年"}, Case{"3、4年", "三、四年"},
    Case{"12/25/2024", "二零二四年十二月二十五日"},
    Case{"25.12.2024", "二零二四年十二月二十五日"},
    Case{"3-4-2024", "二零二四年三月四日"},
    Case{"2024-13-01", "二零二四-一三-零一"},
    Case{"2024.5", "两千零二十四点五"},
    Case{"2026赛季", "二零二六赛季"}, Case{"2026届毕业生", "二零二六届毕业生"}, Case{"2023款", "二零二三款"},
    Case{"共有（2000）多名群众", "共有（两千）多名群众"},
    Case{"生产日期：20240315", "生产日期：二零二四年三月十五日"}, Case{"订单20240315", "订单两千零二十四万零三百一十五"},
    Case{"2000级台阶", "两千级台阶"},
    // A day of the month without its year, and days named by their digits.
    Case{"1.5号发工资", "一月五号发工资"}, Case{"10.1日", "十月一日"},
    Case{"2.5号电池", "二点五号电池"}, Case{"1.5米", "一点五米"},
    Case{"5·12地震", "五一二地震"}, Case{"3・15晚会", "三一五晚会"},
    Case{"10·1国庆节", "十一国庆节"}, Case{"12·9运动", "一二九运动"},
    Case{"98年的时候", "九八年的时候"}, Case{"工作了10年的时候", "工作了十年的时候"},
    Case{"2025-26赛季", "二零二五到二六赛季"},
    Case{"99年我上大学", "九九年我上大学"}, Case{"，85年他去了深圳", "，八五年他去了深圳"},
    Case{"10年我们一起走过", "十年我们一起走过"}, Case{"过去50年我们", "过去五十年我们"},
    // Months and hours padded with a zero, as bank messages write them; quarters.
    Case{"于06月15日消费", "于六月十五日消费"}, Case{"08时30分", "八时三十分"},
    Case{"还款日为07/10", "还款日为七月十日"}, Case{"3/4杯", "四分之三杯"},
    Case{"活动时间为07/10-07/15", "活动时间为七月十日到七月十五日"},
    Case{"正确率只有07/10", "正确率只有十分之零七"},
    Case{"30年我们一起走过", "三十年我们一起走过"},
    // A length of time in years, not a year.
    Case{"前后持续了1300年", "前后持续了一千三百年"}, Case{"历时1300年之久", "历时一千三百年之久"},
    Case{"已有1400年历史", "已有一千四百年历史"}, Case{"共1400年", "共一千四百年"},
    Case{"已有2000年的历史。", "已有两千年的历史。"},
    // and years all the same: after 约, 没有, 已有 or 持续了, before 历史类 or 历史发生.
    Case{"约1600年，莎士比亚", "约一六零零年，莎士比亚"}, Case{"没有1800年以前的记录", "没有一八零零年以前的记录"},
    Case{"网上已有2025年的放假安排", "网上已有二零二五年的放假安排"},
    Case{"疫情持续了2020年一整年", "疫情持续了二零二零年一整年"},
    Case{"2024年历史类本科批次", "二零二四年历史类本科批次"},
    Case{"约1000年前，这里", "约一千年前，这里"}, Case{"距今约有7000年", "距今约有七千年"},
    Case{"接近1500年的历史让", "接近一千五百年的历史让"}, Case{"1840年前的中国", "一八四零年前的中国"},
    Case{"有2500年的建城史", "有两千五百年的建城史"}, Case{"回顾2008年的历史", "回顾二零零八年的历史"},
    Case{"经历了1840年的鸦片战争", "经历了一八四零年的鸦片战争"}, Case{"经历了1800年的风雨", "经历了一千八百年的风雨"},
    Case{"研究1840年历史的学者", "研究一八四零年历史的学者"}, Case{"有1400年历史的古城", "有一千四百年历史的古城"},
    Case{"力争在2100年前实现", "力争在二一零零年前实现"}, Case{"达1700年时", "达一七零零年时"},
    Case{"在1300年", "在一三零零年"}, Case{"2008年的历史性时刻", "二零零八年的历史性时刻"},
    Case{"有2020年的数据", "有二零二零年的数据"}, Case{"超过2019年的水平", "超过二零一九年的水平"},
    // A broker's years: halves, estimates, actual figures.
    Case{"2024H1营收", "二零二四年上半年营收"}, Case{"2025E每股收益", "二零二五E每股收益"},
    Case{"2023A为120亿元", "二零二三A为一百二十亿元"}, Case{"2000A电流", "两千安电流"},
    Case{"2024Q1净利润", "二零二四年第一季度净利润"}, Case{"2024Q1季度报告", "二零二四年第一季度报告"},
    Case{"今天00时起", "今天零时起"}, Case{"我是99年的。", "我是九九年的。"},
    Case{"产权是70年的", "产权是七十年的"}, Case{"8点05分", "八点零五分"},
    Case{"（2023）京0105民初123号", "（二零二三）京零一零五民初一百二十三号"},
    Case{"《情人节杀手》（1999）中", "《情人节杀手》（一九九九）中"}, Case{"国发〔2024〕5号", "国发〔二零二四〕五号"},
    Case{"发表于(2019)年", "发表于(二零一九)年"}, Case{"价格是（1999）元", "价格是（一千九百九十九）元"},
    Case{"十万写作（100000）", "十万写作（十万）"},
    // A résumé's years and months with a point, in a span or with what began then; a decimal
    // elsewhere.
    Case{"2019.9-2023.6 复旦大学", "二零一九年九月到二零二三年六月 复旦大学"},
    Case{"金价在2019.9-2023.6美元之间", "金价在两千零一十九点九到两千零二十三点六美元之间"},
    Case{"2016.9—2019.7", "二零一六年九月到二零一九年七月"}, Case{"2019.9至今", "二零一九年九月至今"},
    Case{"于2019.9入学", "于二零一九年九月入学"}, Case{"高于2019.5", "高于两千零一十九点五"},
    // An author's year of birth with an open dash.
    Case{"张三（1990—），男", "张三（一九九零年—），男"}, Case{"李明（1988- ）", "李明（一九八八年- ）"},
    // A fishing line's size, not a day of the month.
    Case{"主线1.5号，子线0.8号", "主线一点五号，子线零点八号"}, Case{"换了1.2号的子线", "换了一点二号的子线"},
    Case{"地铁10号线3.15号起", "地铁十号线三月十五号起"},
    Case{"0.6号到1.5号之间的线", "零点六号到一点五号之间的线"}, Case{"3.5号发出", "三月五号发出"},
    // A size or a building with the number sign, at the end of a clause too; a topic's and a
    // password's signs stay.
    Case{"前导线3#，主线4#", "前导线三号，主线四号"}, Case{"子线用0.8#。", "子线用零点八号。"},
    Case{"3#楼", "三号楼"}, Case{"1#、2#、3#", "一号、二号、三号"}, Case{"#NBA2K24#", "#NBA二K二十四#"},
    Case{"密码abc123#", "密码abc一二三#"}, Case{"#话题#", "#话题#"},
    // m/d spans of days, only where a time's word names them.
    Case{"活动时间5/1-5/5", "活动时间五月一日到五月五日"},
    Case{"12/24-12/26期间全场五折", "十二月二十四日到十二月二十六日期间全场五折"},
    Case{"1/5-1/8", "五分之一减八分之一"},
    // An airworthiness directive's number is no date.
    Case{"适航指令AD 2024-05-12要求检查", "适航指令AD 二零二四-零五-一二要求检查"},
    Case{"在1300年", "在一三零零年"}));

INSTANTIATE_TEST_SUITE_P(TimesScoresRatios, NormalizeTest, testing::Values(
    // A month and a day with a dash before a time, as a bank's alert writes them.
    Case{"于12-05 14:32:05消费", "于十二月五日 十四点三十二分零五秒消费"},
    Case{"比分是12-05", "比分是十二比五"},
    Case{"3:45", "三点四十五分"},
    // Points, goals and minutes count with 两; a clock's minute and a fraction do not.
    Case{"还剩2分15秒", "还剩两分十五秒"}, Case{"每小题2分", "每小题两分"}, Case{"落后2球", "落后两球"},
    Case{"8点2分", "八点二分"}, Case{"8:03分", "八点零三分"}, Case{"附件3：2023年度", "附件三：二零二三年度"}, Case{"2分之1", "二分之一"}, Case{"公安局2分局", "公安局二分局"},
    Case{"1、2分别表示", "一、二分别表示"}, Case{"2胜1负", "两胜一负"}, Case{"2~3人", "两到三人"},
    // A label's number names: 图2, 方案2, A2.
    Case{"如图2所示", "如图二所示"}, Case{"权利要求2所述", "权利要求二所述"},
    Case{"根据权利要求1或2所述的装置", "根据权利要求一或二所述的装置"}, Case{"买1或2所房子", "买一或两所房子"}, Case{"选项2人数最多", "选项二人数最多"}, Case{"A2户型", "A二户型"},
    Case{"事故造成2人死亡", "事故造成两人死亡"}, Case{"这个房间20平米", "这个房间二十平米"},
    Case{"发表2篇论文", "发表两篇论文"}, Case{"地图2张", "地图两张"}, Case{"85折", "八五折"},
    Case{"我住在2栋2单元", "我住在二栋二单元"}, Case{"买了2幢别墅", "买了两幢别墅"},
    Case{"带到2球场", "带到二球场"}, Case{"有2000款游戏", "有两千款游戏"},
    // A race's hundredths after its seconds.
    Case{"跑出了9秒83", "跑出了九秒八三"}, Case{"1分56秒12", "一分五十六秒一二"},
    Case{"每3秒12件", "每三秒十二件"}, Case{"以3:35.12的成绩", "以三分三十五点一二秒的成绩"},
    Case{"12:00", "十二点"},
    Case{"2:30", "两点三十分"},
    Case{"8:05", "八点零五分"},
    Case{"5:35:36", "五点三十五分三十六秒"},
    Case{"0:00:05", "零点零分零五秒"},
    Case{"９：３０", "九点三十分"},
    Case{"78:96", "七十八比九十六"},
    Case{"比分3:45", "比分三比四十五"},
    Case{"以3:1获胜", "以三比一获胜"},
    Case{"3:45战胜", "三比四十五战胜"},
    Case{"雷霆109-114输给勇士", "雷霆一百零九比一百一十四输给勇士"},
    Case{"比分3-1", "比分三比一"},
    Case{"16:9", "十六比九"},
    Case{"1:10000的地图", "一比一万的地图"},
    Case{"12:00-14:00", "十二点到十四点"},
    Case{"女排3-0完胜", "女排三比零完胜"}, Case{"局分25-18", "局分二十五比十八"},
    // A length of time written as a clock.
    Case{"视频时长 03:45", "视频时长 三分四十五秒"},
    Case{"用时1:23:45", "用时一小时二十三分四十五秒"},
    Case{"倒计时00:05:30", "倒计时五分三十秒"}, Case{"时长1:30:00", "时长一小时三十分"},
    Case{"成绩00:58.3", "成绩五十八点三秒"},
    Case{"比分25:21、23:25", "比分二十五比二十一、二十三比二十五"}, Case{"2-2平", "二比二平"},
    Case{"3-5平方米", "三到五平方米"}, Case{"80-90平", "八十到九十平"},
    Case{"比例是1:1.2", "比例是一比一点二"}, Case{"1:2.5:3", "一比二点五比三"},
    Case{"2:05.3", "两分五点三秒"},
    // A brewing recipe's stopwatch: minutes and seconds, not the clock; the clock's own
    // times keep their hours, whatever is brewed.
    Case{"闷蒸0:30，第一段注水到1:10，总时间2:30", "闷蒸三十秒，第一段注水到一分十秒，总时间两分三十秒"},
    Case{"萃取时间0:25-0:30", "萃取时间二十五到三十秒"}, Case{"计时器设定0:45", "计时器设定四十五秒"},
    Case{"0:00-0:30闷蒸，0:30-1:00第二段注水", "零到三十秒闷蒸，三十秒到一分第二段注水"},
    Case{"下午2:30冲煮咖啡", "下午两点三十分冲煮咖啡"}, Case{"凌晨0:30", "凌晨零点三十分"},
    Case{"12:00开始浸泡", "十二点开始浸泡"}, Case{"2:30开会", "两点三十分开会"},
    // A crochet round's label before its stitches, no ratio; a ratio of resistors is read 比.
    Case{"R1：6X（6），R2：6V（12）", "R一：六X（六），R二：六V（十二）"}, Case{"R3:12X", "R三:十二X"},
    Case{"第1圈：6短针", "第一圈：六短针"},
    // A game's clock after its quarter or the time left: minutes and seconds; the score and
    // the day's clock beside it stay.
    Case{"第3节 2:05 勇士叫了暂停", "第三节 两分零五秒 勇士叫了暂停"},
    Case{"第一节 10:48", "第一节 十分四十八秒"}, Case{"第一节还剩5:00时", "第一节还剩五分钟时"},
    Case{"第4节还剩0:45，湖人领先", "第四节还剩四十五秒，湖人领先"},
    Case{"本节比赛还剩最后2:00", "本节比赛还剩最后两分钟"}, Case{"在第3节还剩4:21时", "在第三节还剩四分二十一秒时"},
    Case{"第4节 0:03.2 压哨三分", "第四节 三点二秒 压哨三分"}, Case{"还剩3天", "还剩三天"},
    Case{"第2节 5:32 湖人以45:41领先", "第二节 五分三十二秒 湖人以四十五比四十一领先"},
    Case{"第3节课8:00开始", "第三节课八点开始"}, Case{"第2节 9:40-10:25", "第二节 九点四十分到十点二十五分"},
    Case{"还剩10:30的一班车", "还剩十点三十分的一班车"}, Case{"比赛时间28:45，蓝方拿下大龙", "比赛时间二十八分四十五秒，蓝方拿下大龙"},
    Case{"比赛进行到18:30，双方在大龙坑爆发团战", "比赛进行到十八分三十秒，双方在大龙坑爆发团战"}, Case{"第5局15:13", "第五局十五比十三"},
    Case{"第3局8:30开始", "第三局八点三十分开始"}, Case{"1:18合金车模", "一比十八合金车模"}, Case{"赔率1:30", "赔率一比三十"}, Case{"比赛时间19:30开始", "比赛时间十九点三十分开始"},
    Case{"比赛时间：19:35，比赛地点在工人体育场", "比赛时间：十九点三十五分，比赛地点在工人体育场"},
    // A flight's arrival the next day; a formation's digits, not a score.
    Case{"广州21:40—北京00:55+1，", "广州二十一点四十分—北京次日零点五十五分，"}, Case{"3:00+1=4:00", "三点加一等于四点"},
    Case{"客队则以5-4-1死守", "客队则以五-四-一死守"}, Case{"排出4-4-2阵型，客队是4-2-3-1", "排出四-四-二阵型，客队是四-二-三-一"},
    Case{"以3-1获胜", "以三比一获胜"},
    // A ratio the clock could read: beside =, or where the clause mixes, simplifies or names a
    // ratio; a time keeps its hours whatever follows it.
    Case{"这种清洁剂使用时按1:50兑水稀释即可", "这种清洁剂使用时按一比五十兑水稀释即可"},
    Case{"两种溶液按2:15混合", "两种溶液按二比十五混合"}, Case{"12:16化简后是3:4", "十二比十六化简后是三比四"},
    Case{"4:10=2:5", "四比十等于二比五"}, Case{"5:12=x:36", "五比十二等于x比三十六"},
    Case{"a:b=2:3，求a:b:c。", "a比b等于二比三，求a比b比c。"}, Case{"R1:R2=1:2", "R一比R二等于一比二"},
    Case{"时间a:b", "时间a:b"},
    Case{"把两人的比写成8:10", "把两人的比写成八比十"},
    Case{"8:10上课", "八点十分上课"}, Case{"下午3:15混合接力", "下午三点十五分混合接力"},
    Case{"12:16发车", "十二点十六分发车"}, Case{"15:12分稀释", "十五点十二分稀释"},
    Case{"今天的比赛19:30开始", "今天的比赛十九点三十分开始"}, Case{"按8:30到岗", "按八点三十分到岗"},
    Case{"混合双打决赛14:30开赛", "混合双打决赛十四点三十分开赛"}, Case{"这批混合饲料3:30前到货", "这批混合饲料三点三十分前到货"},
    Case{"讨论比例调整的会议8:30开始", "讨论比例调整的会议八点三十分开始"}, Case{"甲乙两数之比是3:5", "甲乙两数之比是三比五"},
    // The ratio sign is 比 between any terms.
    Case{"速度比是3∶2", "速度比是三比二"}, Case{"比例尺为1∶500", "比例尺为一比五百"},
    Case{"x∶6=5∶3", "x比六等于五比三"}, Case{"3/4∶3/8", "四分之三比八分之三"},
    // A span into the next day or between parts of the day.
    Case{"营业时间10:00-次日02:00", "营业时间十点到次日两点"},
    Case{"低谷时段22:00-次日8:00", "低谷时段二十二点到次日八点"},
    Case{"早上7点-晚上10点直播", "早上七点到晚上十点直播"}));

// AM and PM are said as a part of the day before the time, once.
INSTANTIATE_TEST_SUITE_P(TwelveHourClock, NormalizeTest, testing::Values(
    Case{"3:00 PM", "下午三点"},
    Case{"9:15am出发", "上午九点十五分出发"},
    Case{"7:30 p.m.", "晚上七点三十分"},
    Case{"12:30pm", "中午十二点三十分"},
    Case{"2:00 AM", "凌晨两点"},
    Case{"早上7:30am", "早上七点三十分"},
    Case{"8:00 Amsterdam", "八点 Amsterdam"},
    Case{"9am", "上午九点"}, Case{"10am-6pm", "上午十点到晚上六点"}, Case{"13pm", "十三pm"},
    Case{"5amazing", "五amazing"}));

INSTANTIATE_TEST_SUITE_P(Ranges, NormalizeTest, testing::Values(
    // Three measurements of the body, each a number.
    Case{"她的三围是84-62-88", "她的三围是八十四、六十二、八十八"},
    // A fertiliser's nitrogen, phosphorus and potassium; dates and telephone numbers after
    // the same words keep their readings.
    Case{"平衡肥20-20-20，高磷钾肥10-30-20", "平衡肥二十比二十比二十，高磷钾肥十比三十比二十"},
    Case{"氮磷钾比例是15-15-15", "氮磷钾比例是十五比十五比十五"}, Case{"NPK 15-5-30", "NPK 十五比五比三十"},
    Case{"施肥2024-12-12", "施肥二零二四年十二月十二日"}, Case{"化肥厂电话010-1234-5678", "化肥厂电话零一零-一二三四-五六七八"},
    Case{"3-5天", "三到五天"},
    Case{"2-3个", "两到三个"},
    // Parts on a board by their letters, pages by theirs (Ⅱ-2 and A-1 stay).
    Case{"二极管D1-D4组成整流桥", "二极管D一到D四组成整流桥"}, Case{"电阻R1~R4", "电阻R一到R四"},
    Case{"R1-C4", "R一-C四"},
    // A span of a dynasty's or of the years before the era: each side a year, both alike (three
    // digits one by one beside four), 到 between.
    Case{"唐朝（618—907年）", "唐朝（六百一十八到九百零七年）"},
    Case{"北宋（960—1127年）", "北宋（九六零到一一二七年）"},
    Case{"公元前1046—前771年", "公元前一零四六到前七七一年"},
    Case{"秦朝（前221—前207年）", "秦朝（前二百二十一到前二百零七年）"},
    Case{"西周（前1046年—前771年）", "西周（前一零四六年到前七七一年）"},
    Case{"公元前206年-公元8年", "公元前二零六年到公元八年"}, Case{"西汉（前202—8年）", "西汉（前二百零二到八年）"},
    Case{"明朝（1368—1644年）", "明朝（一三六八到一六四四年）"},
    Case{"前3-5年", "前三到五年"}, Case{"前2-3年", "前两到三年"},
    Case{"300-500大卡", "三百到五百大卡"}, Case{"2大卡", "两大卡"},
    Case{"3~5人", "三到五人"},
    Case{"3～5人", "三到五人"},
    Case{"1.5-2.5米", "一点五到二点五米"},
    Case{"3-5kg", "三到五千克"},
    Case{"-5~3℃", "零下五到三摄氏度"},
    Case{"10-20%", "百分之十到百分之二十"},
    Case{"10%~20%", "百分之十到百分之二十"},
    Case{"第3-5章", "第三到五章"},
    Case{"3—5年", "三到五年"},
    Case{"9月1日—9月3日", "九月一日到九月三日"},
    Case{"2019年12月-2020年1月", "二零一九年十二月到二零二零年一月"},
    Case{"8点-10点", "八点到十点"},
    Case{"-3℃~5℃", "零下三摄氏度到五摄氏度"},
    Case{"3个月~5个月", "三个月到五个月"},
    Case{"2023-2024赛季", "二零二三到二零二四赛季"},
    Case{"鲁迅（1881-1936）", "鲁迅（一八八一到一九三六）"},
    Case{"(1000-2000)", "(一零零零-二零零零)"},
    Case{"月薪5000-8000元", "月薪五千到八千元"},
    Case{"300-500km", "三百到五百公里"},
    Case{"126-127页", "一百二十六到一百二十七页"},
    Case{"你好~3人", "你好~三人"},
    Case{"同比增长-3.2%", "同比增长负百分之三点二"},
    // After 以 a range of areas, not a score; an engine's speeds; both ends below zero.
    Case{"以89-143㎡的户型为主", "以八十九到一百四十三平方米的户型为主"}, Case{"以2-1获胜", "以二比一获胜"},
    Case{"扭矩在1500-4000转时", "扭矩在一千五百到四千转时"},
    Case{"明天-8~-1℃", "明天零下八到零下一摄氏度"}, Case{"-5%~-3%", "负百分之五到负百分之三"},
    Case{"5-3=2", "五减三等于二"},
    // Both ends with a Latin unit; a dash between different units is no range.
    Case{"电压应在198V-242V之间", "电压应在一百九十八伏到两百四十二伏之间"},
    Case{"功率范围1000W-2000W", "功率范围一千瓦到两千瓦"}, Case{"1.5kg-2kg", "一点五千克到两千克"},
    Case{"5V-2A", "五伏-两安"},
    // A language model's version and its size: a pause, no range (a span of sizes is one).
    Case{"Qwen2.5-72B 的中文能力", "Qwen二点五 七十二B 的中文能力"},
    Case{"Llama-3.1-8B 和 Qwen2.5-7B-Instruct", "Llama-三点一 八B 和 Qwen二点五 七B-Instruct"},
    Case{"参数量3-5B", "参数量三到五B"},
    // A span of an index's values, not two codes as 400-820 is.
    Case{"AQI在151-200之间", "AQI在一百五十一到二百之间"}, Case{"AQI为101-150时", "AQI为一百零一到一百五十时"},
    Case{"参考范围130-175", "参考范围一百三十到一百七十五"}, Case{"正常值：100-300", "正常值：一百到三百"},
    Case{"空气质量指数201-300为重度污染", "空气质量指数二百零一到三百为重度污染"},
    Case{"代码101-150", "代码一零一-一五零"},
    // A coupon: so much off an order of so much.
    Case{"满199-20，上不封顶", "满一百九十九减二十，上不封顶"}, Case{"满300-50，满500-100", "满三百减五十，满五百减一百"},
    Case{"年满18-60周岁", "年满十八到六十周岁"},
    // A span of months compared with after 比, no score.
    Case{"增速比1—5月加快", "增速比一到五月加快"}, Case{"比1-6月份回落", "比一到六月份回落"}));

INSTANTIATE_TEST_SUITE_P(Money, NormalizeTest, testing::Values(
    Case{"¥13.5", "十三点五元"},
    Case{"￥13.5", "十三点五元"},
    Case{"￥2", "两元"},
    Case{"$5", "五美元"},
    Case{"$ 100", "一百美元"},
    Case{"€20", "二十欧元"},
    Case{"£3", "三英镑"},
    Case{"¥1.5亿", "一点五亿元"},
    Case{"$1,200", "一千二百美元"},
    Case{"13.5元", "十三点五元"},
    Case{"2美元", "两美元"},
    Case{"5欧元", "五欧元"},
    // The currency named after the amount as well is said once.
    Case{"¥100元", "一百元"},
    Case{"￥5万元", "五万元"},
    Case{"$100美元", "一百美元"},
    Case{"￥2元", "两元"},
    // Cents are said without their trailing zeros, a length keeps them.
    Case{"¥1,299.50", "一千二百九十九点五元"},
    Case{"12.00元", "十二元"},
    Case{"$2.00", "两美元"},
    Case{"3.50块", "三点五块"},
    Case{"1.50米", "一点五零米"},
    Case{"HK$388", "三百八十八港元"}, Case{"NT$500", "五百新台币"}, Case{"A$20", "二十澳元"},
    Case{"余额：-¥35.60", "余额：负三十五点六元"}, Case{"¥-20", "负二十元"},
    Case{"¥200-¥300", "两百元到三百元"}, Case{"$10~$20", "十美元到二十美元"},
    // A thousand, a million, a billion or a trillion by its letter, said in 万, 亿 or 万亿;
    // a size in bytes keeps its unit.
    Case{"营收$2.5B", "营收二十五亿美元"}, Case{"营收达$12.3B", "营收达一百二十三亿美元"},
    Case{"融资$500M", "融资五亿美元"}, Case{"$5M", "五百万美元"}, Case{"市值$3T", "市值三万亿美元"},
    Case{"$60.9B", "六百零九亿美元"}, Case{"$50K", "五万美元"}, Case{"$1.25B", "十二点五亿美元"},
    Case{"$1.2345K", "一千二百三十四点五美元"}, Case{"€2.5B", "二十五亿欧元"}, Case{"$200M", "两亿美元"},
    Case{"$39,990", "三万九千九百九十美元"}, Case{"2.5GB", "二点五吉字节"}, Case{"500MB", "五百兆字节"}));

INSTANTIATE_TEST_SUITE_P(Units, NormalizeTest, testing::Values(
    Case{"5kg", "五千克"},
    Case{"500g", "五百克"},
    Case{"2km", "两公里"},
    Case{"3.5公里", "三点五公里"},
    Case{"1.8m", "一点八米"},
    Case{"15cm", "十五厘米"},
    Case{"0.3mm", "零点三毫米"},
    Case{"叶酸0.4mg/d", "叶酸零点四毫克每日"}, Case{"15㎡的房间", "十五平方米的房间"},
    Case{"体积是27dm³", "体积是二十七立方分米"}, Case{"20℃-25℃", "二十摄氏度到二十五摄氏度"},
    // A slash is "per" before a round amount or after a price; else it parts two values.
    Case{"油耗6.5L/100km", "油耗六点五升每一百公里"}, Case{"5元/500g", "五元每五百克"},
    Case{"电压220V/50Hz", "电压两百二十伏/五十赫兹"}, Case{"我是158cm/48kg", "我是一百五十八厘米/四十八千克"},
    Case{"身高175cm/体重70kg", "身高一百七十五厘米/体重七十千克"}, Case{"血压一直在140/90", "血压一直在一百四十/九十"},
    Case{"0.8kWh/24h", "零点八千瓦时每二十四小时"}, Case{"100mg/5ml", "一百毫克每五毫升"}, Case{"2400美元/盎司", "两千四百美元每盎司"},
    Case{"12GB+256GB", "十二吉字节加两百五十六吉字节"}, Case{"维生素B12 500μg", "维生素B十二 五百微克"},
    Case{"30ng/mL", "三十纳克每毫升"}, Case{"肌酐80μmol/L", "肌酐八十微摩尔每升"}, Case{"预计飞行2h10min", "预计飞行两小时十分钟"},
    Case{"费率为1.20%/年", "费率为百分之一点二零每年"}, Case{"血压90/60毫米汞柱", "血压九十/六十毫米汞柱"},
    Case{"100m²", "一百平方米"},
    Case{"120km/h", "一百二十公里每小时"},
    Case{"-5°C", "零下五摄氏度"},
    Case{"白天+3.5℃，夜间-2℃", "白天零上三点五摄氏度，夜间零下二摄氏度"},
    Case{"+5~+10°C", "零上五到十摄氏度"},
    Case{"3+5°", "三加五度"},
    Case{"36.5℃", "三十六点五摄氏度"},
    Case{"200ms", "两百毫秒"},
    Case{"30s", "三十秒"},
    Case{"5min", "五分钟"},
    Case{"2h", "两小时"},
    // A warranty's years or kilometres, whichever comes first.
    Case{"整车质保5年/10万公里", "整车质保五年或十万公里"}, Case{"2年/4万公里", "两年或四万公里"},
    Case{"会费100元/年", "会费一百元每年"}, Case{"心率72次/分", "心率七十二次每分"},
    // An engine oil's grade: W is the winter's letter; watts elsewhere.
    Case{"机油5W-30，冬天可用0W-20", "机油五W三十，冬天可用零W二十"}, Case{"SAE 10W-40", "SAE 十W四十"},
    Case{"5W30的机油", "五W三十的机油"}, Case{"100W灯泡", "一百瓦灯泡"}, Case{"5W功率", "五瓦功率"},
    Case{"5W-10W", "五瓦到十瓦"},
    // Days of curing written d in building; the d of a shop's days and 3D stay.
    Case{"养护时间不少于7d", "养护时间不少于七天"}, Case{"混凝土28d抗压强度", "混凝土二十八天抗压强度"},
    Case{"砌块应提前1~2d浇水湿润", "砌块应提前一到两天浇水湿润"},
    Case{"支持7d无理由退货", "支持七d无理由退货"}, Case{"3D打印", "三D打印"},
    // A size in lengths joined by stars; a screen's resolution keeps its digits.
    Case{"外箱尺寸：60*40*30cm", "外箱尺寸：六十乘四十乘三十厘米"}, Case{"100*50厘米", "一百乘五十厘米"},
    Case{"分辨率1920*1080", "分辨率一九二零乘一零八零"}, Case{"138****5678", "一三八****五六七八"},
    // A shop's hours written H; a screen protector's hardness.
    Case{"24H发货，48H售后响应", "二十四小时发货，四十八小时售后响应"}, Case{"钢化膜9H硬度", "钢化膜九H硬度"},
    // A rebar's diameter and its spacings, a pipe's nominal size.
    Case{"箍筋Φ8@100/200，加密区", "箍筋Φ八间距一百/二百，加密区"}, Case{"Φ12@150", "Φ十二间距一百五十"},
    Case{"⌀16钢筋", "直径十六钢筋"}, Case{"钢筋直径⌀16", "钢筋直径十六"}, Case{"DN100的排水管", "DN一百的排水管"},
    // Power and energy, and the units of the grid.
    Case{"新增光伏装机102.48GW", "新增光伏装机一百零二点四八吉瓦"}, Case{"单机容量6.25MW", "单机容量六点二五兆瓦"},
    Case{"储能规模为200MWh", "储能规模为两百兆瓦时"}, Case{"发电量1.2GWh", "发电量一点二吉瓦时"},
    Case{"用电量9.2TWh", "用电量九点二太瓦时"}, Case{"额定能量74Wh", "额定能量七十四瓦时"},
    Case{"能量密度为180Wh/kg", "能量密度为一百八十瓦时每千克"}, Case{"电压等级为±800kV", "电压等级为正负八百千伏"},
    Case{"额定容量为400MVA", "额定容量为四百兆伏安"}, Case{"630kVA变压器", "六百三十千伏安变压器"},
    Case{"吸力4000Pa", "吸力四千帕"}, Case{"工作压力为0.6MPa", "工作压力为零点六兆帕"},
    // A storage plant's power and its energy are two values, not a rate.
    Case{"200MW/400MWh的储能系统", "两百兆瓦/四百兆瓦时的储能系统"}, Case{"50MW/100MWh", "五十兆瓦/一百兆瓦时"},
    Case{"Wh", "Wh"}, Case{"5Pay", "五Pay"}, Case{"空调型号KFR-35GW", "空调型号KFR-三十五GW"},
    Case{"16GB", "十六吉字节"},
    Case{"512MB", "五百一十二兆字节"},
    Case{"64KB", "六十四千字节"},
    Case{"10MB/s", "十兆字节每秒"},
    // A slash after an amount and its unit is "per".
    Case{"5元/斤", "五元每斤"},
    Case{"2次/天", "两次每天"},
    Case{"6.5L/100km", "六点五升每一百公里"},
    Case{"50mg/kg", "五十毫克每千克"},
    Case{"$19.99/月", "十九点九九美元每月"},
    // A rate per two things.
    Case{"物业费3.2元/平方米/月", "物业费三点二元每平方米每月"},
    Case{"2.8元/㎡/月，车位300元/月/个", "二点八元每平方米每月，车位三百元每月每个"},
    Case{"20/月", "二十每月"},
    // A middle dot before a period is a second "per"; a dot between names stays.
    Case{"收费标准为2.3元/㎡·月，", "收费标准为二点三元每平方米每月，"},
    Case{"高层住宅1.2元/平方米·月", "高层住宅一点二元每平方米每月"}, Case{"车位80元/个·月", "车位八十元每个每月"},
    Case{"5元/斤·约翰", "五元每斤·约翰"},
    // Rates of heating and turning, and a lathe's feed per turn.
    Case{"升温速率5℃/min", "升温速率五摄氏度每分钟"}, Case{"降温2℃/h", "降温二摄氏度每小时"},
    Case{"进给量0.2mm/r", "进给量零点二毫米每转"}, Case{"转速1450r/min", "转速一千四百五十转每分钟"},
    Case{"厚5mm/rad", "厚五毫米/rad"},
    // A test's condition, a value and its spread in brackets before the unit of both.
    Case{"在（23±2）℃下放置", "在二十三正负二摄氏度下放置"}, Case{"湿度（50±5）%", "湿度百分之五十正负五"},
    Case{"（50±10）%RH", "百分之五十正负十RH"}, Case{"公差±0.5mm", "公差正负零点五毫米"},
    Case{"（3±1）个", "（三正负一）个"},
    // A range with the unit on both ends; a measure named by letters before its value.
    Case{"粒径10μm~50μm", "粒径十微米到五十微米"}, Case{"10N/mm~50N/mm", "十牛每毫米到五十牛每毫米"},
    Case{"0.5mg/L~10mg/L", "零点五毫克每升到十毫克每升"}, Case{"10μm~50", "十微米~五十"},
    Case{"大鼠经口LD50：7060mg/kg", "大鼠经口LD五十，七千零六十毫克每千克"},
    Case{"LC50：37620mg/m³", "LC五十，三万七千六百二十毫克每立方米"}, Case{"R1:R2", "R一:R二"},
    Case{"3室2厅", "三室两厅"}, Case{"3室2厅2卫", "三室两厅两卫"},
    // A unit after 万: 一千五百万摄氏度.
    Case{"可达1500万℃", "可达一千五百万摄氏度"}, Case{"约1.2万㎡", "约一点二万平方米"},
    Case{"5 kg", "五千克"},
    Case{"5G网络", "五G网络"},
    Case{"5gb", "五gb"},
    Case{"1990s", "一千九百九十s"},
    // Letters glued before the number name a model: no litres in E300L.
    Case{"奔驰E300L", "奔驰E三零零L"}, Case{"奥迪A6L", "奥迪A六L"},
    Case{"宝马320Li", "宝马三二零Li"}, Case{"宝马5000辆", "宝马五千辆"},
    Case{"峰值扭矩380N·m", "峰值扭矩三百八十牛米"}, Case{"扭矩350Nm", "扭矩三百五十牛米"},
    Case{"供气1000Nm³", "供气一千标准立方米"},
    Case{"20x30cm", "二十乘三十厘米"}, Case{"sin30°", "sin三十度"},
    Case{"120μg/m³", "一百二十微克每立方米"}, Case{"6.1mmol/L", "六点一毫摩尔每升"},
    Case{"白细胞5.6×10^9/L，", "白细胞五点六乘十的九次方每升，"},
    Case{"载重5t", "载重五吨"}, Case{"5th", "第五"},
    Case{"面积达到5000mm²", "面积达到五千平方毫米"}, Case{"密度达到每mm² 1.7亿个", "密度达到每平方毫米 一点七亿个"},
    Case{"续重每kg 5元", "续重每千克 五元"},
    // A metric unit asked for or labelling a worked answer, with no number of its own; English
    // words and other letters stay.
    Case{"8×6=48（cm²），答", "八乘六等于四十八（平方厘米），答"},
    Case{"=62.8（dm³）=62.8（L）", "等于六十二点八（立方分米）等于六十二点八（升）"},
    Case{"表面积是多少dm²？", "表面积是多少平方分米？"}, Case{"单位：cm", "单位：厘米"},
    Case{"有多少game", "有多少game"}, Case{"选3（A）", "选三（A）"},
    Case{"屏幕为6.82\"的2K屏", "屏幕为六点八二英寸的二K屏"},
    Case{"他说\"我考了95\"，", "他说\"我考了九十五\"，"}, Case{"支持IP68级防尘防水", "支持IP六八级防尘防水"},
    Case{"VIP68", "VIP六十八"}, Case{"性能↑30%，功耗↓20%", "性能上升百分之三十，功耗下降百分之二十"},
    Case{"血压120/80mmHg", "血压一百二十/八十毫米汞柱"}, Case{"3/4kg", "四分之三千克"},
    Case{"生抽2勺", "生抽两勺"},
    Case{"北纬39°54′30″", "北纬三十九度五十四分三十秒"},
    // Newtons, joules and amperes of school physics; an A that names a grade or a size stays.
    Case{"重力是10N，拉力是5N", "重力是十牛，拉力是五牛"}, Case{"示数是3.6N", "示数是三点六牛"},
    // 2N of a severance is twice the years of service, unless a force is named.
    Case{"违法解除，赔偿2N", "违法解除，赔偿二N"}, Case{"2N和N+1有什么区别", "二N和N加一有什么区别"},
    Case{"补偿时拉力为2N", "补偿时拉力为两牛"},
    Case{"1J=1N·m", "一焦等于一牛米"}, Case{"电流是0.3A", "电流是零点三安"}, Case{"额定电流10A", "额定电流十安"},
    Case{"5A级景区", "五A级景区"}, Case{"16A插座", "十六安培插座"}, Case{"2N3904三极管", "二N三九零四三极管"},
    // Amperes where the text speaks of electricity, and 安培 where 六安 would name the city.
    Case{"保险丝熔断了，换一个2A的就行", "保险丝熔断了，换一个两安的就行"},
    Case{"触点能承受10A/250V", "触点能承受十安/两百五十伏"}, Case{"空调要用16A的插座", "空调要用十六安培的插座"},
    Case{"输出电流是1.6A", "输出电流是一点六安培"}, Case{"12A检票口", "十二A检票口"},
    // A seat, a block or a grade stays a letter whatever else the sentence charges.
    Case{"插座旁边贴着3A景区的海报", "插座旁边贴着三A景区的海报"}, Case{"充电宝借给了坐在12A的乘客", "充电宝借给了坐在十二A的乘客"},
    Case{"电压不稳，小区12A栋停电了", "电压不稳，小区十二A栋停电了"}, Case{"充电桩旁的车位12A到12F", "充电桩旁的车位十二A到十二F"},
    Case{"房间号码是3A", "房间号码是三A"},
    // Electronic parts' values; the volts after AC or DC are no model's number.
    Case{"100nF的电容", "一百纳法的电容"}, Case{"0.1uF和0.1μF", "零点一微法和零点一微法"},
    Case{"22pF", "二十二皮法"}, Case{"电感4.7uH", "电感四点七微亨"}, Case{"纹波50mV", "纹波五十毫伏"},
    Case{"待机电流5μA", "待机电流五微安"}, Case{"1MΩ和10KΩ", "一兆欧和十千欧"},
    Case{"内阻5mΩ", "内阻五毫欧"}, Case{"输入AC220V，输出DC12V", "输入AC两百二十伏，输出DC十二伏"},
    Case{"KFR-35GW", "KFR-三十五GW"},
    // The unit after a fraction belongs to all of it.
    Case{"快门1/250s", "快门二百五十分之一秒"}, Case{"1/1000s", "一千分之一秒"},
    Case{"1/4W的电阻", "四分之一瓦的电阻"}, Case{"1/2杯", "二分之一杯"},
    Case{"电能的单位是kW·h", "电能的单位是千瓦时"}, Case{"350kW·h", "三百五十千瓦时"},
    Case{"3000r/kW·h", "三千转每千瓦时"}, Case{"4.2×10³J/(kg·℃)", "四点二乘十的三次方焦每千克摄氏度"},
    Case{"3×10⁸m/s", "三乘十的八次方米每秒"}, Case{"1.01×10⁵Pa", "一点零一乘十的五次方帕"},
    Case{"1.0×10³kg/m³", "一点零乘十的三次方千克每立方米"}, Case{"3×10^8m/s", "三乘十的八次方米每秒"},
    Case{"误差不能超过3mm/2m", "误差不能超过三毫米每两米"}, Case{"3mm/2mm", "三毫米/两毫米"},
    // A pack of so many: the count after the star is an amount (a mask keeps its digits).
    Case{"猫罐头85g*24罐", "猫罐头八十五克乘二十四罐"}, Case{"牛奶250ml*12盒", "牛奶两百五十毫升乘十二盒"},
    Case{"尾号*1234", "尾号*一二三四"},
    // A sunscreen's grades.
    Case{"SPF50+，PA++++", "SPF五十加，PA四个加"}, Case{"SPF30，PA+++", "SPF三十，PA三个加"},
    Case{"APA++", "APA++"},
    Case{"生产规模为300万t/a", "生产规模为三百万吨每年"},
    Case{"处理能力1.2Mt/a", "处理能力一点二百万吨每年"},
    Case{"积载因数为1.5m³/t", "积载因数为一点五立方米每吨"},
    Case{"容量为3000kvar", "容量为三千千乏"},
    Case{"含量应≤20μg/kg", "含量应小于等于二十微克每千克"},
    Case{"饲喂量按2.5kg/(头·d)计算", "饲喂量按二点五千克每头每天计算"},
    Case{"用量50g/(只·d)", "用量五十克每只每天"},
    Case{"60kg~出栏阶段", "六十千克到出栏阶段"},
    Case{"好的~谢谢", "好的~谢谢"},
    Case{"捆长（30~110）cm可调", "捆长（三十到一百一十）厘米可调"},
    Case{"主平硐位于+1250m标高", "主平硐位于正一千二百五十米标高"},
    Case{"+1250m标高", "正一千二百五十米标高"},
    Case{"拖轮2艘协助靠泊", "拖轮两艘协助靠泊"},
    Case{"每2期送一张海报", "每两期送一张海报"},
    Case{"前2期的内容", "前两期的内容"},
    Case{"地铁2期工程", "地铁二期工程"},
    // A price and the one it buys stay apart: 三十 一斤 is no 三十一斤.
    Case{"大的30一斤，再小的18一只", "大的三十 一斤，再小的十八 一只"},
    Case{"10块一斤", "十块一斤"},
    Case{"2块5一斤", "两块五 一斤"}));

INSTANTIATE_TEST_SUITE_P(CodesPhonesAddresses, NormalizeTest, testing::Values(
    Case{"13812345678", "一三八一二三四五六七八"},
    Case{"电话：010-12345678", "电话：零一零-一二三四五六七八"},
    Case{"400-820-8820", "四零零-八二零-八八二零"},
    Case{"138 0013 8000", "一三八 零零一三 八零零零"},
    Case{"+86 138 0013 8000", "加八六 一三八 零零一三 八零零零"},
    Case{"+1-415-555-0100", "加一-四一五-五五五-零一零零"},
    Case{"+8613800138000", "加八六一三八零零一三八零零零"},
    Case{"国际区号+852", "国际区号加八五二"}, Case{"好评+1", "好评加一"},
    Case{"请先拨 +86 再拨手机号", "请先拨 加八六 再拨手机号"},
    Case{"+5℃", "零上五摄氏度"},
    Case{"138 1234", "一百三十八 一千二百三十四"},
    Case{"（010）62345678", "（零一零）六二三四五六七八"},
    Case{"(5)12345678", "(五)一千二百三十四万五千六百七十八"},
    Case{"电话12345", "电话一二三四五"},
    Case{"邮编100080", "邮编一零零零八零"},
    Case{"验证码是 2580", "验证码是 二五八零"},
    Case{"007", "零零七"},
    Case{"房间1101", "房间一一零一"},
    Case{"5楼502室", "五楼五零二室"},
    Case{"1203房间", "一二零三房间"},
    Case{"301会议室", "三零一会议室"},
    Case{"192.168.1.1", "一九二点一六八点一点一"},
    Case{"版本3.10.2", "版本三点十点二"},
    Case{"RTX4090", "RTX四零九零"}, Case{"骁龙8155芯片", "骁龙八一五五芯片"},
    Case{"iPhone15", "iPhone十五"},
    // A model's number after its name and a space, and a product or an event named by a year;
    // small generation numbers, round numbers, scores and amounts count.
    Case{"RTX 4060 Ti", "RTX 四零六零 Ti"}, Case{"RX 7900 XTX", "RX 七九零零 XTX"},
    Case{"戴尔 XPS 13 9340", "戴尔 XPS 十三 九三四零"}, Case{"Windows 11 Build 22631", "Windows 十一 Build 二二六三一"},
    Case{"版本号 10.0.19045", "版本号 十点零点一九零四五"}, Case{"乐高 42143 是法拉利", "乐高四二一四三是法拉利"},
    Case{"H.264 编码", "H.二六四 编码"}, Case{"支持H.265和H.264", "支持H.二六五和H.二六四"},
    // An answer's options are amounts, with their word or beside each other.
    Case{"A.250元  B.260元", "A.两百五十元  B.两百六十元"}, Case{"A.120人", "A.一百二十人"},
    Case{"A.360  B.480", "A.三百六十  B.四百八十"}, Case{"A．125  B．150", "A．一百二十五  B．一百五十"},
    Case{"A.61  B.0.99", "A.六十一  B.零点九九"},
    Case{"Office 2021 和 Visual Studio 2022", "Office 二零二一和 Visual Studio 二零二二"},
    Case{"CES 2024 上", "CES 二零二四上"}, Case{"《赛博朋克 2077》", "《赛博朋克 二零七七》"},
    Case{"锐龙 7 7800X3D", "锐龙 七 七八零零X三D"}, Case{"奔驰 GLC 300L 的", "奔驰 GLC 三百L 的"},
    Case{"iPhone 15 Pro Max 256G", "iPhone 十五 Pro Max 二百五十六G"}, Case{"Top 100 的网站", "Top 一百的网站"},
    Case{"GRE 325", "GRE 三百二十五"}, Case{"over 1500 users", "over 一千五百 users"},
    Case{"RTX 4090Ti", "RTX 四零九零Ti"}, Case{"酷睿 Ultra 7 155H 的核显", "酷睿 Ultra 七 一五五H 的核显"},
    Case{"巴赫的 BWV 1007", "巴赫的 BWV 一零零七"}, Case{"符合 GB/T 7714 标准", "符合 GB/T 七七一四标准"},
    Case{"通过了 ISO 9001 认证", "通过了 ISO 九零零一认证"}, Case{"航班 CA 1234 起飞", "航班 CA 一二三四起飞"},
    // A patent's number and its check digit; a tender's code of capitals and digits.
    Case{"专利号CN202310123456.7。", "专利号CN二零二三一零一二三四五六点七。"},
    Case{"ZL202120345678.9", "ZL二零二一二零三四五六七八点九"},
    Case{"项目编号JSZC-2024-G-112，", "项目编号JSZC-二零二四-G-一一二，"},
    Case{"HZCG-2024-G-0031", "HZCG-二零二四-G-零零三一"}, Case{"ZB-2024-0387", "ZB-二零二四-零三八七"},
    Case{"SARS-CoV-2", "SARS-CoV-二"}, Case{"CN2023", "CN二零二三"},
    // A lottery's draw by its year and count, and the digits at one end of a card's or a
    // parcel's number, one by one; an issue's ordinal and a count of places stay numbers.
    Case{"双色球第2024089期开奖", "双色球第二零二四零八九期开奖"}, Case{"大乐透第24100期", "大乐透第二四一零零期"},
    Case{"节目播出了第10000期", "节目播出了第一万期"},
    Case{"双色球2024091期开奖", "双色球二零二四零九一期开奖"}, Case{"第100期", "第一百期"},
    Case{"单号后四位是5823，", "单号后四位是五八二三，"}, Case{"手机号末四位8866的顾客", "手机号末四位八八六六的顾客"},
    Case{"卡号后4位是1234", "卡号后四位是一二三四"}, Case{"前三位138", "前三位一三八"},
    Case{"排名前三位的选手得分1200分", "排名前三位的选手得分一千二百分"},
    // A standard's part and its edition's year, digit by digit like the whole number; a size
    // after a unit of storage stays a number.
    Case{"依据GB 5009.3-2016第一法", "依据GB 五零零九点三-二零一六第一法"},
    Case{"GB/T 2828.1-2012《计数抽样》", "GB/T 二八二八点一-二零一二《计数抽样》"},
    Case{"符合 GB 18401-2010 标准", "符合 GB 一八四零一-二零一零 标准"},
    Case{"内存 16GB 1.5倍", "内存 十六吉字节 一点五倍"},
    Case{"Office 365 订阅", "Office 三六五订阅"}, Case{"SQL Server 2019。", "SQL Server 二零一九。"},
    // A maker's model number, and a chip's by its Chinese name (a round thousand is said as one).
    Case{"Boeing 737 客机", "Boeing 七三七客机"}, Case{"Xbox 360 游戏机", "Xbox 三六零游戏机"},
    Case{"麒麟 990 芯片", "麒麟九九零芯片"}, Case{"天玑9300", "天玑九三零零"},
    Case{"骁龙7+ Gen 2是", "骁龙七加 Gen 二是"}, Case{"骁龙8 Gen 3", "骁龙八 Gen 三"}, Case{"麒麟9000S", "麒麟九千S"},
    // Money by its currency's letters, scores, indices and prices after a name are amounts.
    Case{"合同总价 USD 25000，", "合同总价 USD 两万五千，"}, Case{"请支付 EUR 1200 作为定金", "请支付 EUR 一千二百作为定金"},
    Case{"HKD 3680 的服务费", "HKD 三千六百八十的服务费"}, Case{"机票 JPY 15800，", "机票 JPY 一万五千八百，"},
    Case{"这双 Nike 1299 的价格", "这双 Nike 一千二百九十九的价格"}, Case{"AirPods Pro 1899，", "AirPods Pro 一千八百九十九，"},
    Case{"豆瓣 Top 250 里", "豆瓣 Top 二百五十里"}, Case{"北京的 AQI 156，", "北京的 AQI 一百五十六，"},
    Case{"他的 IQ 140，", "他的 IQ 一百四十，"}, Case{"等级分 Elo 2800，", "等级分 Elo 两千八百，"},
    Case{"段位分 MMR 5240，", "段位分 MMR 五千二百四十，"}, Case{"本月他 KPI 120，", "本月他 KPI 一百二十，"},
    Case{"HP 3500，攻击力 ATK 860。", "HP 三千五百，攻击力 ATK 八百六十。"}, Case{"相机 ISO 3200 时", "相机 ISO 三千二百时"},
    Case{"USD 1999 的报价", "USD 一千九百九十九的报价"},
    Case{"CPU 100%", "CPU 百分之一百"}, Case{"DAU 5000 万", "DAU 五千万"}, Case{"TDP 125W", "TDP 一百二十五瓦"},
    Case{"《关于2000名员工的通知》", "《关于两千名员工的通知》"}, Case{"1920x1080", "一千九百二十乘一千零八十"},
    Case{"1080p和720P", "一零八零p和七二零P"},
    Case{"12306网站", "一二三零六网站"}, Case{"中国移动10086", "中国移动一零零八六"},
    // Names with a number in them, and the 996 working week; the same numbers as amounts count.
    Case{"装了360安全卫士", "装了三六零安全卫士"}, Case{"奇虎360的创始人", "奇虎三六零的创始人"},
    Case{"在58同城上找的", "在五八同城上找的"}, Case{"999感冒灵颗粒", "九九九感冒灵颗粒"},
    Case{"基本上是 996", "基本上是 九九六"}, Case{"996工作制", "九九六工作制"},
    Case{"转了360度", "转了三百六十度"}, Case{"360元", "三百六十元"}, Case{"58元", "五十八元"},
    Case{"999元", "九百九十九元"}, Case{"共996人", "共九百九十六人"}, Case{"第996名", "第九百九十六名"},
    Case{"火警119", "火警一一九"}, Case{"110报警", "一一零报警"},
    Case{"110米栏", "一百一十米栏"}, Case{"得分120", "得分一百二十"},
    Case{"已经收了2成，", "已经收了两成，"}, Case{"他们2成为朋友", "他们二成为朋友"},
    Case{"12345人", "一万二千三百四十五人"},
    // A rocket's or an isotope's number after a dash has no minus sign.
    Case{"i7-13700K", "i七-一三七零零K"}, Case{"取件码8-3-2041", "取件码八-三-二零四一"}, Case{"端口8080", "端口八零八零"},
    Case{"ISBN：9787020002207", "ISBN：九七八七零二零零零二二零七"},
    Case{"0x80070005", "零x八零零七零零零五"},
    Case{"邮箱：zhang.san2024@example.com", "邮箱：zhang.san2024@example.com"},
    Case{"123456@qq.com", "123456@qq.com"},
    // A short link stays whole as a full one does (a version's point and slash are no link).
    Case{"短链接 bit.ly/3xYzAbc 已失效", "短链接 bit.ly/3xYzAbc 已失效"},
    Case{"访问 example.com/page?id=123 查看", "访问 example.com/page?id=123 查看"},
    Case{"v1.x/2.x", "v一.x/二.x"},
    // The signs of a language's name reach the reader of English spelled out; English ordinals.
    Case{"用 C++ 写", "用 C plus plus 写"}, Case{"C++17及以上", "C plus plus十七及以上"},
    Case{"C# 和 Java", "C sharp 和 Java"}, Case{".NET 8 的 AOT", "dot NET 八的 AOT"},
    Case{"ASP.NET Core", "ASP.NET Core"}, Case{"i++", "i++"},
    Case{"1st 和 2nd 的差距", "第一 和 第二 的差距"}, Case{"11th", "第十一"}, Case{"23rd", "第二十三"},
    Case{"歼-20", "歼二十"}, Case{"苏-27", "苏二十七"}, Case{"碳-14", "碳十四"}, Case{"气温-5℃", "气温零下五摄氏度"},
    // Any Chinese name's dash before a machine's number, in quotes or before the machine; a
    // value's minus stays.
    Case{"“北溪-1”和“北溪-2”管道", "“北溪一”和“北溪二”管道"}, Case{"“爱国者-3”防空导弹", "“爱国者三”防空导弹"},
    Case{"一架米-17直升机", "一架米十七直升机"}, Case{"气温-3度", "气温负三度"},
    Case{"数轴上-5和-3", "数轴上负五和负三"}, Case{"本月工资-200，因为迟到", "本月工资负二百，因为迟到"},
    Case{"12345678901234567890", "一二三四五六七八九零一二三四五六七八九零"},
    // Masked numbers and account tails, a stock's code, a room, emergency numbers after a verb
    // or in a pair.
    Case{"手机号138****5678", "手机号一三八****五六七八"}, Case{"您账户1234于今日入账", "您账户一二三四于今日入账"},
    Case{"贵州茅台（600519）", "贵州茅台（六零零五一九）"}, Case{"茅台（600519.SH）", "茅台（六零零五一九.SH）"}, Case{"（100000元）", "（十万元）"},
    Case{"我的房间号是1208", "我的房间号是一二零八"},
    Case{"拨打了120。", "拨打了一二零。"}, Case{"他打了120分", "他打了一百二十分"},
    Case{"请拨打120或110", "请拨打一二零或一一零"},
    // A service's number after 客服 or 详询; a part's code by its words.
    Case{"如有问题请联系客服950618", "如有问题请联系客服九五零六一八"}, Case{"客服：95539", "客服：九五五三九"},
    Case{"退票详询95539。", "退票详询九五五三九。"}, Case{"客服3名", "客服三名"},
    Case{"这块18650锂电池", "这块一八六五零锂电池"}, Case{"买了4节18650", "买了四节一八六五零"},
    Case{"收入18650元", "收入一万八千六百五十元"}, Case{"135胶卷比120胶卷便宜", "一三五胶卷比一二零胶卷便宜"},
    Case{"共135人", "共一百三十五人"}, Case{"电容上印着104", "电容上印着一零四"},
    Case{"瓷片电容104和103最常用", "瓷片电容一零四和一零三最常用"}, Case{"104和103", "一百零四和一百零三"},
    // Cards and mahjong tiles by their digits (money stays money).
    Case{"顺子34567", "顺子三四五六七"}, Case{"连对334455", "连对三三四四五五"},
    Case{"飞机333444", "飞机三三三四四四"}, Case{"飞机300架", "飞机三百架"}, Case{"333带4", "三三三带四"},
    Case{"我出了个44", "我出了个四四"}, Case{"我听147万", "我听一四七万"}, Case{"他听258条", "他听二五八条"},
    Case{"258做将", "二五八做将"}, Case{"不是258的对子", "不是二五八的对子"},
    Case{"赢了258万", "赢了两百五十八万"}, Case{"147万元", "一百四十七万元"}, Case{"36筒纸巾", "三十六筒纸巾"},
    Case{"听12万人", "听十二万人"},
    // A longitude after its letter.
    Case{"E116°23′、N39°54′", "E一百一十六度二十三分、N三十九度五十四分"}, Case{"E116", "E一一六"},
    Case{"账户1200万户", "账户一千二百万户"}, Case{"账户12个月未使用", "账户十二个月未使用"},
    Case{"账户12月3日", "账户十二月三日"},
    Case{"今年618活动", "今年六一八活动"}, Case{"访问localhost:8080", "访问localhost:八零八零"},
    Case{"404错误", "四零四错误"}, Case{"HTTP 401", "HTTP 四零一"}, Case{"chmod 755", "chmod 七五五"},
    Case{"色号#999", "色号#九九九"}, Case{"在#12楼回复", "在#十二楼回复"},
    Case{"共有618户居民", "共有六百一十八户居民"}, Case{"限速120或110", "限速一百二十或一百一十"},
    Case{"127.0.0.1:8080", "一二七点零点零点一:八零八零"}, Case{"手机12GB", "手机十二吉字节"},
    Case{"卡号6222 **** **** 1234", "卡号六二二二 **** **** 一二三四"},
    Case{"宁德时代（300750）盘中", "宁德时代（三零零七五零）盘中"}, Case{"门牌号是17栋", "门牌号是十七栋"},
    Case{"example.com:443", "example.com:四四三"}, Case{"ID:1024", "ID:一零二四"},
    Case{"规格为2ml:10mg", "规格为两毫升:十毫克"}, Case{"Vol:10", "Vol:十"}, Case{"PM2.5:35", "PM二点五:三十五"},
    Case{"拨打了120后", "拨打了一二零后"}, Case{"那个房间是1408号", "那个房间是一四零八号"},
    Case{"以3比2胜", "以三比二胜"}, Case{"限行尾号：4/9", "限行尾号：四和九"}, Case{"用2分法查找", "用二分法查找"},
    // A flight or a train there and back, the second without its letters.
    Case{"MU5101/5102航班", "MU五一零一/五一零二航班"}, Case{"G101/102次列车", "G一零一/一零二次列车"},
    Case{"MU5101/MU5102", "MU五一零一/MU五一零二"},
    // A licence plate, a network card's address and an ID after its underscore, one by one.
    Case{"京A·88888", "京A·八八八八八"}, Case{"MAC 地址：00:1a:2b:3c:4d:5e。", "MAC 地址：零零 一a 二b 三c 四d 五e。"},
    Case{"微信号：abc_123456，", "微信号：abc_一二三四五六，"}, Case{"16:9的屏幕", "十六比九的屏幕"},
    // The university programmes by their digits.
    Case{"毕业于985院校", "毕业于九八五院校"}, Case{"一所211大学", "一所二一一大学"},
    Case{"985/211院校", "九八五/二一一院校"}, Case{"985、211高校", "九八五、二一一高校"},
    Case{"第985页", "第九百八十五页"}, Case{"共211人", "共两百一十一人"},
    // The code of a subject of the graduate entrance exam; a count or a score after the
    // same words, and 408 elsewhere, are numbers.
    Case{"考研408的复习资料已上传", "考研四零八的复习资料已上传"}, Case{"专业课是408", "专业课是四零八"},
    Case{"408统考", "四零八统考"}, Case{"考研300天", "考研三百天"}, Case{"考研408分", "考研四百零八分"},
    Case{"共408人报名", "共四百零八人报名"},
    // Numbers named by the word beside them, digit by digit.
    Case{"拉开101开关，合上1011刀闸", "拉开一零一开关，合上一零一一刀闸"},
    Case{"合上20117接地刀闸", "合上二零一一七接地刀闸"},
    Case{"买了101个开关", "买了一百零一个开关"},
    Case{"321上链接！", "三二一上链接！"}, Case{"倒数321天", "倒数三百二十一天"}, Case{"一共321上车", "一共三百二十一上车"},
    Case{"库存还有2000开关", "库存还有两千开关"}, Case{"只剩201钢镚儿", "只剩二百零一钢镚儿"},
    Case{"倒数321，开抢！", "倒数三二一，开抢！"},
    Case{"跑了321米", "跑了三百二十一米"},
    Case{"304不锈钢比201不锈钢耐腐蚀", "三零四不锈钢比二零一不锈钢耐腐蚀"},
    Case{"杯子是316L医用级不锈钢的", "杯子是三一六L医用级不锈钢的"},
    Case{"737MAX和737-800", "七三七MAX和七三七-八零零"},
    Case{"412W航次", "四一二W航次"},
    Case{"第2329E航次", "第二三二九E航次"},
    Case{"装了125W灯", "装了一百二十五瓦灯"},
    // An aircraft's registration, a part's and a task card's numbers.
    Case{"B-1234号机", "B一二三四号机"},
    Case{"注册号为B-30EU", "注册号为B三零EU"},
    Case{"件号为3214552-5", "件号为三二一四五五二杠五"},
    // A figure's or a formula's chapter and number, a house number and the door within it;
    // an extension after a telephone number, digit by digit.
    Case{"如图3-1所示", "如图三杠一所示"}, Case{"见表 4-2。", "见表 四杠二。"},
    Case{"如公式（2-1）所示", "如公式（二杠一）所示"}, Case{"地图2-3张", "地图两到三张"},
    Case{"幸福路12-3号", "幸福路十二杠三号"}, Case{"3月12-13号", "三月十二到十三号"},
    Case{"电话010-12345678转8001", "电话零一零-一二三四五六七八转八零零一"},
    Case{"请拨打 0571-87654321 转 8021。", "请拨打 零五七一-八七六五四三二一 转 八零二一。"},
    Case{"给13812345678转500元", "给一三八一二三四五六七八转五百元"}, Case{"28-3号出差", "二十八到三号出差"},
    Case{"练到2000级", "练到两千级"}, Case{"3块5一斤", "三块五 一斤"}, Case{"会员999一年", "会员九百九十九 一年"},
    Case{"23款宝马X3", "二三款宝马X三"}, Case{"360全景影像", "三六零全景影像"}, Case{"360度旋转", "三百六十度旋转"}, Case{"有23款游戏", "有二十三款游戏"}, Case{"23款App", "二十三款App"}, Case{"7*24小时服务", "七乘二十四小时服务"},
    Case{"138****5678", "一三八****五六七八"}, Case{"空降2:35", "空降两分三十五秒"},
    Case{"扇贝 6只/份", "扇贝六只每份"}, Case{"HPV16/18阳性", "HPV十六、十八阳性"}, Case{"HBsAg(+)", "HBsAg(阳性)"},
    Case{"IgM(-)/IgG(+)", "IgM(阴性)/IgG(阳性)"}, Case{"315晚会", "三一五晚会"},
    Case{"孕12w+3d", "孕十二周加三天"}, Case{"用药3d后复查", "用药三天后复查"},
    Case{"税号：91440300MA5F", "税号：九一四四零三零零MA五F"}, Case{"日薪200/天", "日薪二百每天"},
    Case{"底薪4000+提成", "底薪四千加提成"}, Case{"2大1小", "两大一小"}, Case{"2大优势", "两大优势"}, Case{"618大促", "六一八大促"}, Case{"2-1班", "二杠一班"}, Case{"3-5班", "三到五班"},
    Case{"分机号208", "分机号二零八"}, Case{"发生2起交通事故", "发生两起交通事故"}, Case{"5月2起执行", "五月二起执行"}, Case{"中共2大", "中共二大"}, Case{"今年共2大批次", "今年共两大批次"}, Case{"2票弃权", "两票弃权"},
    Case{"倒塌2栋", "倒塌两栋"}, Case{"我也+1", "我也加一"}, Case{"“+1”", "“加一”"}, Case{"+86 138", "+八十六 一百三十八"}, Case{"2022成人高考", "二零二二成人高考"}, Case{"2成人1儿童", "两成人一儿童"},
    Case{"7-11便利店", "七十一便利店"}, Case{"7-11岁", "七到十一岁"}, Case{"DS-160表格", "DS-一六零表格"}, Case{"台北101", "台北一零一"}, Case{"联系电话：010-6552 8899转8021。", "联系电话：零一零-六五五二 八八九九转八零二一。"},
    Case{"转速1500-3000 转", "转速一千五百到三千转"},
    // A cohort by its year, and a year before an exam or a season of hiring.
    Case{"我们是2016级3班的", "我们是二零一六级三班的"}, Case{"2025考研", "二零二五考研"},
    Case{"2024秋招", "二零二四秋招"}, Case{"有2000级台阶", "有两千级台阶"},
    // Shop floors and rivers: a flow, a taper, a hardness, places counted, a room in a building,
    // an exam paper's code.
    Case{"入库流量为28000m³/s", "入库流量为两万八千立方米每秒"}, Case{"锥度1:20的锥孔", "锥度一比二十的锥孔"},
    Case{"硬度为HB220~250", "硬度为HB二百二十到二百五十"}, Case{"数量超过2处", "数量超过两处"},
    Case{"方案2处理后", "方案二处理后"}, Case{"课表上写的是3教201", "课表上写的是三教二零一"},
    Case{"管综199考了205分", "管综一九九考了两百零五分"},
    // Years counted back from now are a length, however round.
    Case{"距今约5000年", "距今约五千年"}, Case{"距今约7000至5000年", "距今约七千至五千年"},
    Case{"距今约7000-5000年", "距今约七千到五千年"},
    Case{"工卡号：TC-32-001", "工卡号：TC-三二-零零一"},
    Case{"http://a.com/A-12/34", "http://a.com/A-12/34"}));

INSTANTIATE_TEST_SUITE_P(Arithmetic, NormalizeTest, testing::Values(
    // A plus between two words, or after a pause before a small whole number; a time zone's
    // sign.
    Case{"今天练背+二头，明天练肩+腿", "今天练背加二头，明天练肩加腿"},
    Case{"3年+工作经验", "三年以上工作经验"}, Case{"更新2集", "更新两集"}, Case{"6个月+", "六个月以上"},
    Case{"曝光补偿：+1EV。", "曝光补偿：加一EV。"}, Case{"你说的对，+1。", "你说的对，加一。"},
    Case{"到账提醒：+5,000.00元", "到账提醒：+五千元"}, Case{"区号：+86", "区号：+八十六"},
    Case{"北京时间是UTC+8，纽约是UTC-5", "北京时间是UTC加八，纽约是UTC减五"},
    Case{"GMT+8", "GMT加八"}, Case{"UTC+5:30", "UTC加五小时三十分"},
    Case{"3+5=8", "三加五等于八"},
    Case{"3 + 5 = 8", "三 加 五 等于 八"},
    Case{"3×4", "三乘四"},
    Case{"3*4", "三乘四"},
    Case{"10÷2", "十除以二"},
    Case{"±0.5", "正负零点五"},
    Case{"x≥60", "x大于等于六十"},
    Case{"≤5", "小于等于五"},
    Case{"3≠4", "三不等于四"},
    Case{"π≈3.14", "π约等于三点一四"},
    Case{"2<3", "二小于三"},
    Case{"1920x1080", "一千九百二十乘一千零八十"},
    Case{"市盈率约15x", "市盈率约十五倍"}, Case{"Redmi 10X", "Redmi 十X"}, Case{"4x4", "四乘四"},
    Case{"3x+2=11", "三x加二等于十一"}, Case{"答案是15x", "答案是十五x"},
    Case{"方程两边同时减去15x", "方程两边同时减去十五x"},
    Case{"支持15x光学变焦", "支持十五倍光学变焦"},
    Case{"C++", "C plus plus"},
    Case{"a<b>", "a<b>"},
    Case{"Ctrl+C", "Ctrl+C"},
    Case{"3.5/7=0.5", "七分之三点五等于零点五"}, Case{"评分4.8/5", "评分五分之四点八"},
    Case{"TLS 1.2/1.3", "TLS 一点二/一点三"},
    Case{"if (x >= 5 && y != 3)", "if (x 大于等于 五 && y 不等于 三)"},
    Case{"a≠b", "a不等于b"}, Case{"x²+y²=z²", "x的平方加y的平方等于z的平方"},
    Case{"2^10=1024", "二的十次方等于一千零二十四"}, Case{"3×10⁸", "三乘十的八次方"},
    Case{"10^-3", "十的负三次方"}, Case{"x²-4x+3", "x的平方减四x加三"},
    Case{"10的-3次方等于0.001", "十的负三次方等于零点零零一"}, Case{"b=√3-1，", "b等于根号三减一，"},
    Case{"5的平方根是±√5。", "五的平方根是正负根号五。"}, Case{"√16=4，∛27=3", "根号十六等于四，三次根号二十七等于三"},
    // The remainder of a division (a pause elsewhere stays).
    Case{"15÷4=3……3", "十五除以四等于三余三"}, Case{"他数了3……3次", "他数了三……三次"},
    // Spaced signs beside a power, a bracket or an absolute value; a score's dash stays.
    Case{"计算：(-2)^3 + |−5| - 4÷2。", "计算：(负二)的立方 加 负五的绝对值 减 四除以二。"},
    Case{"比分 3 - 1", "比分 三 - 一"},
    // Minus a bracket or an absolute value at the start of a sum (a face stays).
    Case{"-(-3)=3，-|-3|=-3", "负(负三)等于三，负的负三的绝对值等于负三"}, Case{"好难过:-(", "好难过:-("},
    Case{"血糖<3.9mmol/L", "血糖小于三点九毫摩尔每升"}, Case{"年龄>60岁", "年龄大于六十岁"},
    Case{"儿童（<12岁）禁用", "儿童（小于十二岁）禁用"}, Case{"孕妇（>28周）", "孕妇（大于二十八周）"},
    Case{"参考范围<0.5", "参考范围小于零点五"},
    Case{"半衰期为t1/2=2~3h", "半衰期为t二分之一等于两到三小时"}, Case{"at1/2", "at一/二"},
    Case{"爱你<3", "爱你<三"}, Case{"5-2等于几？", "五减二等于几？"},
    Case{"调整为4.2:38.5:57.3", "调整为四点二比三十八点五比五十七点三"},
    Case{"在Windows 10/11下", "在Windows 十/十一下"},
    Case{"Win10/11", "Win十/十一"}, Case{"DDR4/5内存", "DDR四/五内存"}, Case{"3/4", "四分之三"},
    // A festival named by its date with a point.
    Case{"5.1假期", "五一假期"}, Case{"3.15晚会", "三一五晚会"}, Case{"6.18大促", "六一八大促"},
    Case{"10.1国庆", "十一国庆"}, Case{"11.11购物节", "双十一购物节"}, Case{"增长了3.15", "增长了三点一五"},
    Case{"3.8妇女节快乐", "三八妇女节快乐"}, Case{"9.10教师节", "九月十日教师节"},
    Case{"4.5清明节放假", "四月五日清明节放假"},
    Case{"5.20是表白日", "五二零是表白日"}, Case{"5.20表白日", "五二零表白日"},
    // A date in brackets after the name of its day; a decimal or a section there stays.
    Case{"下周一（3.18）开学", "下周一（三月十八日）开学"}, Case{"十一国庆节（10.1）", "十一国庆节（十月一日）"},
    Case{"明天（4.5）清明节", "明天（四月五日）清明节"}, Case{"星期天（12.25）", "星期天（十二月二十五日）"},
    Case{"增长了（3.18）", "增长了（三点一八）"}, Case{"第二节（3.2）", "第二节（三点二）"},
    Case{"周一（3.5小时）", "周一（三点五小时）"},
    // Or before its weekday in brackets.
    Case{"3.18（周一）上午开会", "三月十八日（周一）上午开会"}, Case{"3.18 (星期五) 截止", "三月十八日 (星期五) 截止"},
    Case{"增长了3.18（周一数据）", "增长了三点一八（周一数据）"},
    // A span of weekdays; an item of a list before its year.
    Case{"客服工作时间：周一~周五", "客服工作时间：周一到周五"}, Case{"星期一-星期六", "星期一到星期六"},
    Case{"附件：1.会议议程；2.2024年预算表", "附件：一.会议议程；二、二零二四年预算表"},
    // A hundred split in two, by its tens; a fraction stays one.
    Case{"也叫80/20法则", "也叫八二法则"}, Case{"收益50/50开", "收益五五开"}, Case{"80/20的比例", "二十分之八十的比例"},
    Case{"<b>粗体</b>", "<b>粗体</b>"},
    // A change of a game's stat or of a value (a negative value stays 负, a sum 加).
    Case{"攻击力+15%，暴击+10%", "攻击力加百分之十五，暴击加百分之十"}, Case{"强化到+15", "强化到加十五"},
    Case{"强化到 +15，电压 +5V", "强化到 加十五，电压 正五伏"},
    Case{"CD-2s，攻速+0.2", "CD减两秒，攻速加零点二"}, Case{"移动速度-20%", "移动速度减百分之二十"},
    // A rate named by its letters raised or cut by a share or basis points (a name's dash stays).
    Case{"利率为LPR+0.55%", "利率为LPR加百分之零点五五"}, Case{"执行LPR-20BP", "执行LPR减二十BP"},
    Case{"下限为LPR-20个基点", "下限为LPR减二十个基点"}, Case{"AK-47步枪", "AK-四十七步枪"},
    // A measured value's sign is 正 or 负, not a change.
    Case{"电压+5V和-5V", "电压正五伏和负五伏"}, Case{"海拔+500米", "海拔正五百米"},
    Case{"答案是+3和-3", "答案是正三和负三"}, Case{"速度-5m/s", "速度负五米每秒"},
    Case{"跑步+5km", "跑步加五公里"},
    Case{"冷却：12s→10s，攻击力：100→120", "冷却：十二秒到十秒，攻击力：一百到一百二十"},
    Case{"营收同比+12%，净利润同比-5.6%", "营收同比增长百分之十二，净利润同比负百分之五点六"},
    Case{"今日收益-68元", "今日收益负六十八元"}, Case{"北京-上海", "北京-上海"},
    Case{"(攻击力-防御力)×(1+暴伤加成)", "(攻击力减防御力)乘(一加暴伤加成)"},
    // A formula of words: its signs are said where an equals sign stands between two words.
    Case{"应纳税额=应纳税所得额×适用税率-速算扣除数", "应纳税额等于应纳税所得额乘适用税率减速算扣除数"},
    Case{"利润 = 收入 - 成本", "利润 等于 收入 减 成本"},
    Case{"应纳税额=收入×3%-500，北京-上海", "应纳税额等于收入乘百分之三减五百，北京-上海"},
    Case{"数量×单价", "数量×单价"}, Case{"北京-上海=1200公里", "北京-上海等于一千二百公里"},
    Case{"ax-4=0", "ax减四等于零"}, Case{"COVID-19=新冠", "COVID-十九等于新冠"}, Case{"√2≈1.414", "根号二约等于一点四一四"},
    // Statistics: a negative value after =, a mean and its spread, a bound on a statistic
    // named by its letters, a Greek variable's power, scientific notation.
    Case{"（r=-0.67）", "（r等于负零点六七）"}, Case{"β=-0.21", "β等于负零点二一"},
    Case{"均值±标准差", "均值加减标准差"}, Case{"（x̄±s）", "（x̄加减s）"}, Case{"3.2±0.5", "三点二正负零点五"},
    Case{"FDR<0.05", "FDR小于零点零五"}, Case{"|r|>0.3", "r的绝对值大于零点三"}, Case{"AUC>0.9", "AUC大于零点九"},
    // A bound before an amount with a unit's sign, and between two words.
    Case{"面积>90㎡的", "面积大于九十平方米的"}, Case{"以下1%；<90㎡ 1.5%", "以下百分之一；小于九十平方米 百分之一点五"},
    Case{"月收入≥月供×2", "月收入大于等于月供乘二"},
    Case{"χ²=5.23", "χ的平方等于五点二三"}, Case{"3.14<π<3.15", "三点一四小于π小于三点一五"},
    Case{"1e-4", "一e负四"}, Case{"1e6", "一e六"},
    // A fraction taken away needs no "=": the sum runs down or goes on past two terms; a span
    // of fractions runs up.
    Case{"计算：1-1/2-1/4-1/8", "计算：一减二分之一减四分之一减八分之一"},
    Case{"5/6-1/3+1/4", "六分之五减三分之一加四分之一"},
    Case{"工程的（1-1/4-1/3）", "工程的（一减四分之一减三分之一）"},
    Case{"约占1/3-1/2", "约占三分之一到二分之一"}, Case{"2023/1/5-2023/1/8", "二零二三年一月五日到二零二三年一月八日"},
    Case{"体积重量=长×宽×高/6000", "体积重量等于长乘宽乘高除以六千"},
    Case{"长×宽×高/6000", "长乘宽乘高除以六千"},
    Case{"价格“>100元”的商品", "价格“大于一百元”的商品"},
    Case{"3+2=5", "三加二等于五"}));

// A lab test's result written as a sign; the same signs in a formula, a game or a circuit keep
// their own readings.
INSTANTIATE_TEST_SUITE_P(LabResults, NormalizeTest, testing::Values(
    Case{"尿潜血（BLD）+，尿糖（GLU）-，尿蛋白（PRO）+++。", "尿潜血（BLD）阳性，尿糖（GLU）阴性，尿蛋白（PRO）三加。"},
    Case{"尿糖（GLU）++", "尿糖（GLU）二加"}, Case{"白细胞（LEU）±", "白细胞（LEU）弱阳性"},
    Case{"尿蛋白（-）", "尿蛋白（阴性）"}, Case{"隐血（±）", "隐血（弱阳性）"}, Case{"尿蛋白 ++++", "尿蛋白 四加"},
    Case{"尿蛋白2+", "尿蛋白二加"}, Case{"尿潜血1+，尿蛋白阴性", "尿潜血一加，尿蛋白阴性"},
    Case{"弱阳性（±）", "弱阳性（±）"}, Case{"电池正极（+）和负极（-）", "电池正极（+）和负极（-）"},
    Case{"尿蛋白2+3=5", "尿蛋白二加三等于五"}, Case{"攻击力（ATK）+15", "攻击力（ATK）加十五"},
    // The arrow after a result is high or low; elsewhere it is a change or stays a sign.
    Case{"尿酸（UA）486μmol/L ↑，参考范围208-428", "尿酸（UA）四百八十六微摩尔每升 偏高，参考范围二百零八到四百二十八"},
    Case{"参考范围4.3-5.8 ↓", "参考范围四点三到五点八 偏低"}, Case{"百分比（NEUT%）78.5%↑", "百分比（NEUT%）百分之七十八点五偏高"},
    Case{"D-二聚体0.8mg/L FEU ↑", "D-二聚体零点八毫克每升 FEU 偏高"}, Case{"白细胞计数11.2×10⁹/L ↓", "白细胞计数十一点二乘十的九次方每升 偏低"},
    // A value after the test's letters and a space, a number like after a colon.
    Case{"ALT 156U/L，AST 89U/L", "ALT 一百五十六U每升，AST 八十九U每升"}, Case{"ALT：156U/L", "ALT：一百五十六U每升"},
    Case{"房价 ↑ 销量 ↓", "房价 ↑ 销量 ↓"}, Case{"股价涨到100元 ↑", "股价涨到一百元 ↑"}, Case{"如上↑", "如上↑"}));

// School formulas in Chinese text: the signs between short variables are said, the variables
// stay letters. Code, addresses, model names and words with dashes keep their signs.
INSTANTIATE_TEST_SUITE_P(SchoolFormulas, NormalizeTest, testing::Values(
    Case{"重力G=mg", "重力G等于mg"}, Case{"函数y=x²的图像", "函数y等于x的平方的图像"},
    Case{"得到y=(x-2)²。", "得到y等于(x减二)的平方。"}, Case{"电阻R=U/I，单位", "电阻R等于U除以I，单位"},
    Case{"已知f(x)=x²-2x，", "已知f(x)等于x的平方减二x，"}, Case{"在△ABC中，AB=AC，", "在三角形ABC中，AB等于AC，"},
    Case{"面积S=πr²。", "面积S等于πr的平方。"}, Case{"若a>b，则a+c>b+c。", "若a大于b，则a加c大于b加c。"},
    Case{"代数式3x-1的值", "代数式三x减一的值"}, Case{"不等式2x-3<5的解集", "不等式二x减三小于五的解集"},
    Case{"化简：(a+b)×(a-b)。", "化简：(a加b)乘(a减b)。"}, Case{"第n项为2n-1。", "第n项为二n减一。"},
    Case{"化简：2a+3b-(a-b)。", "化简：二a加三b减(a减b)。"}, Case{"求a²-b²的值", "求a的平方减b的平方的值"},
    Case{"求(x+y)/x的值。", "求(x加y)除以x的值。"},
    // A blank to fill is the other side of an equation; a formula on a line of its own has a
    // number or a power.
    Case{"则a-b=______。", "则a减b等于______。"}, Case{"a-b=3", "a减b等于三"}, Case{"E=mc²", "E等于m c的平方"},
    // A square after two variables or a function's name; a quantity with the letter of its kind.
    Case{"方程ax²+bx+c=0（a≠0）", "方程a x的平方加bx加c等于零（a不等于零）"}, Case{"sin²α+cos²α=1", "sin平方α加cos平方α等于一"},
    Case{"重力势能Ep=mgh。", "重力势能Ep等于mgh。"}, Case{"动能Ek=½mv²。", "动能Ek等于二分之一m v的平方。"},
    Case{"面积是10cm²。", "面积是十平方厘米。"},
    Case{"求根公式是x=(-b±√(b²-4ac))/2a。", "求根公式是x等于(负b加减根号(b的平方减四ac))除以二a。"},
    Case{"g=10N/kg，", "g等于十牛每千克，"},
    Case{"CaCO₃+2HCl=CaCl₂+H₂O+CO₂↑。", "CaCO三加二HCl等于CaCl二加H二O加CO二↑。"},
    // One space from the Chinese, as many write it.
    Case{"重力公式是 G=mg，其中g取9.8", "重力公式是 G等于mg，其中g取九点八"},
    Case{"由欧姆定律 R=U/I 可知", "由欧姆定律 R等于U除以I 可知"}, Case{"已知 G=mg，求", "已知 G等于mg，求"},
    Case{"∵ a=b，∴ a+c=b+c。", "因为 a等于b，所以 a加c等于b加c。"},
    // Not formulas: a query string, options and operators of code, words and models with
    // dashes, a formula without Chinese beside it.
    Case{"请求/api?a=b&c=d的形式", "请求/api?a=b&c=d的形式"}, Case{"把a=b&c=d传进去", "把a=b&c=d传进去"},
    Case{"加上 -std=c++17，否则", "加上 -std=c++十七，否则"}, Case{"运行时加--level=3参数", "运行时加--level等于三参数"},
    Case{"循环里写i++就行", "循环里写i++就行"}, Case{"指针用x->y访问", "指针用x->y访问"},
    Case{"判断a==b时", "判断a等于b时"}, Case{"代码里a!=b时返回", "代码里a不等于b时返回"},
    Case{"文件在a/b/c目录", "文件在a/b/c目录"}, Case{"T-shirt=T恤，", "T-shirt=T恤，"},
    Case{"X-ray=X光，", "X-ray=X光，"}, Case{"连上Wi-Fi=无线网", "连上Wi-Fi=无线网"},
    Case{"型号A-1的飞机", "型号A-一的飞机"}, Case{"连上Wi-Fi=______", "连上Wi-Fi=______"}, Case{"发e-mail给我", "发e-mail给我"},
    Case{"新冠COVID-19", "新冠COVID-十九"}, Case{"显卡RTX-4090", "显卡RTX-四零九零"},
    Case{"套餐A+B", "套餐A+B"}, Case{"a=b", "a=b"}, Case{"配置里写 key=value 即可", "配置里写 key=value 即可"},
    Case{"打开 https://a.cn/?a=b&c=d 即可", "打开 https://a.cn/?a=b&c=d 即可"}, Case{"编译 gcc -std=c++17 即可", "编译 gcc -std=c++十七 即可"},
    Case{"写成  a=b  即可", "写成  a=b  即可"}));

// Signs of school geometry, sets, limits and functions.
INSTANTIATE_TEST_SUITE_P(SchoolSigns, NormalizeTest, testing::Values(
    // A mark that flags items of a list, in quotes or not; a star rating stays.
    Case{"带★号的为必选课", "带星号的为必选课"}, Case{"带\"★\"号的", "带星号的"},
    Case{"带▲的为新增项目", "带三角号的为新增项目"}, Case{"带“▲”号的条款", "带三角号的条款"},
    Case{"本周运势★★★★☆，", "本周运势★★★★☆，"}, Case{"★号", "★号"},
    Case{"在Rt△ABC中，∠C=90°。", "在直角三角形ABC中，角C等于九十度。"},
    Case{"∵∠1=∠2，∴AB∥CD", "因为角一等于角二，所以AB平行于CD"}, Case{"AB⊥CD，垂足为O。", "AB垂直于CD，垂足为O。"},
    Case{"∠1+∠2=180°", "角一加角二等于一百八十度"}, Case{"x∈R，x≠0。", "x属于R，x不等于零。"},
    Case{"A∩B={1,2}，A∪B", "A交B={一,二}，A并B"},
    Case{"当x→∞时，1/x→0。", "当x趋向于无穷大时，x分之一趋向于零。"}, Case{"x→-∞", "x趋向于负无穷大"},
    Case{"|a|=3，则a=±3。", "a的绝对值等于三，则a等于正负三。"}, Case{"|-3|的值是3", "负三的绝对值的值是三"},
    Case{"|-3|=3，|x|-1", "负三的绝对值等于三，x的绝对值减一"},
    Case{"5!=120。", "五的阶乘等于一百二十。"}, Case{"3!=6，", "三的阶乘等于六，"}, Case{"lg100=2", "lg一百等于二"},
    Case{"表达式 1!=2 的值为 true", "表达式 一不等于二 的值为 true"},
    Case{"(∩_∩) 今天", "(∩_∩) 今天"}, Case{"(A∪B)∩C", "(A并B)交C"},
    Case{"2³=8，10²=100", "二的立方等于八，十的二次方等于一百"},
    // A change of a value is no limit, a bullet no triangle, a table's bars no absolute value,
    // an exclamation no factorial.
    Case{"冷却12s→10s", "冷却十二秒到十秒"}, Case{"速度从8m/s→10m/s", "速度从八米每秒→十米每秒"},
    Case{"北京→上海", "北京→上海"}, Case{"△注意", "△注意"}, Case{"|a|张三|", "|a|张三|"},
    Case{"|姓名|年龄|", "|姓名|年龄|"}, Case{"太棒了5!", "太棒了五!"}, Case{"LG100", "LG一零零"},
    // The marks of a form (a product's sign and a root stay, and boxes for lost characters).
    Case{"请在□内打√，不符合的打×", "请在方框内打勾，不符合的打叉"}, Case{"画×", "画叉"},
    Case{"打3×4的格子", "打三乘四的格子"}, Case{"□□村", "□□村"},
    // A comparison's sign named alone, in quotes or in a list of signs; placeholders in angle
    // brackets and a comparison of two values keep theirs.
    Case{"在括号里填上“>”“<”或“=”。", "在括号里填上“大于号”“小于号”或“等于号”。"},
    Case{"在○里填上>、<或=。", "在○里填上大于号、小于号或等于号。"}, Case{"“=”号", "“等于”号"},
    Case{"请输入<用户名>、<密码>。", "请输入<用户名>、<密码>。"}, Case{"请把<和>符号改为全角", "请把<和>符号改为全角"},
    Case{"a<b", "a<b"}, Case{"A->B", "A->B"}));

// Numbers set apart by spaces from the Chinese around them read as if written close; spaces
// beside Latin words, between groups of digits, after a list's number and around times stay.
INSTANTIATE_TEST_SUITE_P(SpacedNumbers, NormalizeTest, testing::Values(
    Case{"凌晨 2 点被叫醒", "凌晨两点被叫醒"}, Case{"窗口期 2 小时。", "窗口期两小时。"},
    Case{"买了 2 台电脑", "买了两台电脑"}, Case{"目前有 2 万多用户", "目前有两万多用户"},
    Case{"预算 2 万元", "预算两万元"}, Case{"第 5 行", "第五行"}, Case{"增长了 30 %", "增长了百分之三十"},
    Case{"联想拯救者 Y9000P 2024 款", "联想拯救者 Y九零零零P 二零二四款"},
    Case{"每个账号 1999 元", "每个账号一千九百九十九元"}, Case{"价格 1,299 元", "价格一千二百九十九元"},
    Case{"从 1.25 版本开始", "从一点二五版本开始"},
    Case{"电话 138 1234 5678", "电话 一三八 一二三四 五六七八"},
    Case{"客服热线 400 820 8820 咨询", "客服热线 四零零 八二零 八八二零 咨询"}, Case{"400 820 8820", "四零零 八二零 八八二零"},
    Case{"卡号 6222 0212 3456 7890 请核对", "卡号 六二二二 零二一二 三四五六 七八九零 请核对"},
    // Thousands set apart by spaces before an amount's word; numbers of a name or a list stay apart.
    Case{"全长 1 200 米，", "全长 一千二百米，"}, Case{"员工 12 345 人，", "员工 一万二千三百四十五人，"},
    Case{"维生素B12 500微克", "维生素B十二 五百微克"}, Case{"CET-6 586分", "CET-六 五百八十六分"},
    Case{"版本 1 200", "版本 一 二百"},
    Case{"3 - 1 = 2，", "三 减 一 等于 二，"}, Case{"2019 - 2023 年", "二零一九到二零二三年"},
    // A span with spaces before its word is read as one written close; a code, a date and a
    // falling pair are no spans.
    Case{"月薪 8000-12000 元", "月薪 八千到一万二千元"}, Case{"每日 1-2 次", "每日 一到两次"},
    Case{"价格区间 100 - 200 元", "价格区间 一百到两百元"}, Case{"第 2-3 周", "第 二到三周"},
    Case{"2019.09-2023.06 就读于", "二零一九年九月到二零二三年六月 就读于"},
    Case{"编号 123-456 号", "编号 一二三-四五六号"}, Case{"5 - 3 等于几", "五 减 三等于几"},
    Case{"卡号 6222 **** **** 1234", "卡号 六二二二 **** **** 一二三四"},
    Case{"19 今晚的演唱会", "十九 今晚的演唱会"}, Case{"7月10日 18:00 开球", "七月十日 十八点 开球"},
    Case{"CA1501 北京首都T3", "CA一五零一 北京首都T三"}, Case{"打开 http://localhost:3000 查看", "打开 http://localhost:3000 查看"},
    Case{"Python 3.12 正式发布", "Python 三点一二正式发布"}, Case{"M3 的屏幕", "M三 的屏幕"},
    Case{"验证码是 386521，5 分钟内有效", "验证码是 三八六五二一，五分钟内有效"}));

// Laboratory and chemistry texts: a compound's locants with silent dashes, isotopes, units to
// the power minus one, a strand's primes, ring bridges, valences, days written d; beside them
// what keeps its old reading (a temperature's minus, a figure's labels, a rate, an angle).
INSTANTIATE_TEST_SUITE_P(LaboratoryAndChemistry, NormalizeTest, testing::Values(
    Case{"顺-2-丁烯", "顺二丁烯"}, Case{"反-1,2-二氯乙烯", "反一，二二氯乙烯"},
    Case{"3-甲基-1-丁醇", "三甲基一丁醇"}, Case{"葡萄糖-6-磷酸", "葡萄糖六磷酸"},
    Case{"果糖-1,6-二磷酸", "果糖一，六二磷酸"}, Case{"1,4-二溴-2-丁烯", "一，四二溴二丁烯"},
    Case{"温度-5℃", "温度零下五摄氏度"}, Case{"附图标记说明：1-底座；2-转轴", "附图标记说明：一-底座；二-转轴"},
    Case{"第1-2章", "第一到二章"},
    Case{"¹H NMR", "一H NMR"}, Case{"¹³C NMR", "十三C NMR"}, Case{"¹⁴C标记", "十四C标记"},
    Case{"¹⁸F-FDG", "十八F-FDG"}, Case{"x²+1", "x的平方加一"},
    Case{"kJ·mol⁻¹", "kJ每摩尔"}, Case{"45.6 kJ·mol⁻¹", "四十五点六千焦每摩尔"},
    Case{"1.2×10⁴ L·mol⁻¹·cm⁻¹", "一点二乘十的四次方升每摩尔每厘米"},
    Case{"5 μg·mL⁻¹", "五微克每毫升"}, Case{"20 mg·kg⁻¹·d⁻¹", "二十毫克每千克每天"},
    Case{"1715 cm⁻¹处", "一千七百一十五每厘米处"}, Case{"0.1 mol/L的盐酸", "零点一摩尔每升的盐酸"},
    Case{"采用2^-ΔΔCt法", "采用二的负ΔΔCt次方法"}, Case{"2^(-ΔΔCt)", "二的负ΔΔCt次方"},
    Case{"10^-3", "十的负三次方"},
    Case{"男/女为32/28", "男/女为三十二比二十八"}, Case{"男/女 各占1/2", "男/女 各占二分之一"}, Case{"性别（男/女）45/35", "性别（男/女）四十五比三十五"},
    Case{"男女比为3/4", "男女比为四分之三"},
    Case{"按0.2 mL/10 g灌胃", "按零点二毫升每十克灌胃"}, Case{"158cm/48kg", "一百五十八厘米/四十八千克"},
    Case{"220V/50Hz", "两百二十伏/五十赫兹"},
    Case{"连续7 d", "连续七天"}, Case{"术后3 d", "术后三天"}, Case{"每隔2 d换液", "每隔两天换液"},
    Case{"第7 d。", "第七天。"},
    Case{"5 mol%", "五摩尔百分比"}, Case{"每孔100 μL", "每孔一百微升"},
    Case{"RPMI-1640培养基", "RPMI-一六四零培养基"}, Case{"RPMI 1640", "RPMI 一六四零"},
    Case{"1640培养基", "一六四零培养基"}, Case{"共1640人", "共一千六百四十人"},
    Case{"双环[2.2.1]庚烷", "双环二二一庚烷"}, Case{"螺[4.5]癸烷", "螺四五癸烷"},
    Case{"5′端", "五撇端"}, Case{"3′-UTR", "三撇UTR"}, Case{"5′-GGATCC-3′", "五撇GGATCC-三撇"},
    // The signs of a chemical equation, spaced or not; ports joined by a plus are no formulas.
    Case{"NaOH + HCl = NaCl + H2O，", "NaOH 加 HCl 等于 NaCl 加 H二O，"},
    Case{"常用2KMnO4 =△= K2MnO4 + MnO2 + O2↑制取", "常用二KMnO四 加热生成 K二MnO四 加 MnO二 加 O二↑制取"},
    Case{"N2 + 3H2 ⇌ 2NH3", "N二 加 三H二 可逆生成 二NH三"}, Case{"C + O2 点燃 CO2，", "C 加 O二 点燃 CO二，"},
    Case{"6CO2 + 6H2O → C6H12O6 + 6O2", "六CO二 加 六H二O 生成 C六H十二O六 加 六O二"},
    Case{"接口：HDMI2 + USB3", "接口：HDMI二 + USB三"},
    Case{"+2价", "正二价"}, Case{"化合价为+5价", "化合价为正五价"},
    Case{"Mn的化合价从+7降为+2", "Mn的化合价从正七降为正二"}, Case{"单价10元+2元", "单价十元加两元"},
    Case{"共纳入1 536例患者", "共纳入一千五百三十六例患者"}, Case{"以12 000×g离心", "以一万二千乘g离心"},
    Case{"10 000 rpm离心", "一万 rpm离心"}, Case{"加入1 000 μL", "加入一千微升"}));

// School notes and bills for parents: grades, sums of money, a deadline's date, lessons; and a
// life of the first millennium after a name.
INSTANTIATE_TEST_SUITE_P(SchoolNotesAndLives, NormalizeTest, testing::Values(
    Case{"得了A+", "得了A加"}, Case{"等级：A+、A", "等级：A加、A"}, Case{"A+B=5", "A加B等于五"},
    Case{"C++", "C plus plus"},
    Case{"45人×¥50", "四十五人乘五十元"}, Case{"2套=¥360", "两套等于三百六十元"},
    Case{"合计=¥1,280", "合计等于一千二百八十元"},
    Case{"截止日期（3/15）", "截止日期（三月十五日）"}, Case{"其中（3/4）", "其中（四分之三）"},
    Case{"范仲淹（989—1052）", "范仲淹（九八九年到一零五二年）"}, Case{"面粉（200—250）g", "面粉（二零零—二五零）克"},
    Case{"第（989—1052）页", "第（九八九—一零五二）页"},
    Case{"李白（701—762）", "李白（七零一年到七六二年）"}, Case{"在1300年", "在一三零零年"},
    Case{"2课时", "两课时"}));

// Codes of the market, the years and lengths of history, and the scores, records and weather
// of the day's news.
INSTANTIATE_TEST_SUITE_P(MarketsHistoryAndSport, NormalizeTest, testing::Values(
    // A six-digit code of a share or a fund in a sentence of the market; an amount stays one.
    Case{"600036招商银行，我定投了三年。", "六零零零三六招商银行，我定投了三年。"},
    Case{"纳指ETF（513100）溢价", "纳指ETF（五一三一零零）溢价"},
    Case{"股价涨到600000", "股价涨到六十万"}, Case{"股市里赚了600000元", "股市里赚了六十万元"},
    Case{"公司有600036名股东", "公司有六十万零三十六名股东"},
    Case{"科创板以688开头，创业板以300或301开头", "科创板以六八八开头，创业板以三零零或三零一开头"},
    Case{"年龄以20开头", "年龄以二十开头"},
    // Both sides of a span of years alike; the end of a span from a year of the era.
    Case{"唐朝（公元618年—907年）", "唐朝（公元六一八年到九零七年）"},
    Case{"北宋（960年—1127年）", "北宋（九六零年到一一二七年）"},
    Case{"李白（701年—762年）", "李白（七百零一年到七百六十二年）"},
    Case{"从公元220年延续到280年", "从公元二二零年延续到二八零年"},
    Case{"从220年延续到280年", "从两百二十年延续到两百八十年"},
    // How long something lasted, and the years of a span before now.
    Case{"半衰期约为5730年", "半衰期约为五千七百三十年"}, Case{"蜂蜜放了3000年都不会坏", "蜂蜜放了三千年都不会坏"},
    Case{"共1362年的历史", "共一千三百六十二年的历史"}, Case{"到了2000年", "到了二零零零年"},
    Case{"公司经过了2008年金融危机", "公司经过了二零零八年金融危机"},
    Case{"距今约4800年至3000年", "距今约四千八百年至三千年"},
    // Scores between names, after 半场 and in a sentence of games; a time stays one.
    Case{"曼城 3-1 利物浦", "曼城 三比一利物浦"}, Case{"曼城 1-3 利物浦", "曼城 一比三利物浦"},
    Case{"湖人 110-105 勇士", "湖人 一百一十比一百零五勇士"}, Case{"周一 8-10点", "周一 八到十点"},
    Case{"营业时间 9-18 时", "营业时间 九到十八时"}, Case{"编号 3-1 的房间", "编号 三到一的房间"},
    Case{"半场：0-0；全场：1-0。", "半场：零比零；全场：一比零。"},
    Case{"决胜局比分一路胶着，最终15:13结束。", "决胜局比分一路胶着，最终十五比十三结束。"},
    Case{"决胜局中国队一度落后5:10", "决胜局中国队一度落后五比十"},
    Case{"本局结束时已是23:15", "本局结束时已是二十三点十五分"}, Case{"第3局12:00正式开赛", "第三局十二点正式开赛"},
    Case{"比赛第三局于15:10开始", "比赛第三局于十五点十分开始"},
    Case{"公安局15:20发布通报", "公安局十五点二十分发布通报"},
    // A race's time and its thousandths, a match's minute, a margin of points.
    Case{"创造了2:01:09的世界纪录", "创造了两小时一分九秒的世界纪录"},
    Case{"圈速为1分37秒812", "圈速为一分三十七秒八一二"}, Case{"3秒850毫秒", "三秒八百五十毫秒"},
    Case{"第35'，任意球破门", "第三十五分钟，任意球破门"},
    Case{"以2分之差排名第二", "以两分之差排名第二"},
    Case{"2024北京马拉松", "二零二四北京马拉松"}, Case{"2024人参加北京马拉松", "两千零二十四人参加北京马拉松"},
    // The day's lowest and highest temperatures, and the air's pressure.
    Case{"周一 晴 -2/8℃", "周一 晴 零下二到八摄氏度"}, Case{"3/-5℃", "三到零下五摄氏度"},
    Case{"气压1008hPa", "气压一千零八百帕"}, Case{"约为0.02mSv", "约为零点零二毫希沃特"},
    Case{"温度≤-20℃时", "温度小于等于零下二十摄氏度时"},
    // Service lines and the numbers of trips, rooms and contracts; a seat keeps its number.
    Case{"紧急联系电话：110、120、119、122。", "紧急联系电话：一一零、一二零、一一九、一二二。"},
    Case{"限速120或110", "限速一百二十或一百一十"},
    Case{"投诉请拨12328交通运输服务监督电话", "投诉请拨一二三二八交通运输服务监督电话"},
    Case{"航班号：1501", "航班号：一五零一"}, Case{"车次：G 1234", "车次：G 一二三四"},
    Case{"座位号10D", "座位号十D"}, Case{"5号楼1单元302", "五号楼一单元三零二"},
    Case{"沪金2406合约", "沪金二四零六合约"},
    // A fund's benchmark, signed returns, a share under special treatment, a fee in dollars.
    Case{"沪深300指数收益率*80%+中债综合指数收益率*20%", "沪深三百指数收益率乘百分之八十加中债综合指数收益率乘百分之二十"},
    Case{"收益率为+35.6%", "收益率为正百分之三十五点六"}, Case{"日涨幅+1.26%", "日涨幅正百分之一点二六"},
    Case{"*ST股票面临退市风险", "星ST股票面临退市风险"}, Case{"托运费USD 100/件", "托运费USD 一百每件"},
    // A system's version is no generation (90后) and no address; an isotope's dash no minus.
    Case{"升级到Android 14后", "升级到Android 十四后"}, Case{"MIUI 14.0.5.0", "MIUI 十四点零点五点零"},
    Case{"IP 10.0.0.1", "IP 一零点零点零点一"}, Case{"HarmonyOS 4.0.0.126", "HarmonyOS 四点零点零点一二六"},
    Case{"含有钾-40", "含有钾四十"}, Case{"目镜为10×，物镜为40×", "目镜为十倍，物镜为四十倍"},
    Case{"2×-3=-6", "二乘负三等于负六"}, Case{"回报率：+8.5%", "回报率：正百分之八点五"},
    Case{"（14世纪—16世纪）", "（十四世纪到十六世纪）"}, Case{"频响范围20Hz-40kHz", "频响范围二十赫兹到四十千赫兹"},
    Case{"半程马拉松纪录是57:31", "半程马拉松纪录是五十七分三十一秒"}, Case{"1nm=10⁻⁹m", "一纳米等于十的负九次方米"},
    Case{"每天喝1000-1500毫升水", "每天喝一千到一千五百毫升水"}, Case{"剩余时间00:03:45", "剩余时间三分四十五秒"},
    Case{"距结束还剩 02:15:36", "距结束还剩 两小时十五分三十六秒"}, Case{"发病率为15.1/10万", "发病率为十万分之十五点一"},
    Case{"喂，110吗？", "喂，一一零吗？"}, Case{"直播间号：123 456 789", "直播间号：一二三 四五六 七八九"},
    Case{"门牌号是17栋", "门牌号是十七栋"}, Case{"618年中大促", "六一八年中大促"},
    Case{"京东自营，211限时达", "京东自营，二一一限时达"}, Case{"88VIP专享", "八八VIP专享"},
    Case{"175/140的话建议选L码", "一百七十五、一百四十的话建议选L码"}, Case{"150/200", "二百分之一百五十"},
    // Pay and followers as chat writes them; the year and number of a work and a grant.
    Case{"月薪8k-12k", "月薪八k到十二k"}, Case{"播放量10w+，点赞1.2w，评论3000+。", "播放量十万加，点赞一点二万，评论三千加。"},
    Case{"1.2w赞的视频", "一点二万赞的视频"}, Case{"月薪1.5w", "月薪一点五万"}, Case{"NH4+ 是铵根离子", "NH四+ 是铵根离子"},
    Case{"科学出版社, 2018: 112-115.", "科学出版社, 二零一八: 一百一十二到一百一十五."},
    Case{"见第112-115页", "见第一百一十二到一百一十五页"}, Case{"人口（14000000）居全省第一", "人口（一千四百万）居全省第一"},
    Case{"抢到的号是 256，还得等", "抢到的号是 二百五十六，还得等"}, Case{"500+ 件", "五百+ 件"}, Case{"vlog #32", "vlog #三十二"}, Case{"色号#999", "色号#九九九"}, Case{"本书出版于2019。", "本书出版于二零一九。"},
    Case{"他出生于1998。", "他出生于一九九八。"}, Case{"高于2019。", "高于两千零一十九。"},
    // Chat, games and the command line.
    Case{"在群里@我", "在群里艾特我"}, Case{"邮箱：test@qq.com", "邮箱：test@qq.com"},
    Case{"kill -9 1234", "kill 杠九 一千二百三十四"}, Case{"temperature is -5 today", "temperature is 负五 today"},
    Case{"16:10 比例", "十六比十 比例"}, Case{"主播666", "主播六六六"}, Case{"666元", "六百六十六元"},
    Case{"点赞数666。", "点赞数六百六十六。"}, Case{"第666期", "第六百六十六期"}, Case{"卒于2020。", "卒于二零二零。"},
    Case{"Lv.100", "Lv.一百"}, Case{"伤害200(+80%法术加成)", "伤害二百(加百分之八十法术加成)"},
    Case{"营收100亿(+12%)", "营收一百亿(增长百分之十二)"}, Case{"维生素D 400-800IU", "维生素D 四百到八百国际单位"},
    Case{"国家自然科学基金项目（72073045）", "国家自然科学基金项目（七二零七三零四五）"},
    Case{"国家重点研发计划（2020YFB1708000）", "国家重点研发计划（二零二零YFB一七零八零零零）"},
    Case{"赠送样刊2册", "赠送样刊两册"}, Case{"施氮量为180 kg/hm²时", "施氮量为一百八十千克每公顷时"},
    Case{"摩尔质量为58.5 g/mol", "摩尔质量为五十八点五克每摩尔"}, Case{"I have 3 cats/dogs", "I have 三 cats/dogs"}));

// Whatever is not recognised stays as written, nothing is dropped.
INSTANTIATE_TEST_SUITE_P(LeftAlone, NormalizeTest, testing::Values(
    Case{"", ""},
    Case{"你好，世界！", "你好，世界！"},
    Case{"Hello, world.", "Hello, world."},
    Case{"ＡＢＣ", "ABC"},
    Case{"１２３个", "一百二十三个"},
    Case{"%", "%"},
    Case{"x = y", "x = y"},
    // Numbers too long for any machine integer are read, not refused.
    Case{"满5555555555555555555555-12", "满五五五五五五五五五五五五五五五五五五五五五五减十二"},
    Case{"AQI在1-55555555555555555555之间", "AQI在一到五五五五五五五五五五五五五五五五五五五五之间"},
    Case{"0x1F", "零x一F"}, Case{"①输入密码", "一、输入密码"}, Case{"注释①和注释②", "注释一和注释二"},
    Case{"第①步", "第一步"}, Case{"①号线", "一号线"}, Case{"s-2", "s-二"},
    Case{"x-2=0", "x减二等于零"},
    Case{"COVID-19", "COVID-十九"},
    Case{"TCP/IP", "TCP/IP"},
    Case{"https://example.com/a?id=5", "https://example.com/a?id=5"},
    Case{"1,2,3", "一,二,三"},
    Case{"😀", "😀"},
    Case{"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
    Case{"\xE4\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    Case{"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    Case{"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}));

// The output stays within a small multiple of the input for the forms that grow most.
TEST(NormalizeBoundTest, OutputIsAtMostEightTimesTheInput) {
  const char* const growing[] = {"1=1=1=1", "1%1%1%", "-1℃", "1:01", "11111", "1h1h",
                                 "1010101010101010", "2024-1-1", "1‰", "0:00:01", "1<1<1",
                                 "1²1²1²", "1^11^1", "√1√1", "1!=1!=1", "-¥1-¥1",
                                 "年<1<1", "1%/年", "1mg/d", "1990Q1"};
  for (const char* text : growing) {
    const std::string said = NormalizeText(text);
    EXPECT_LE(said.size(), 8 * std::string(text).size()) << text << " => " << said;
  }
}

}  // namespace
}  // namespace velarn::frontend
