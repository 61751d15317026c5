// The reader of the front end: polyphones in words and alone, 一/不 sandhi, neutral tones,
// traditional input, and how a text is split into Han, Latin and pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speechengine/frontend/Frontend.h"
#include "speechengine/frontend/Lexicon.h"
#include "speechengine/frontend/Reading.h"

// The built-in dictionary's bytes (LexiconData.S), copied here to be damaged.
extern "C" const unsigned char velarn_frontend_lexicon_begin[];

namespace velarn::frontend {
namespace {

// The Han readings of a text, space-separated: dictionary readings or, spoken, after sandhi.
std::string Syllables(const std::string& text, bool spoken) {
  // Collects the result, and stays empty when a text yields no Han readings at all. That is why
  // rows such as "Beijing nihao" and "my résumé" expect "" rather than an error or a placeholder.
  std::string out;
  // ReadFrontend takes only the text, so which lexicon it reads from is not chosen here. Its
  // readings are visited in order, so the joined syllables follow the text from left to right. The
  // tests below expect each Han reading to carry a single syllable: 銀行, for instance, comes back
  // as two readings.
  for (const auto& r : ReadFrontend(text)) {
    // Latin and Pause readings are skipped because their pinyin and spoken fields are empty, as
    // SplitsHanLatinAndPauses checks. Joining them would leave doubled spaces. Skipping is also
    // why "D301只剩无座了" expects "san1 ling2 yi1 …": the letter D is a Latin reading and drops out,
    // while the digits come back as Han readings. Pinyin written with tone marks counts as Han
    // too, so it does appear here.
    if (r.kind != Reading::Kind::Han) continue;
    // The conditional yields a const char*, and adding the std::string builds a new string. The
    // separator is therefore placed only between syllables, with none at the start or end. With
    // spoken false the dictionary field is used, with true the field after sandhi: 一个 gives "yi1
    // ge4" one way and "yi2 ge4" the other.
    out += (out.empty() ? "" : " ") + (spoken ? r.spoken : r.pinyin);
  }
  // Returned as a std::string, so EXPECT_EQ against a Case's const char* compares the characters,
  // not the pointers.
  return out;
}

// One row of a parameter table, shared by PolyphoneTest and SandhiTest. Both members point at
// string literals, which live for the whole program, so rows can be stored in testing::Values
// without any copying.
struct Case {
  // UTF-8 input handed to Syllables. It is also streamed into the failure message, so a failing
  // row names its own sentence among the hundreds in a suite.
  const char* text;
  // Space-separated syllables: letters then a tone digit from 1 to 5, with 5 the neutral tone. ü
  // is written v (lv4, nv3), and a rolled 儿 is r5. Punctuation, Latin words and symbols that yield
  // no Han reading leave nothing here.
  const char* expected;
};

// The fixture adds nothing but GetParam. Each INSTANTIATE_TEST_SUITE_P below registers its rows
// under its own prefix (InWords, Standard, Alone and so on), so a failure report names the group
// as well as the row index.
class PolyphoneTest : public testing::TestWithParam<Case> {};

// This one body runs once for every row of every PolyphoneTest instantiation in the file.
TEST_P(PolyphoneTest, ReadsAsAChineseReaderDoes) {
  // Passing false compares dictionary readings, before sandhi. So 一 and 不 keep their base tones in
  // these suites: "一只猫" expects yi1, while the sandhi suite below reads 一 before a first tone, as
  // in 一天, as yi4. The trailing stream only adds the input sentence to a failure report.
  EXPECT_EQ(Syllables(GetParam().text, false), GetParam().expected) << GetParam().text;
}

// Polyphones fixed by the word they sit in, often in pairs: 行 is hang2 in 银行 and xing2 in 行走, and
// 长 is zhang3 in 长大 and chang2 in 长度. The last two rows read 朝阳 both ways: chao2 inside 朝阳公园 and
// 朝阳区, but zhao1 after 沐浴着. So the same two characters must be decided by the words around them,
// not looked up as a pair.
INSTANTIATE_TEST_SUITE_P(InWords, PolyphoneTest, testing::Values(
    Case{"银行", "yin2 hang2"}, Case{"行走", "xing2 zou3"}, Case{"长大", "zhang3 da4"},
    Case{"长度", "chang2 du4"}, Case{"校长", "xiao4 zhang3"}, Case{"重新", "chong2 xin1"},
    Case{"重要", "zhong4 yao4"}, Case{"音乐", "yin1 yue4"}, Case{"快乐", "kuai4 le4"},
    Case{"还是", "hai2 shi4"}, Case{"因为", "yin1 wei4"}, Case{"成为", "cheng2 wei2"},
    Case{"尽管", "jin3 guan3"}, Case{"角色", "jue2 se4"}, Case{"朝鲜", "chao2 xian3"},
    Case{"出差", "chu1 chai1"}, Case{"差不多", "cha4 bu5 duo1"}, Case{"处理", "chu3 li3"},
    Case{"到处", "dao4 chu4"}, Case{"调查", "diao4 cha2"}, Case{"调整", "tiao2 zheng3"},
    Case{"首都", "shou3 du1"}, Case{"觉得", "jue2 de5"},
    Case{"什么", "shen2 me5"},
    Case{"朝阳公园在朝阳区", "chao2 yang2 gong1 yuan2 zai4 chao2 yang2 qu1"},
    Case{"沐浴着朝阳", "mu4 yu4 zhe5 zhao1 yang2"}));

// Common words whose characters the reading table also lists as other, rare characters (关 as
// 笑, 机 ji3, 义 cha1) or with Taiwan's readings (企 qi4, 期 qi2, 绩 ji1): the mainland
// standard's reading.
INSTANTIATE_TEST_SUITE_P(Standard, PolyphoneTest, testing::Values(
    Case{"关系", "guan1 xi4"}, Case{"机会", "ji1 hui4"}, Case{"意义", "yi4 yi4"},
    Case{"台湾", "tai2 wan1"}, Case{"准备", "zhun3 bei4"}, Case{"权利", "quan2 li4"},
    Case{"打开", "da3 kai1"}, Case{"怀疑", "huai2 yi2"}, Case{"法律", "fa3 lv4"},
    Case{"企业", "qi3 ye4"}, Case{"星期", "xing1 qi1"}, Case{"周期", "zhou1 qi1"},
    Case{"成绩", "cheng2 ji4"}, Case{"突然", "tu1 ran2"}, Case{"打击", "da3 ji1"},
    Case{"框架", "kuang4 jia4"}, Case{"曝光", "bao4 guang1"}, Case{"殷勤", "yin1 qin2"},
    Case{"肋骨", "lei4 gu3"}, Case{"作坊", "zuo1 fang1"}, Case{"桔子", "ju2 zi5"},
    Case{"睡觉", "shui4 jiao4"}, Case{"对称", "dui4 chen4"}, Case{"地壳", "di4 qiao4"},
    Case{"着急", "zhao2 ji2"}, Case{"着想", "zhuo2 xiang3"},
    // 场 in the mainland's words, and the threshing floor that keeps chang2.
    Case{"批发市场", "pi1 fa1 shi4 chang3"}, Case{"公开场合", "gong1 kai1 chang3 he2"},
    Case{"场次", "chang3 ci4"}, Case{"养殖场", "yang3 zhi2 chang3"}, Case{"场长", "chang3 zhang3"},
    Case{"打谷场", "da3 gu3 chang2"}, Case{"场院", "chang2 yuan4"},
    Case{"佛罗里达州", "fo2 luo2 li3 da2 zhou1"}, Case{"支付佣金", "zhi1 fu4 yong4 jin1"},
    Case{"微处理器", "wei1 chu3 li3 qi4"}, Case{"擂主", "lei4 zhu3"}, Case{"撇清", "pie1 qing1"},
    Case{"乐评人", "yue4 ping2 ren2"}, Case{"产仔", "chan3 zai3"}, Case{"拗不过", "niu4 bu5 guo4"},
    Case{"车载", "che1 zai4"}, Case{"调校", "tiao2 jiao4"}, Case{"手刹", "shou3 sha1"},
    Case{"连载", "lian2 zai3"}, Case{"模板", "mu2 ban3"}, Case{"丧尸", "sang1 shi1"},
    Case{"拍卖行", "pai1 mai4 hang2"}, Case{"应付账款", "ying1 fu4 zhang4 kuan3"},
    Case{"秘鲁", "bi4 lu3"}, Case{"泄露", "xie4 lou4"}, Case{"笼罩", "long3 zhao4"},
    Case{"脏话", "zang1 hua4"}, Case{"电荷", "dian4 he4"}, Case{"靓丽", "liang4 li4"},
    Case{"合作伙伴", "he2 zuo4 huo3 ban4"}, Case{"和睦相处", "he2 mu4 xiang1 chu3"},
    Case{"信号处理", "xin4 hao4 chu3 li3"}, Case{"塞尔维亚", "sai4 er3 wei2 ya4"},
    Case{"正月初二", "zheng1 yue4 chu1 er4"}, Case{"亲密无间", "qin1 mi4 wu2 jian4"},
    Case{"空挡", "kong1 dang3"}, Case{"六安", "lu4 an1"}, Case{"丽水", "li2 shui3"}, Case{"台州", "tai1 zhou1"},
    Case{"调峰", "tiao2 feng1"}, Case{"甩干", "shuai3 gan1"}, Case{"角逐", "jue2 zhu2"},
    Case{"乘务长", "cheng2 wu4 zhang3"}, Case{"给排水", "ji3 pai2 shui3"},
    Case{"月度报告", "yue4 du4 bao4 gao4"}, Case{"懂得取舍", "dong3 de5 qu3 she3"},
    Case{"发挥所长", "fa1 hui1 suo3 chang2"}, Case{"派出所所长", "pai4 chu1 suo3 suo3 zhang3"},
    Case{"差旅", "chai1 lv3"}, Case{"般若", "bo1 re3"}, Case{"孙子兵法", "sun1 zi3 bing1 fa3"}));

// Words the reading table lacks take the readings of the table words where Jieba would split
// them, not of a table word that straddles two of them (观主, 的是).
INSTANTIATE_TEST_SUITE_P(Composed, PolyphoneTest, testing::Values(
    Case{"主观主义", "zhu3 guan1 zhu3 yi4"}, Case{"停车场", "ting2 che1 chang3"},
    Case{"有的是", "you3 de5 shi4"}, Case{"本行政区域", "ben3 xing2 zheng4 qu1 yu4"}));

// Characters that stand outside any dictionary word, so their neighbours decide. 得 is de5 between
// 跑 and its complement 快, dei3 in 我得走了, and de2 in 得一分. One sentence may need both readings of a
// character: "我还没还你钱" expects hai2 and then huan2. 数了数 reads shu3 twice, while 数百人 takes shu4
// before a numeral.
INSTANTIATE_TEST_SUITE_P(Alone, PolyphoneTest, testing::Values(
    Case{"他为人民服务", "ta1 wei4 ren2 min2 fu2 wu4"}, Case{"一只猫", "yi1 zhi1 mao1"},
    Case{"只有", "zhi3 you3"}, Case{"他跑得快", "ta1 pao3 de5 kuai4"},
    Case{"慢慢地走", "man4 man4 de5 zou3"}, Case{"这块地", "zhe4 kuai4 di4"},
    Case{"我得走了", "wo3 dei3 zou3 le5"}, Case{"还书", "huan2 shu1"},
    Case{"种地", "zhong4 di4"}, Case{"一种", "yi1 zhong3"}, Case{"他成为国家队员", "ta1 cheng2 wei2 guo2 jia1 dui4 yuan2"},
    Case{"我还得想", "wo3 hai2 dei3 xiang3"},
    Case{"大家都得参加", "da4 jia1 dou1 dei3 can1 jia1"}, Case{"头发很长", "tou2 fa4 hen3 chang2"},
    Case{"洗干净", "xi3 gan1 jing4"}, Case{"四十弄", "si4 shi2 long4"}, Case{"率部", "shuai4 bu4"},
    Case{"他数了数钱", "ta1 shu3 le5 shu3 qian2"}, Case{"数不清", "shu3 bu5 qing1"}, Case{"数百人", "shu4 bai3 ren2"},
    Case{"种子种在地里", "zhong3 zi5 zhong4 zai4 di4 li3"}, Case{"院子里种了很多树", "yuan4 zi5 li3 zhong4 le5 hen3 duo1 shu4"},
    Case{"已经有三种了", "yi3 jing1 you3 san1 zhong3 le5"}, Case{"我还没还你钱", "wo3 hai2 mei2 huan2 ni3 qian2"},
    Case{"热得满头大汗", "re4 de5 man3 tou2 da4 han4"}, Case{"得一分", "de2 yi1 fen1"},
    Case{"他得了第一名", "ta1 de2 le5 di4 yi1 ming2"}, Case{"我得了解一下", "wo3 dei3 liao3 jie3 yi1 xia4"},
    Case{"为将来打好基础", "wei4 jiang1 lai2 da3 hao3 ji1 chu3"}, Case{"为大家服务", "wei4 da4 jia1 fu2 wu4"},
    Case{"以他为榜样", "yi3 ta1 wei2 bang3 yang4"}, Case{"纸很薄", "zhi3 hen3 bao2"},
    Case{"薄熙来", "bo2 xi1 lai2"}, Case{"削苹果", "xiao1 ping2 guo3"}, Case{"削去官职", "xue1 qu4 guan1 zhi2"},
    Case{"屏住呼吸", "bing3 zhu4 hu1 xi1"}, Case{"系好安全带", "ji4 hao3 an1 quan2 dai4"},
    Case{"中文系", "zhong1 wen2 xi4"}, Case{"量一量", "liang2 yi1 liang2"}, Case{"量很大", "liang4 hen3 da4"},
    Case{"量体温", "liang2 ti3 wen1"}, Case{"度量体系", "du4 liang4 ti3 xi4"},
    Case{"他量了量身高", "ta1 liang2 le5 liang2 shen1 gao1"}, Case{"涌量过大", "yong3 liang4 guo4 da4"},
    Case{"很得人心", "hen3 de2 ren2 xin1"}, Case{"购地十六亩", "gou4 di4 shi2 liu4 mu3"},
    Case{"教他写字", "jiao1 ta1 xie3 zi4"}, Case{"请教他", "qing3 jiao4 ta1"},
    Case{"他还了我的钱", "ta1 huan2 le5 wo3 de5 qian2"},
    Case{"他还了解情况", "ta1 hai2 liao3 jie3 qing2 kuang4"}));

// Senses that the words around a character decide, in everyday sentences.
INSTANTIATE_TEST_SUITE_P(InContext, PolyphoneTest, testing::Values(
    // 为: for someone, before the verb of what is done for them; "as" after a verb.
    Case{"观众们为运动员加油", "guan1 zhong4 men5 wei4 yun4 dong4 yuan2 jia1 you2"},
    Case{"公司为客户提供服务", "gong1 si1 wei4 ke4 hu4 ti2 gong1 fu2 wu4"},
    Case{"被评为先进工作者", "bei4 ping2 wei2 xian1 jin4 gong1 zuo4 zhe3"},
    Case{"面积为一百平方米", "mian4 ji1 wei2 yi1 bai3 ping2 fang1 mi3"},
    Case{"他为人正直", "ta1 wei2 ren2 zheng4 zhi2"},
    // A ministry that will act, and a general's officers.
    Case{"财政部将发行国债", "cai2 zheng4 bu4 jiang1 fa1 xing2 guo2 zhai4"},
    Case{"其部将不服", "qi2 bu4 jiang4 bu4 fu2"},
    Case{"敌将被擒", "di2 jiang4 bei4 qin2"}, Case{"遵守将有助于", "zun1 shou3 jiang1 you3 zhu4 yu2"},
    // 率 leading a force; a rate before 全部 stays a rate.
    Case{"他率大军南下", "ta1 shuai4 da4 jun1 nan2 xia4"},
    Case{"合格率全部达标", "he2 ge2 lv4 quan2 bu4 da2 biao1"},
    // 缝: to sew, and a gap.
    Case{"用针把扣子缝好", "yong4 zhen1 ba3 kou4 zi5 feng2 hao3"}, Case{"以缝衣服为生", "yi3 feng2 yi1 fu2 wei2 sheng1"},
    Case{"校徽缝于左胸", "xiao4 hui1 feng2 yu2 zuo3 xiong1"}, Case{"给他缝个扣子", "gei3 ta1 feng2 ge4 kou4 zi5"},
    Case{"墙上有一条缝", "qiang2 shang4 you3 yi1 tiao2 feng4"},
    // 地 after an adverb in 性; 挨 suffered; 呛 a stinging smell; 垛 a stack.
    Case{"选择性地公开", "xuan3 ze2 xing4 de5 gong1 kai1"}, Case{"女性地位", "nv3 xing4 di4 wei4"},
    Case{"就挨了打", "jiu4 ai2 le5 da3"}, Case{"挨着他坐", "ai1 zhe5 ta1 zuo4"},
    Case{"烟味很呛人", "yan1 wei4 hen3 qiang4 ren2"}, Case{"呛了一口水", "qiang1 le5 yi1 kou3 shui3"},
    Case{"麦秸垛", "mai4 jie1 duo4"}, Case{"城垛", "cheng2 duo3"},
    // Farming, mortgages and weather.
    Case{"今年种的西瓜", "jin1 nian2 zhong4 de5 xi1 gua1"}, Case{"多种的", "duo1 zhong3 de5"},
    Case{"每月要还六千多", "mei3 yue4 yao4 huan2 liu4 qian1 duo1"},
    Case{"秸秆还田", "jie1 gan3 huan2 tian2"}, Case{"他还三天就走", "ta1 hai2 san1 tian1 jiu4 zou3"},
    Case{"明天晴间多云", "ming2 tian1 qing2 jian4 duo1 yun2"}, Case{"房间多", "fang2 jian1 duo1"},
    Case{"主路车行缓慢", "zhu3 lu4 che1 xing2 huan3 man4"}, Case{"这家车行", "zhe4 jia1 che1 hang2"},
    Case{"还背上了房贷", "hai2 bei1 shang4 le5 fang2 dai4"}, Case{"背上有伤", "bei4 shang4 you3 shang1"},
    Case{"正是长个子的时候", "zheng4 shi4 zhang3 ge4 zi5 de5 shi2 hou4"},
    Case{"怎么不长记性", "zen3 me5 bu4 zhang3 ji4 xing4"}, Case{"宝宝长牙了", "bao3 bao5 zhang3 ya2 le5"},
    Case{"就是周期长了点", "jiu4 shi4 zhou1 qi1 chang2 le5 dian3"}, Case{"时间长了一点", "shi2 jian1 chang2 le5 yi1 dian3"},
    Case{"个子长了点", "ge4 zi5 zhang3 le5 dian3"}, Case{"长了点肉", "zhang3 le5 dian3 rou4"},
    Case{"落实“长牙齿”的措施", "luo4 shi2 zhang3 ya2 chi3 de5 cuo4 shi1"},
    Case{"国家规定为员工缴纳社保", "guo2 jia1 gui1 ding4 wei4 yuan2 gong1 jiao3 na4 she4 bao3"},
    // Markets, contracts and amounts written in full.
    Case{"多只个股涨停", "duo1 zhi1 ge4 gu3 zhang3 ting2"}, Case{"最多只能", "zui4 duo1 zhi3 neng2"},
    Case{"大多只是", "da4 duo1 zhi3 shi4"},
    Case{"办公室养了只猫", "ban4 gong1 shi4 yang3 le5 zhi1 mao1"}, Case{"他说了只是玩玩", "ta1 shuo1 le5 zhi3 shi4 wan2 wan2"},
    Case{"应付利息", "ying1 fu4 li4 xi1"}, Case{"应付检查", "ying4 fu4 jian3 cha2"},
    Case{"乙方应对甲方的损失负责", "yi3 fang1 ying1 dui4 jia3 fang1 de5 sun3 shi1 fu4 ze2"},
    Case{"如何应对", "ru2 he2 ying4 dui4"},
    Case{"人民币陆万陆仟元整", "ren2 min2 bi4 liu4 wan4 liu4 qian1 yuan2 zheng3"},
    Case{"陆陆续续", "lu4 lu4 xu4 xu4"}, Case{"陆元九", "lu4 yuan2 jiu3"},
    // Babies, haircuts, countdowns and plots.
    Case{"宝宝闹觉", "bao3 bao5 nao4 jiao4"}, Case{"一晚上都睡不好觉", "yi1 wan3 shang4 dou1 shui4 bu4 hao3 jiao4"},
    Case{"每晚要哄一个多小时", "mei3 wan3 yao4 hong3 yi1 ge4 duo1 xiao3 shi2"},
    Case{"宝宝吐奶了", "bao3 bao5 tu4 nai3 le5"}, Case{"什么都往嘴里塞", "shen2 me5 dou1 wang3 zui3 li3 sai1"},
    Case{"皮肤有点干", "pi2 fu1 you3 dian3 gan1"}, Case{"有点干不动了", "you3 dian3 gan4 bu4 dong4 le5"},
    Case{"量了三次体温", "liang2 le5 san1 ci4 ti3 wen1"}, Case{"老师教了三遍", "lao3 shi1 jiao1 le5 san1 bian4"},
    Case{"去理了个发", "qu4 li3 le5 ge4 fa4"}, Case{"洗完发现", "xi3 wan2 fa1 xian4"},
    Case{"考了倒数第二名", "kao3 le5 dao4 shu3 di4 er4 ming2"}, Case{"倒数十秒", "dao4 shu3 shi2 miao3"},
    Case{"摔倒数十次", "shuai1 dao3 shu4 shi2 ci4"}, Case{"三的倒数", "san1 de5 dao4 shu4"},
    Case{"只露了一面", "zhi3 lou4 le5 yi1 mian4"}, Case{"她扇了他一巴掌", "ta1 shan1 le5 ta1 yi1 ba1 zhang3"},
    Case{"耳光扇在他脸上", "er3 guang1 shan1 zai4 ta1 lian3 shang4"},
    Case{"画质调到中等", "hua4 zhi4 tiao2 dao4 zhong1 deng3"},
    Case{"闹钟调到早上六点", "nao4 zhong1 tiao2 dao4 zao3 shang4 liu4 dian3"},
    Case{"动机交代得不清楚", "dong4 ji1 jiao1 dai4 de5 bu4 qing1 chu3"}, Case{"他得不到", "ta1 de2 bu4 dao4"},
    Case{"加入行会", "jia1 ru4 hang2 hui4"},
    // Where the same rules must not fire: a gap, doing, being taught, sending, coping, a
    // reciprocal, the back, "still", a fan, moving close.
    Case{"这个缝好大", "zhe4 ge4 feng4 hao3 da4"}, Case{"你别干了", "ni3 bie2 gan4 le5"},
    Case{"嘴唇特别干", "zui3 chun2 te4 bie2 gan1"}, Case{"学生受教了", "xue2 sheng1 shou4 jiao4 le5"},
    Case{"助理发了一封邮件", "zhu4 li3 fa1 le5 yi1 feng1 you2 jian4"},
    Case{"各方应对气候变化", "ge4 fang1 ying4 dui4 qi4 hou4 bian4 hua4"},
    Case{"负数的倒数一定是负数", "fu4 shu4 de5 dao4 shu4 yi1 ding4 shi4 fu4 shu4"},
    Case{"背上一阵剧痛", "bei4 shang4 yi1 zhen4 ju4 tong4"}, Case{"背上书包", "bei1 shang4 shu1 bao1"},
    Case{"至少还五个人没来", "zhi4 shao3 hai2 wu3 ge4 ren2 mei2 lai2"},
    Case{"他还车都不会开", "ta1 hai2 che1 dou1 bu4 hui4 kai1"}, Case{"还车时", "huan2 che1 shi2"},
    Case{"这扇我很喜欢", "zhe4 shan4 wo3 hen3 xi3 huan1"}, Case{"他慢慢挨过来", "ta1 man4 man4 ai1 guo4 lai2"},
    Case{"呛得他直流眼泪", "qiang4 de5 ta1 zhi2 liu2 yan3 lei4"}, Case{"睡够了觉", "shui4 gou4 le5 jiao4"},
    Case{"哄哄他", "hong3 hong3 ta1"}, Case{"闹哄哄", "nao4 hong1 hong1"},
    Case{"疲于应付工作", "pi2 yu2 ying4 fu4 gong1 zuo4"}, Case{"应付职工薪酬", "ying1 fu4 zhi2 gong1 xin1 chou2"},
    Case{"乙方应对不力", "yi3 fang1 ying4 dui4 bu4 li4"}, Case{"落在他背上了", "luo4 zai4 ta1 bei4 shang4 le5"},
    Case{"这家车行于去年成立", "zhe4 jia1 che1 hang2 yu2 qu4 nian2 cheng2 li4"}, Case{"拍卖行为", "pai1 mai4 xing2 wei2"},
    Case{"被调到标准化办公室", "bei4 diao4 dao4 biao1 zhun3 hua4 ban4 gong1 shi4"},
    Case{"这是什么种的狗", "zhe4 shi4 shen2 me5 zhong3 de5 gou3"}, Case{"酸性地种茶叶", "suan1 xing4 di4 zhong4 cha2 ye4"},
    Case{"率岳家军", "shuai4 yue4 jia1 jun1"}, Case{"外长率团出席", "wai4 zhang3 shuai4 tuan2 chu1 xi2"},
    // News, travel, manuals and energy.
    Case{"两国外长表示", "liang3 guo2 wai4 zhang3 biao3 shi4"}, Case{"国外长期", "guo2 wai4 chang2 qi1"},
    Case{"在报告中将问题归结为", "zai4 bao4 gao4 zhong1 jiang1 wen4 ti2 gui1 jie2 wei2"},
    Case{"少将和中将", "shao4 jiang4 he2 zhong1 jiang4"},
    Case{"向河道倾倒垃圾", "xiang4 he2 dao4 qing1 dao4 la1 ji1"}, Case{"电暖器倾倒时", "dian4 nuan3 qi4 qing1 dao3 shi2"},
    Case{"请到朝阳站乘车", "qing3 dao4 chao2 yang2 zhan4 cheng2 che1"}, Case{"朝阳升起", "zhao1 yang2 sheng1 qi3"},
    Case{"用容器盛水", "yong4 rong2 qi4 cheng2 shui3"}, Case{"自动和面", "zi4 dong4 huo2 mian4"},
    Case{"米饭和面条", "mi3 fan4 he2 mian4 tiao2"}, Case{"防干烧", "fang2 gan1 shao1"},
    Case{"昨晚一宿没睡", "zuo2 wan3 yi1 xiu3 mei2 shui4"}, Case{"住了两宿", "zhu4 le5 liang3 xiu3"},
    Case{"请调直座椅靠背", "qing3 tiao2 zhi2 zuo4 yi3 kao4 bei4"}, Case{"调直升机", "diao4 zhi2 sheng1 ji1"},
    Case{"请填写第十一行", "qing3 tian2 xie3 di4 shi2 yi1 hang2"}, Case{"途经济宁", "tu2 jing1 ji3 ning2"},
    Case{"这件事得好好商量", "zhe4 jian4 shi4 dei3 hao3 hao3 shang1 liang4"},
    Case{"日子过得好好的", "ri4 zi5 guo4 de5 hao3 hao3 de5"}, Case{"他出家当了和尚", "ta1 chu1 jia1 dang1 le5 he2 shang4"},
    Case{"把手表拿去当了", "ba3 shou3 biao3 na2 qu4 dang4 le5"}, Case{"鱼刺卡在喉咙里", "yu2 ci4 qia3 zai4 hou2 long2 li3"},
    Case{"程序卡在启动界面", "cheng2 xu4 ka3 zai4 qi3 dong4 jie4 mian4"}, Case{"帮我削个苹果", "bang1 wo3 xiao1 ge4 ping2 guo3"},
    Case{"春秋时期的大夫", "chun1 qiu1 shi2 qi1 de5 da4 fu1"},
    // ... and where they must not: responding, coping, a dealer, a rate, toppling, the sun, with,
    // surpassing, working, transfers, a weekend, a place on the back.
    Case{"乙方应对迟缓", "yi3 fang1 ying4 dui4 chi2 huan3"}, Case{"应付账单", "ying4 fu4 zhang4 dan1"},
    Case{"这家车行时常推出", "zhe4 jia1 che1 hang2 shi2 chang2 tui1 chu1"},
    Case{"出勤率团队第一", "chu1 qin2 lv4 tuan2 dui4 di4 yi1"},
    Case{"大树向路中间倾倒", "da4 shu4 xiang4 lu4 zhong1 jian1 qing1 dao3"},
    Case{"迎着朝阳站岗", "ying2 zhe5 zhao1 yang2 zhan4 gang3"},
    Case{"正在和面试官谈", "zheng4 zai4 he2 mian4 shi4 guan1 tan2"}, Case{"用温水和面", "yong4 wen1 shui3 huo2 mian4"},
    Case{"风头盛过当年", "feng1 tou2 sheng4 guo4 dang1 nian2"}, Case{"干烧饭的活儿", "gan4 shao1 fan4 de5 huo2 r5"},
    Case{"从县里调直属机关", "cong2 xian4 li3 diao4 zhi2 shu3 ji1 guan1"},
    Case{"周末去医院看大夫", "zhou1 mo4 qu4 yi1 yuan4 kan4 dai4 fu5"},
    Case{"落在老牛背上了", "luo4 zai4 lao3 niu2 bei4 shang4 le5"},
    Case{"衣服还没干", "yi1 fu2 hai2 mei2 gan1"}, Case{"活还没干", "huo2 hai2 mei2 gan4"},
    Case{"帮我缝一下", "bang1 wo3 feng2 yi1 xia4"},
    // Stories, résumés, philosophy and the outdoors.
    Case{"老子认为", "lao3 zi3 ren4 wei2"}, Case{"老子不干了", "lao3 zi5 bu4 gan4 le5"},
    Case{"三个庄子", "san1 ge4 zhuang1 zi5"}, Case{"庄子梦见蝴蝶", "zhuang1 zi3 meng4 jian4 hu2 die2"},
    Case{"有舍才有得", "you3 she3 cai2 you3 de2"}, Case{"小青蛙呱呱地叫", "xiao3 qing1 wa1 gua1 gua1 de5 jiao4"},
    Case{"呱呱坠地", "gu1 gu1 zhui4 di4"}, Case{"给猫系一个铃铛", "gei3 mao1 ji4 yi1 ge4 ling2 dang1"},
    Case{"联系一个朋友", "lian2 xi4 yi1 ge4 peng2 you3"}, Case{"钉了一颗钉子", "ding4 le5 yi1 ke1 ding1 zi5"},
    Case{"近缘种的分化", "jin4 yuan2 zhong3 de5 fen1 hua4"}, Case{"学生种的花", "xue2 sheng1 zhong4 de5 hua1"},
    Case{"星星数也数不清", "xing1 xing1 shu3 ye3 shu3 bu5 qing1"}, Case{"又薄又长", "you4 bao2 you4 chang2"},
    Case{"玉米结得又大又多", "yu4 mi3 jie1 de5 you4 da4 you4 duo1"}, Case{"他们结了婚", "ta1 men5 jie2 le5 hun1"},
    Case{"第二次重走这条线", "di4 er4 ci4 chong2 zou3 zhe4 tiao2 xian4"}, Case{"太重走不动", "tai4 zhong4 zou3 bu4 dong4"},
    Case{"提竿，中鱼了", "ti2 gan1 zhong4 yu2 le5"}, Case{"南无阿弥陀佛", "na1 mo2 e1 mi2 tuo2 fo2"},
    Case{"长老的道行很深", "zhang3 lao3 de5 dao4 heng2 hen3 shen1"}, Case{"北道行军总管", "bei3 dao4 xing2 jun1 zong3 guan3"},
    Case{"划着了一根火柴", "hua2 zhao2 le5 yi1 gen1 huo3 chai2"}, Case{"划着船", "hua2 zhe5 chuan2"},
    Case{"一条也没钓着", "yi1 tiao2 ye3 mei2 diao4 zhao2"}, Case{"套不着狼", "tao4 bu4 zhao2 lang2"},
    Case{"他没站着", "ta1 mei2 zhan4 zhe5"}, Case{"模型的调参", "mo2 xing2 de5 tiao2 can1"},
    Case{"空调没开着", "kong1 tiao2 mei2 kai1 zhe5"}, Case{"火柴没划着", "huo3 chai2 mei2 hua2 zhao2"},
    Case{"你着什么急", "ni3 zhao2 shen2 me5 ji2"}, Case{"箱子有点重走不快", "xiang1 zi5 you3 dian3 zhong4 zou3 bu4 kuai4"},
    Case{"这颗钉好长", "zhe4 ke1 ding1 hao3 chang2"}, Case{"果树上结了一层白霜", "guo3 shu4 shang4 jie2 le5 yi1 ceng2 bai2 shuang1"},
    Case{"结满了果子", "jie1 man3 le5 guo3 zi5"}, Case{"张家庄子的人", "zhang1 jia1 zhuang1 zi5 de5 ren2"},
    Case{"同学有所长进", "tong2 xue2 you3 suo3 zhang3 jin4"}, Case{"孩子趴我背上了", "hai2 zi5 pa1 wo3 bei4 shang4 le5"},
    Case{"骆驼背上行李太多", "luo4 tuo2 bei4 shang4 xing2 li3 tai4 duo1"},
    Case{"我们系上周开了会", "wo3 men5 xi4 shang4 zhou1 kai1 le5 hui4"}, Case{"系上安全带", "ji4 shang4 an1 quan2 dai4"},
    Case{"忙着种水稻", "mang2 zhe5 zhong4 shui3 dao4"}, Case{"随缘种点菜", "sui2 yuan2 zhong4 dian3 cai4"},
    Case{"五十块钱没还呢", "wu3 shi2 kuai4 qian2 mei2 huan2 ne5"}, Case{"考试得了一百分", "kao3 shi4 de2 le5 yi1 bai3 fen1"},
    Case{"正中靶心", "zheng4 zhong4 ba3 xin1"}, Case{"开了一家二手车行", "kai1 le5 yi1 jia1 er4 shou3 che1 hang2"},
    Case{"汽车行驶", "qi4 che1 xing2 shi3"},
    Case{"他正忙着什么急事", "ta1 zheng4 mang2 zhe5 shen2 me5 ji2 shi4"},
    Case{"石头这么重走路都费劲", "shi2 tou2 zhe4 me5 zhong4 zou3 lu4 dou1 fei4 jin4"},
    Case{"一根根钉在墙上", "yi1 gen1 gen1 ding4 zai4 qiang2 shang4"},
    Case{"广场正中要建雕像", "guang3 chang3 zheng4 zhong1 yao4 jian4 diao1 xiang4"},
    Case{"火车行到半路", "huo3 che1 xing2 dao4 ban4 lu4"}, Case{"车行约半小时", "che1 xing2 yue1 ban4 xiao3 shi2"},
    Case{"虚假拍卖行为买家所诟病", "xu1 jia3 pai1 mai4 xing2 wei2 mai3 jia1 suo3 gou4 bing4"},
    Case{"系上下午都有课", "xi4 shang4 xia4 wu3 dou1 you3 ke4"},
    Case{"撑得了二十分钟", "cheng1 de5 le5 er4 shi2 fen1 zhong1"},
    Case{"站起身背上书包", "zhan4 qi3 shen1 bei1 shang4 shu1 bao1"},
    Case{"读了庄子", "du2 le5 zhuang1 zi3"}, Case{"进了庄子", "jin4 le5 zhuang1 zi5"},
    Case{"他没借着", "ta1 mei2 jie4 zhao2"}, Case{"地种得好", "di4 zhong4 de5 hao3"}, Case{"规定为残疾人提供便利", "gui1 ding4 wei4 can2 ji2 ren2 ti2 gong1 bian4 li4"}, Case{"门缝里透出光", "men2 feng4 li3 tou4 chu1 guang1"},
    Case{"他中了彩票", "ta1 zhong4 le5 cai3 piao4"}, Case{"其中了解", "qi2 zhong1 liao3 jie3"},
    Case{"就差你了", "jiu4 cha4 ni3 le5"}, Case{"成绩差", "cheng2 ji4 cha4"},
    Case{"能量差小于", "neng2 liang4 cha1 xiao3 yu2"}, Case{"差别", "cha1 bie2"},
    Case{"他着了凉", "ta1 zhao2 le5 liang2"}, Case{"穿着一身黑衣服", "chuan1 zhe5 yi1 shen1 hei1 yi1 fu2"},
    Case{"睡不着觉", "shui4 bu4 zhao2 jiao4"}, Case{"中午睡了一觉", "zhong1 wu3 shui4 le5 yi1 jiao4"},
    Case{"绕着太阳转", "rao4 zhe5 tai4 yang2 zhuan4"}, Case{"向左转", "xiang4 zuo3 zhuan3"},
    Case{"他冲着我笑", "ta1 chong4 zhe5 wo3 xiao4"}, Case{"往我手里塞了一张纸条", "wang3 wo3 shou3 li3 sai1 le5 yi1 zhang1 zhi3 tiao2"},
    Case{"撒上一点盐", "sa3 shang4 yi1 dian3 yan2"}, Case{"空一行再写", "kong4 yi1 hang2 zai4 xie3"},
    Case{"请量一下", "qing3 liang2 yi1 xia4"}, Case{"美得像一幅画", "mei3 de5 xiang4 yi1 fu2 hua4"},
    Case{"喝杯咖啡", "he1 bei1 ka1 fei1"}, Case{"三乘四", "san1 cheng2 si4"},
    Case{"千乘之国", "qian1 sheng4 zhi1 guo2"},
    // Where the same rules must not fire.
    Case{"以客户为中心提供服务", "yi3 ke4 hu4 wei2 zhong1 xin1 ti2 gong1 fu2 wu4"},
    Case{"宗旨为服务大众", "zong1 zhi3 wei2 fu2 wu4 da4 zhong4"},
    Case{"他专门为人提供咨询", "ta1 zhuan1 men2 wei4 ren2 ti2 gong1 zi1 xun2"},
    Case{"每种茶", "mei3 zhong3 cha2"}, Case{"田里种玉米", "tian2 li3 zhong4 yu4 mi3"},
    Case{"试着了解", "shi4 zhe5 liao3 jie3"}, Case{"他很注重穿着", "ta1 hen3 zhu4 zhong4 chuan1 zhuo2"},
    Case{"她的穿着很朴素", "ta1 de5 chuan1 zhuo2 hen3 pu3 su4"},
    Case{"这件衣服穿着很舒服", "zhe4 jian4 yi1 fu2 chuan1 zhe5 hen3 shu1 fu2"},
    Case{"床垫睡着很舒服", "chuang2 dian4 shui4 zhe5 hen3 shu1 fu2"},
    Case{"两数之差", "liang3 shu4 zhi1 cha1"}, Case{"在痛苦中过了一生", "zai4 tong4 ku3 zhong1 guo4 le5 yi1 sheng1"},
    Case{"钱已转，请查收", "qian2 yi3 zhuan3 qing3 cha2 shou1"},
    Case{"真冲进了火场", "zhen1 chong1 jin4 le5 huo3 chang3"}, Case{"说话很冲", "shuo1 hua4 hen3 chong4"},
    Case{"把气撒在我身上", "ba3 qi4 sa1 zai4 wo3 shen1 shang4"},
    Case{"空二十年了", "kong1 er4 shi2 nian2 le5"}, Case{"量一下子就上来了", "liang4 yi1 xia4 zi5 jiu4 shang4 lai2 le5"},
    // The adverbial particle 地 after words of manner, and the land elsewhere.
    Case{"她静静地坐着", "ta1 jing4 jing4 de5 zuo4 zhe5"}, Case{"偷偷地看", "tou1 tou1 de5 kan4"},
    Case{"开心地笑了", "kai1 xin1 de5 xiao4 le5"}, Case{"他猛地站起来", "ta1 meng3 de5 zhan4 qi3 lai2"},
    Case{"他去种地了", "ta1 qu4 zhong4 di4 le5"}, Case{"发生地", "fa1 sheng1 di4"},
    Case{"他慢慢地走了过来", "ta1 man4 man4 de5 zou3 le5 guo4 lai2"}, Case{"飞快地跑", "fei1 kuai4 de5 pao3"},
    Case{"头也不回地走了", "tou2 ye3 bu4 hui2 de5 zou3 le5"}, Case{"渐渐地被人遗忘", "jian4 jian4 de5 bei4 ren2 yi2 wang4"},
    Case{"这块地走过去", "zhe4 kuai4 di4 zou3 guo4 qu4"}, Case{"跪拜在地说", "gui4 bai4 zai4 di4 shuo1"},
    Case{"地被植物", "di4 bei4 zhi2 wu4"},
    Case{"温度调到二十六度", "wen1 du4 tiao2 dao4 er4 shi2 liu4 du4"},
    Case{"他被调到北京", "ta1 bei4 diao4 dao4 bei3 jing1"},
    Case{"发工资还你", "fa1 gong1 zi1 huan2 ni3"}, Case{"房贷还没还", "fang2 dai4 hai2 mei2 huan2"},
    Case{"风扇转着", "feng1 shan4 zhuan4 zhe5"}, Case{"衣服太干了", "yi1 fu2 tai4 gan1 le5"},
    Case{"他干了三年", "ta1 gan4 le5 san1 nian2"}, Case{"盛一碗饭", "cheng2 yi1 wan3 fan4"},
    Case{"杯子可以盛开水吗", "bei1 zi5 ke3 yi3 cheng2 kai1 shui3 ma5"}, Case{"鲜花盛开", "xian1 hua1 sheng4 kai1"},
    Case{"容易长痘", "rong2 yi4 zhang3 dou4"}, Case{"攒钱买房", "zan3 qian2 mai3 fang2"},
    Case{"四角攒尖顶", "si4 jiao3 cuan2 jian1 ding3"}, Case{"缺铁性贫血", "que1 tie3 xing4 pin2 xue4"},
    Case{"出血", "chu1 xue4"}, Case{"处五十元罚款", "chu3 wu3 shi2 yuan2 fa2 kuan3"},
    // A fine on the gains, a belt fastened with no object, only after a code's digits, a number
    // of seats, the middle berth, carrying cars (三只剩下 counts, 锅中铺一层 lays).
    Case{"没收违法所得，处违法所得2倍以上10倍以下的罚款", "mo4 shou1 wei2 fa3 suo3 de2 chu3 wei2 fa3 suo3 de2 liang3 bei4 yi3 shang4 shi2 bei4 yi3 xia4 de5 fa2 kuan3"},
    Case{"后排也要系", "hou4 pai2 ye3 yao4 ji4"}, Case{"D301只剩无座了", "san1 ling2 yi1 zhi3 sheng4 wu2 zuo4 le5"},
    Case{"三只剩下的鸡", "san1 zhi1 sheng4 xia4 de5 ji1"}, Case{"座位数158", "zuo4 wei4 shu4 yi1 bai3 wu3 shi2 ba1"},
    Case{"把座位数一数", "ba3 zuo4 wei4 shu3 yi1 shu3"},
    Case{"下铺一张、中铺一张", "xia4 pu4 yi1 zhang1 zhong1 pu4 yi1 zhang1"}, Case{"锅中铺一层油纸", "guo1 zhong1 pu1 yi1 ceng2 you2 zhi3"},
    Case{"载车120辆", "zai4 che1 yi1 bai3 er4 shi2 liang4"},
    Case{"此处一片", "ci3 chu4 yi1 pian4"}, Case{"又重买了一本", "you4 chong2 mai3 le5 yi1 ben3"},
    Case{"太薄了", "tai4 bao2 le5"}, Case{"东西太多了，得找人", "dong1 xi1 tai4 duo1 le5 dei3 zhao3 ren2"},
    Case{"得子", "de2 zi3"}, Case{"你还回来吗", "ni3 hai2 hui2 lai2 ma5"},
    Case{"把书还回去", "ba3 shu1 huan2 hui2 qu4"}, Case{"他被调到一线", "ta1 bei4 diao4 dao4 yi1 xian4"},
    Case{"画面一转", "hua4 mian4 yi1 zhuan3"}, Case{"三千转", "san1 qian1 zhuan4"},
    Case{"我没干", "wo3 mei2 gan4"}, Case{"安置地建起了学校", "an1 zhi4 di4 jian4 qi3 le5 xue2 xiao4"},
    Case{"低洼地", "di1 wa1 di4"}, Case{"这个数对吗", "zhe4 ge4 shu4 dui4 ma5"},
    Case{"最窄处十米", "zui4 zhai3 chu4 shi2 mi3"}, Case{"盛一伦主演", "sheng4 yi1 lun2 zhu3 yan3"},
    Case{"一个一个地走", "yi1 ge4 yi1 ge4 de5 zou3"}, Case{"他气得说不出话", "ta1 qi4 de5 shuo1 bu5 chu1 hua4"},
    Case{"花都开了", "hua1 dou1 kai1 le5"}, Case{"广州花都", "guang3 zhou1 hua1 du1"},
    Case{"他在楼下等着了", "ta1 zai4 lou2 xia4 deng3 zhe5 le5"}, Case{"找着了", "zhao3 zhao2 le5"},
    Case{"写进计划中了", "xie3 jin4 ji4 hua4 zhong1 le5"},
    Case{"减数和差之间", "jian3 shu4 he2 cha1 zhi1 jian1"},
    // Words the dictionary now reads right, and longer words around them that keep theirs.
    Case{"这个行业", "zhe4 ge4 hang2 ye4"}, Case{"发行业", "fa1 xing2 ye4"},
    Case{"插入一个空行", "cha1 ru4 yi1 ge4 kong4 hang2"}, Case{"太空行走", "tai4 kong1 xing2 zou3"},
    Case{"倒计时", "dao4 ji4 shi2"}, Case{"不划算", "bu4 hua2 suan4"},
    Case{"众星攒月", "zhong4 xing1 cuan2 yue4"},
    Case{"联合国秘书长", "lian2 he2 guo2 mi4 shu1 zhang3"}, Case{"船只", "chuan2 zhi1"},
    Case{"宁可", "ning4 ke3"}, Case{"舍弃", "she3 qi4"}, Case{"说服", "shuo1 fu2"},
    Case{"负债累累", "fu4 zhai4 lei3 lei3"}, Case{"硕果累累", "shuo4 guo3 lei2 lei2"},
    Case{"元大都", "yuan2 da4 du1"}, Case{"大乘佛教", "da4 cheng2 fo2 jiao4"},
    Case{"颠倒是非", "dian1 dao3 shi4 fei1"}));

// 倒 pours, turns round or means "rather" (dao4), else falls (dao3); 划 cuts (hua2) or marks
// (hua4); 铺 as a verb lays out (pu1), as a noun is a shop or a bed (pu4).
INSTANTIATE_TEST_SUITE_P(PourCutLay, PolyphoneTest, testing::Values(
    Case{"将鸡蛋倒入锅中", "jiang1 ji1 dan4 dao4 ru4 guo1 zhong1"},
    Case{"他倒了一杯茶", "ta1 dao4 le5 yi1 bei1 cha2"}, Case{"倒些酱油", "dao4 xie1 jiang4 you2"},
    Case{"把汤倒在碗里", "ba3 tang1 dao4 zai4 wan3 li3"}, Case{"倒进碗里", "dao4 jin4 wan3 li3"},
    Case{"倒车入库", "dao4 che1 ru4 ku4"}, Case{"这倒是不错", "zhe4 dao4 shi4 bu4 cuo4"},
    Case{"我倒觉得挺好", "wo3 dao4 jue2 de5 ting3 hao3"},
    Case{"他倒在地上", "ta1 dao3 zai4 di4 shang4"}, Case{"倒在水里", "dao3 zai4 shui3 li3"},
    Case{"它倒向一边", "ta1 dao3 xiang4 yi1 bian1"}, Case{"树倒了", "shu4 dao3 le5"},
    Case{"公司倒闭了", "gong1 si1 dao3 bi4 le5"},
    Case{"在表面划几刀", "zai4 biao3 mian4 hua2 ji3 dao1"},
    Case{"手被划了一道口子", "shou3 bei4 hua2 le5 yi1 dao4 kou3 zi5"},
    Case{"划一下重点", "hua4 yi1 xia4 zhong4 dian3"},
    Case{"铺好床", "pu1 hao3 chuang2"}, Case{"铺满了落叶", "pu1 man3 le5 luo4 ye4"},
    Case{"开了一家店铺", "kai1 le5 yi1 jia1 dian4 pu4"}));

// Messages from banks, courts and hospitals: repaying (还), "for" and "in order to" (为), the
// bank (行), imposing a penalty (处), confiscating (没), "must" (得), and the doctor (大夫).
INSTANTIATE_TEST_SUITE_P(Messages, PolyphoneTest, testing::Values(
    Case{"花呗账单待还", "hua1 bei5 zhang4 dan1 dai4 huan2"},
    Case{"每月还信用卡", "mei3 yue4 huan2 xin4 yong4 ka3"}, Case{"到期还本", "dao4 qi1 huan2 ben3"},
    Case{"最后一期还600元", "zui4 hou4 yi1 qi1 huan2 liu4 bai3 yuan2"}, Case{"下个月还2000元", "xia4 ge4 yue4 huan2 liang3 qian1 yuan2"},
    Case{"下个月还有2000元", "xia4 ge4 yue4 hai2 you3 liang3 qian1 yuan2"},
    Case{"这个月还2000元都没花完", "zhe4 ge4 yue4 hai2 liang3 qian1 yuan2 dou1 mei2 hua1 wan2"},
    Case{"我也没还嘴", "wo3 ye3 mei2 huan2 zui3"}, Case{"他还嘴硬", "ta1 hai2 zui3 ying4"},
    Case{"他还手里拿着书", "ta1 hai2 shou3 li3 na2 zhe5 shu1"}, Case{"打不还手", "da3 bu4 huan2 shou3"},
    Case{"什么时候还？", "shen2 me5 shi2 hou4 huan2"}, Case{"还不上贷款", "huan2 bu4 shang4 dai4 kuan3"},
    Case{"他还没有贷款", "ta1 hai2 mei2 you3 dai4 kuan3"}, Case{"还本来就不多", "hai2 ben3 lai2 jiu4 bu4 duo1"},
    Case{"竭诚为您服务", "jie2 cheng2 wei4 nin2 fu2 wu4"}, Case{"为避免停机", "wei4 bi4 mian3 ting2 ji1"},
    Case{"公示期为5个工作日", "gong1 shi4 qi1 wei2 wu3 ge4 gong1 zuo4 ri4"},
    Case{"辟为纪念馆", "pi4 wei2 ji4 nian4 guan3"},
    Case{"该行不良贷款率", "gai1 hang2 bu4 liang2 dai4 kuan3 lv4"},
    Case{"处暂扣驾驶证", "chu3 zan4 kou4 jia4 shi3 zheng4"}, Case{"此处禁止停车", "ci3 chu4 jin4 zhi3 ting2 che1"},
    Case{"没收违法所得", "mo4 shou1 wei2 fa3 suo3 de2"}, Case{"强制执行", "qiang2 zhi4 zhi2 xing2"},
    Case{"这种药得饭后吃", "zhe4 zhong3 yao4 dei3 fan4 hou4 chi1"},
    Case{"周末得把房间收拾一下", "zhou1 mo4 dei3 ba3 fang2 jian1 shou1 shi2 yi1 xia4"},
    Case{"雨下得好大", "yu3 xia4 de5 hao3 da4"}, Case{"我得了感冒", "wo3 de2 le5 gan3 mao4"},
    Case{"她晕车", "ta1 yun4 che1"}, Case{"头晕", "tou2 yun1"},
    Case{"王大夫说", "wang2 dai4 fu5 shuo1"}, Case{"郑国大夫子产", "zheng4 guo2 da4 fu1 zi3 chan3"},
    Case{"士大夫阶层", "shi4 da4 fu1 jie1 ceng2"},
    Case{"每隔4小时量一次体温", "mei3 ge2 si4 xiao3 shi2 liang2 yi1 ci4 ti3 wen1"},
    Case{"请将手机调至静音", "qing3 jiang1 shou3 ji1 tiao2 zhi4 jing4 yin1"},
    Case{"空调调到26℃", "kong1 tiao2 tiao2 dao4 er4 shi2 liu4 she4 shi4 du4"},
    Case{"他被调至北京工作", "ta1 bei4 diao4 zhi4 bei3 jing1 gong1 zuo4"}));

// Recipes and everyday scenes: to deep-fry (炸), to stick (粘), to play (弹), to cover (没过),
// to ladle (盛), to sprinkle (撒), thin (薄), to peel (剥), long (长), and others; beside each,
// a line where the other reading holds.
INSTANTIATE_TEST_SUITE_P(Kitchen, PolyphoneTest, testing::Values(
    Case{"炸到表面金黄", "zha2 dao4 biao3 mian4 jin1 huang2"}, Case{"空气炸锅", "kong1 qi4 zha2 guo1"},
    Case{"炸鸡翅要慢慢炸", "zha2 ji1 chi4 yao4 man4 man4 zha2"}, Case{"他气炸了", "ta1 qi4 zha4 le5"},
    Case{"楼被炸毁", "lou2 bei4 zha4 hui3"}, Case{"爆炸物", "bao4 zha4 wu4"},
    Case{"粘在一起", "zhan1 zai4 yi1 qi3"}, Case{"不容易粘锅", "bu4 rong2 yi4 zhan1 guo1"},
    Case{"粘稠的液体", "nian2 chou2 de5 ye4 ti3"},
    Case{"很久没人弹了", "hen3 jiu3 mei2 ren2 tan2 le5"}, Case{"母亲会弹钢琴", "mu3 qin1 hui4 tan2 gang1 qin2"},
    Case{"拆弹专家", "chai1 dan4 zhuan1 jia1"}, Case{"近失弹的攻击", "jin4 shi1 dan4 de5 gong1 ji1"},
    Case{"加水没过排骨", "jia1 shui3 mo4 guo4 pai2 gu3"}, Case{"没过多久", "mei2 guo4 duo1 jiu3"},
    Case{"她给孩子盛了一碗饭", "ta1 gei3 hai2 zi5 cheng2 le5 yi1 wan3 fan4"},
    Case{"撒点面粉", "sa3 dian3 mian4 fen3"}, Case{"切得薄一些", "qie1 de5 bao2 yi1 xie1"},
    Case{"把蒜瓣剥皮", "ba3 suan4 ban4 bao1 pi2"}, Case{"剥削", "bo1 xue1"},
    Case{"头发长得很长了", "tou2 fa4 zhang3 de5 hen3 chang2 le5"},
    Case{"她把孩子背在背上", "ta1 ba3 hai2 zi5 bei1 zai4 bei4 shang4"},
    Case{"一边哄孩子睡觉", "yi1 bian1 hong3 hai2 zi5 shui4 jiao4"}, Case{"哄堂大笑", "hong1 tang2 da4 xiao4"},
    Case{"坐在屋顶上数星星", "zuo4 zai4 wu1 ding3 shang4 shu3 xing1 xing1"},
    Case{"把键盘当床睡", "ba3 jian4 pan2 dang4 chuang2 shui4"},
    Case{"把女儿嫁到他家来当媳妇", "ba3 nv3 er2 jia4 dao4 ta1 jia1 lai2 dang1 xi2 fu4"},
    Case{"我帮你系一下", "wo3 bang1 ni3 ji4 yi1 xia4"}, Case{"晕车吐了一路", "yun4 che1 tu4 le5 yi1 lu4"},
    Case{"胡萝卜", "hu2 luo2 bo5"}, Case{"牦牛肉干", "mao2 niu2 rou4 gan1"},
    Case{"下载速度", "xia4 zai4 su4 du4"}, Case{"为祖国干杯", "wei4 zu3 guo2 gan1 bei1"},
    Case{"强装笑脸", "qiang3 zhuang1 xiao4 lian3"}, Case{"她说话太横了", "ta1 shuo1 hua4 tai4 heng4 le5"},
    Case{"一条横线", "yi1 tiao2 heng2 xian4"}, Case{"绳子勒得太紧", "sheng2 zi5 lei1 de5 tai4 jin3"},
    Case{"敲诈勒索", "qiao1 zha4 le4 suo3"}));

// Shop pages, software, sport and school: 重 again, 发 hair, 行 a line of text, 教 to teach,
// 转 to spin, 数 a number before 不, 中 shots made, 调 to a setting, 为 for whom; and where the
// same rules must keep the other reading.
INSTANTIATE_TEST_SUITE_P(ShopsAndSoftware, PolyphoneTest, testing::Values(
    Case{"请重试一次", "qing3 chong2 shi4 yi1 ci4"}, Case{"重置密码", "chong2 zhi4 mi4 ma3"},
    Case{"这款洗发水", "zhe4 kuan3 xi3 fa4 shui3"}, Case{"不伤发", "bu4 shang1 fa4"},
    Case{"发质很好", "fa4 zhi4 hen3 hao3"}, Case{"这次发现", "zhe4 ci4 fa1 xian4"},
    Case{"被子有点薄", "bei4 zi5 you3 dian3 bao2"},
    Case{"把这行代码注释掉", "ba3 zhe4 hang2 dai4 ma3 zhu4 shi4 diao4"},
    Case{"这行不通", "zhe4 xing2 bu5 tong1"},
    Case{"数学老师教了我们三年", "shu4 xue2 lao3 shi1 jiao1 le5 wo3 men5 san1 nian2"},
    Case{"她在学校教语文", "ta1 zai4 xue2 xiao4 jiao1 yu3 wen2"},
    Case{"风扇一直在转", "feng1 shan4 yi1 zhi2 zai4 zhuan4"},
    Case{"线程数不宜过多", "xian4 cheng2 shu4 bu4 yi2 guo4 duo1"},
    Case{"数不清的星星", "shu3 bu5 qing1 de5 xing1 xing1"},
    Case{"他全场18投11中", "ta1 quan2 chang3 shi2 ba1 tou2 shi2 yi1 zhong4"},
    Case{"把闹钟调到7点", "ba3 nao4 zhong1 tiao2 dao4 qi1 dian3"},
    Case{"稳增长、调结构", "wen3 zeng1 zhang3 tiao2 jie2 gou4"},
    Case{"为企业排忧解难", "wei4 qi3 ye4 pai2 you1 jie3 nan4"}, Case{"以企业为主体", "yi3 qi3 ye4 wei2 zhu3 ti3"},
    Case{"注册资本为人民币", "zhu4 ce4 zi1 ben3 wei2 ren2 min2 bi4"},
    Case{"要为实现目标而奋斗", "yao4 wei4 shi2 xian4 mu4 biao1 er2 fen4 dou4"},
    Case{"这下该行了吧", "zhe4 xia4 gai1 xing2 le5 ba5"}, Case{"该行不良贷款率", "gai1 hang2 bu4 liang2 dai4 kuan3 lv4"},
    Case{"他双手背在身后", "ta1 shuang1 shou3 bei4 zai4 shen1 hou4"}, Case{"他背着手", "ta1 bei4 zhe5 shou3"},
    Case{"屈原是楚国的大夫", "qu1 yuan2 shi4 chu3 guo2 de5 da4 fu1"},
    Case{"孔子曾在鲁国做过大夫", "kong3 zi3 ceng2 zai4 lu3 guo2 zuo4 guo4 da4 fu1"},
    Case{"这米饭太粘了", "zhe4 mi3 fan4 tai4 nian2 le5"}, Case{"我们系一下午都在开会", "wo3 men5 xi4 yi1 xia4 wu3 dou1 zai4 kai1 hui4"},
    Case{"医生还没来", "yi1 sheng1 hai2 mei2 lai2"}, Case{"她还给我打了个电话", "ta1 hai2 gei3 wo3 da3 le5 ge4 dian4 hua4"},
    Case{"把书还给我", "ba3 shu1 huan2 gei3 wo3"}, Case{"欠债不还", "qian4 zhai4 bu4 huan2"},
    Case{"他得的是阑尾炎", "ta1 de2 de5 shi4 lan2 wei3 yan2"}, Case{"原原本本地说", "yuan2 yuan2 ben3 ben3 de5 shuo1"},
    Case{"快递还没收到", "kuai4 di4 hai2 mei2 shou1 dao4"}, Case{"被没收了", "bei4 mo4 shou1 le5"},
    Case{"在鲁国当过大夫", "zai4 lu3 guo2 dang1 guo4 da4 fu1"}, Case{"楚王任命他为大夫", "chu3 wang2 ren4 ming4 ta1 wei2 da4 fu1"},
    Case{"论雷峰塔的倒掉", "lun4 lei2 feng1 ta3 de5 dao3 diao4"}, Case{"把剩饭倒掉", "ba3 sheng4 fan4 dao4 diao4"},
    Case{"这点钱还不够还信用卡的", "zhe4 dian3 qian2 hai2 bu4 gou4 huan2 xin4 yong4 ka3 de5"},
    Case{"他说得的确有道理", "ta1 shuo1 de5 di2 que4 you3 dao4 li3"},
    Case{"重装上阵", "zhong4 zhuang1 shang4 zhen4"}, Case{"重装系统", "chong2 zhuang1 xi4 tong3"},
    Case{"该测验的重测信度", "gai1 ce4 yan4 de5 chong2 ce4 xin4 du4"}, Case{"体重测量", "ti3 zhong4 ce4 liang2"},
    Case{"该研究为后续的相关研究奠定了基础", "gai1 yan2 jiu1 wei4 hou4 xu4 de5 xiang1 guan1 yan2 jiu1 dian4 ding4 le5 ji1 chu3"},
    Case{"本研究为今后的临床工作提供了参考", "ben3 yan2 jiu1 wei4 jin1 hou4 de5 lin2 chuang2 gong1 zuo4 ti2 gong1 le5 can1 kao3"},
    Case{"主要作用为提供参考", "zhu3 yao4 zuo4 yong4 wei2 ti2 gong1 can1 kao3"},
    Case{"这位客户比较难处", "zhe4 wei4 ke4 hu4 bi3 jiao4 nan2 chu3"}, Case{"难处的同事", "nan2 chu3 de5 tong2 shi4"},
    Case{"有什么难处", "you3 shen2 me5 nan2 chu4"}, Case{"这个问题很难处理", "zhe4 ge4 wen4 ti2 hen3 nan2 chu3 li3"},
    Case{"要为群众办实事", "yao4 wei4 qun2 zhong4 ban4 shi2 shi4"}, Case{"为中华之崛起而读书", "wei4 zhong1 hua2 zhi1 jue2 qi3 er2 du2 shu1"},
    Case{"公交车上请为老、弱、病、残、孕让座。", "gong1 jiao1 che1 shang4 qing3 wei4 lao3 ruo4 bing4 can2 yun4 rang4 zuo4"},
    Case{"分为老、中、青三组", "fen1 wei2 lao3 zhong1 qing1 san1 zu3"},
    // That same day or evening is dang4; "in those days" keeps dang1.
    Case{"凭当日机票可购买", "ping2 dang4 ri4 ji1 piao4 ke3 gou4 mai3"}, Case{"请于当日24时前缴费", "qing3 yu2 dang4 ri4 er4 shi2 si4 shi2 qian2 jiao3 fei4"},
    Case{"于当晚22:00起封闭", "yu2 dang4 wan3 er4 shi2 er4 dian3 qi3 feng1 bi4"}, Case{"当日的辉煌", "dang1 ri4 de5 hui1 huang2"},
    Case{"当晚会开始时", "dang1 wan3 hui4 kai1 shi3 shi2"},
    // A member of a group against a molecule; legitimate against "just when".
    Case{"对犯罪分子依法从重处罚", "dui4 fan4 zui4 fen4 zi3 yi1 fa3 cong2 zhong4 chu3 fa2"}, Case{"水分子", "shui3 fen1 zi3"},
    Case{"该行为属于正当防卫", "gai1 xing2 wei2 shu3 yu2 zheng4 dang4 fang2 wei4"}, Case{"不正当竞争", "bu4 zheng4 dang4 jing4 zheng1"},
    Case{"正当他要出门时", "zheng4 dang1 ta1 yao4 chu1 men2 shi2"},
    Case{"尊为圣人", "zun1 wei2 sheng4 ren2"}, Case{"他身中三弹", "ta1 shen1 zhong4 san1 dan4"},
    Case{"他身中数箭", "ta1 shen1 zhong4 shu4 jian4"},
    // Left behind by mistake is la4; what falls on a place stays luo4.
    Case{"作业落在家里了", "zuo4 ye4 la4 zai4 jia1 li3 le5"}, Case{"作业本落在学校了", "zuo4 ye4 ben3 la4 zai4 xue2 xiao4 le5"},
    Case{"目光落在她身上", "mu4 guang1 luo4 zai4 ta1 shen1 shang4"}, Case{"飞机落在跑道上", "fei1 ji1 luo4 zai4 pao3 dao4 shang4"},
    Case{"树叶落在车上了", "shu4 ye4 luo4 zai4 che1 shang4 le5"},
    Case{"我的背包落在会议室了", "wo3 de5 bei1 bao1 la4 zai4 hui4 yi4 shi4 le5"},
    Case{"他落下了不少工作", "ta1 la4 xia4 le5 bu4 shao3 gong1 zuo4"}, Case{"功课都落下了", "gong1 ke4 dou1 la4 xia4 le5"},
    Case{"太阳落下了", "tai4 yang2 luo4 xia4 le5"}, Case{"本次工作落下帷幕", "ben3 ci4 gong1 zuo4 luo4 xia4 wei2 mu4"},
    Case{"喝了益生菌", "he1 le5 yi4 sheng1 jun1"}, Case{"磅礴的气势", "pang2 bo2 de5 qi4 shi4"},
    Case{"弟子齐声应和", "di4 zi3 qi2 sheng1 ying4 he4"}, Case{"理应和他商量", "li3 ying1 he2 ta1 shang1 liang4"},
    Case{"可以单肩背", "ke3 yi3 dan1 jian1 bei1"}, Case{"肩背酸痛", "jian1 bei4 suan1 tong4"},
    Case{"给个差评不过分吧", "gei3 ge4 cha4 ping2 bu4 guo4 fen4 ba5"},
    Case{"前调柑橘，中调玫瑰", "qian2 diao4 gan1 ju2 zhong1 diao4 mei2 gui1"}, Case{"然后调小火", "ran2 hou4 tiao2 xiao3 huo3"},
    Case{"当日达", "dang4 ri4 da2"}, Case{"当日送达", "dang4 ri4 song4 da2"},
    Case{"于签约当日支付", "yu2 qian1 yue1 dang4 ri4 zhi1 fu4"}, Case{"支付当月利息", "zhi1 fu4 dang4 yue4 li4 xi1"},
    Case{"扣减当月服务费", "kou4 jian3 dang4 yue4 fu2 wu4 fei4"}, Case{"当月，吐蕃又至", "dang1 yue4 tu3 bo1 you4 zhi4"},
    // Surnames after 姓 (老百姓查不到 checks).
    Case{"在下姓单", "zai4 xia4 xing4 shan4"}, Case{"她姓曾", "ta1 xing4 zeng1"}, Case{"小女子姓解", "xiao3 nv3 zi3 xing4 xie4"},
    Case{"我姓查", "wo3 xing4 zha1"}, Case{"老百姓查不到", "lao3 bai3 xing4 cha2 bu4 dao4"},
    Case{"把瓜子皮吐了", "ba3 gua1 zi5 pi2 tu3 le5"}, Case{"数不全", "shu3 bu4 quan2"},
    Case{"人数不到一百", "ren2 shu4 bu4 dao4 yi1 bai3"}, Case{"为数不少", "wei2 shu4 bu4 shao3"},
    Case{"倒垃圾", "dao4 la1 ji1"}, Case{"划着小船", "hua2 zhe5 xiao3 chuan2"}, Case{"弹广告", "tan2 guang3 gao4"},
    Case{"调至中火", "tiao2 zhi4 zhong1 huo3"}, Case{"长见识", "zhang3 jian4 shi2"},
    Case{"他独得38分", "ta1 du2 de2 san1 shi2 ba1 fen1"},
    Case{"网上炸锅了", "wang3 shang4 zha4 guo1 le5"}, Case{"放进炸锅里", "fang4 jin4 zha2 guo1 li3"},
    Case{"该行人未按规定通行", "gai1 xing2 ren2 wei4 an4 gui1 ding4 tong1 xing2"},
    Case{"成长股回调了", "cheng2 zhang3 gu3 hui2 tiao2 le5"}, Case{"等回调再加", "deng3 hui2 tiao2 zai4 jia1"},
    Case{"股价回调", "gu3 jia4 hui2 tiao2"}, Case{"注册回调函数", "zhu4 ce4 hui2 diao4 han2 shu4"},
    Case{"投行业务", "tou2 hang2 ye4 wu4"}, Case{"国行版本", "guo2 hang2 ban3 ben3"},
    Case{"把球投行不行", "ba3 qiu2 tou2 xing2 bu4 xing2"},
    Case{"中国行", "zhong1 guo2 xing2"}, Case{"第一单元测试卷", "di4 yi1 dan1 yuan2 ce4 shi4 juan4"},
    Case{"获得该项目的金牌", "huo4 de2 gai1 xiang4 mu4 de5 jin1 pai2"},
    Case{"他的目的是什么", "ta1 de5 mu4 di4 shi4 shen2 me5"},
    Case{"齐桓公召集大夫商议", "qi2 huan2 gong1 zhao4 ji2 da4 fu1 shang1 yi4"},
    Case{"赵大夫给我看病", "zhao4 dai4 fu5 gei3 wo3 kan4 bing4"},
    Case{"快递日发量突破一亿", "kuai4 di4 ri4 fa1 liang4 tu1 po4 yi1 yi4"},
    Case{"干这行十年了", "gan4 zhe4 hang2 shi2 nian2 le5"}, Case{"剩菜倒掉", "sheng4 cai4 dao4 diao4"},
    Case{"被认定为国家级非遗", "bei4 ren4 ding4 wei2 guo2 jia1 ji2 fei1 yi2"},
    Case{"古时大夫出门要乘车", "gu3 shi2 da4 fu1 chu1 men2 yao4 cheng2 che1"},
    Case{"昨晚全国多地看到了流星雨", "zuo2 wan3 quan2 guo2 duo1 di4 kan4 dao4 le5 liu2 xing1 yu3"},
    Case{"十投八中", "shi2 tou2 ba1 zhong4"}, Case{"北京八中", "bei3 jing1 ba1 zhong1"},
    Case{"罚球12罚10中", "fa2 qiu2 shi2 er4 fa2 shi2 zhong4"},
    Case{"利息要多还100多万", "li4 xi1 yao4 duo1 huan2 yi1 bai3 duo1 wan4"},
    Case{"前期还的大多是利息", "qian2 qi1 huan2 de5 da4 duo1 shi4 li4 xi1"},
    Case{"他还100多万没还", "ta1 hai2 yi1 bai3 duo1 wan4 mei2 huan2"},
    Case{"差不多还一个月", "cha4 bu5 duo1 hai2 yi1 ge4 yue4"},
    Case{"到期时可得利息多少元", "dao4 qi1 shi2 ke3 de2 li4 xi1 duo1 shao3 yuan2"},
    Case{"这可得小心", "zhe4 ke3 dei3 xiao3 xin1"},
    Case{"这事可得三个人才抬得动", "zhe4 shi4 ke3 dei3 san1 ge4 ren2 cai2 tai2 de5 dong4"},
    Case{"那可得10万块", "na4 ke3 dei3 shi2 wan4 kuai4"},
    Case{"从里面量长40cm", "cong2 li3 mian4 liang2 chang2 si4 shi2 li2 mi3"},
    Case{"换上了长钉球鞋", "huan4 shang4 le5 chang2 ding1 qiu2 xie2"},
    Case{"建议着厚外套", "jian4 yi4 zhuo2 hou4 wai4 tao4"}, Case{"穿着外套", "chuan1 zhe5 wai4 tao4"},
    Case{"一发成功率", "yi1 fa1 cheng2 gong1 lv4"}, Case{"千钧一发", "qian1 jun1 yi1 fa4"},
    Case{"历经九九八十一难", "li4 jing1 jiu3 jiu3 ba1 shi2 yi1 nan4"},
    Case{"九九八十一难吗", "jiu3 jiu3 ba1 shi2 yi1 nan2 ma5"},
    Case{"老子著有《道德经》", "lao3 zi3 zhu4 you3 dao4 de2 jing1"}, Case{"孔子和老子", "kong3 zi3 he2 lao3 zi3"},
    Case{"老子不干了", "lao3 zi5 bu4 gan4 le5"}, Case{"老子有言在先", "lao3 zi5 you3 yan2 zai4 xian1"},
    Case{"老子有言：“道可道”", "lao3 zi3 you3 yan2 dao4 ke3 dao4"},
    Case{"头发掉得厉害", "tou2 fa4 diao4 de5 li4 hai4"}, Case{"这个办法行得通", "zhe4 ge4 ban4 fa3 xing2 de5 tong1"},
    Case{"薄荷", "bo4 he5"}, Case{"长势良好", "zhang3 shi4 liang2 hao3"},
    Case{"为纪念他而修建", "wei4 ji4 nian4 ta1 er2 xiu1 jian4"},
    Case{"本规定为保护环境而制定", "ben3 gui1 ding4 wei4 bao3 hu4 huan2 jing4 er2 zhi4 ding4"},
    Case{"春秋时期，大夫的地位仅次于诸侯", "chun1 qiu1 shi2 qi1 da4 fu1 de5 di4 wei4 jin3 ci4 yu2 zhu1 hou2"},
    Case{"大夫说要多休息", "dai4 fu5 shuo1 yao4 duo1 xiu1 xi1"},
    Case{"把倒掉的电线杆立起来", "ba3 dao3 diao4 de5 dian4 xian4 gan1 li4 qi3 lai2"},
    Case{"一头倒进沙发里", "yi1 tou2 dao3 jin4 sha1 fa1 li3"}, Case{"把汤倒进锅里", "ba3 tang1 dao4 jin4 guo1 li3"},
    Case{"我去那块地看看", "wo3 qu4 na4 kuai4 di4 kan4 kan4"}, Case{"更多地了解", "geng4 duo1 de5 liao3 jie3"},
    Case{"碗太小盛不下", "wan3 tai4 xiao3 cheng2 bu4 xia4"}, Case{"这件事得慢慢来", "zhe4 jian4 shi4 dei3 man4 man4 lai2"},
    Case{"说得倒轻巧", "shuo1 de5 dao4 qing1 qiao3"},
    Case{"小明得了一百分", "xiao3 ming2 de2 le5 yi1 bai3 fen1"}, Case{"闹钟调到了六点半", "nao4 zhong1 tiao2 dao4 le5 liu4 dian3 ban4"},
    Case{"干一行爱一行", "gan4 yi1 hang2 ai4 yi1 hang2"},
    Case{"钱得花在刀刃上", "qian2 dei3 hua1 zai4 dao1 ren4 shang4"},
    Case{"奶奶还给我织了一件毛衣", "nai3 nai5 hai2 gei3 wo3 zhi1 le5 yi1 jian4 mao2 yi1"},
    Case{"炸了一盘花生米", "zha2 le5 yi1 pan2 hua1 sheng1 mi3"}, Case{"弹不起来", "tan2 bu4 qi3 lai2"},
    Case{"已经没过了车轮", "yi3 jing1 mo4 guo4 le5 che1 lun2"},
    Case{"处处为别人着想", "chu4 chu4 wei4 bie2 ren2 zhuo2 xiang3"}, Case{"倒背着手", "dao4 bei4 zhe5 shou3"}));

// 行 after a numeral: a line or a row, or after 一 a party travelling; 五行 and 这行不通 keep
// xing2.
INSTANTIATE_TEST_SUITE_P(CountedLines, PolyphoneTest, testing::Values(
    Case{"一行人走了一行字", "yi1 xing2 ren2 zou3 le5 yi1 hang2 zi4"},
    Case{"三行代码", "san1 hang2 dai4 ma3"}, Case{"每行十个字", "mei3 hang2 shi2 ge4 zi4"},
    Case{"第一行", "di4 yi1 hang2"}, Case{"这一行", "zhe4 yi1 hang2"},
    Case{"我们一行抵达北京", "wo3 men5 yi1 xing2 di3 da2 bei3 jing1"},
    Case{"一行三人", "yi1 xing2 san1 ren2"}, Case{"一行行字", "yi1 hang2 hang2 zi4"},
    Case{"阴阳五行", "yin1 yang2 wu3 xing2"}, Case{"这行不通", "zhe4 xing2 bu5 tong1"},
    Case{"把两行合并成一行。", "ba3 liang3 hang2 he2 bing4 cheng2 yi1 hang2"}, Case{"组成一行人", "zu3 cheng2 yi1 xing2 ren2"},
    Case{"段前段后各0.5行", "duan4 qian2 duan4 hou4 ge4 ling2 dian3 wu3 hang2"},
    Case{"第八行政区", "di4 ba1 xing2 zheng4 qu1"}, Case{"在第 3 行加一个断点", "zai4 di4 san1 hang2 jia1 yi1 ge4 duan4 dian3"},
    Case{"买了 3 只基金", "mai3 le5 san1 zhi1 ji1 jin1"}));

// Renovation, make-up, the laboratory, music, medicine leaflets, software and history: the
// trade's words, and the verbs the rules read from their neighbours, each beside a line where
// the other reading holds.
INSTANTIATE_TEST_SUITE_P(TradesAndStudies, PolyphoneTest, testing::Values(
    Case{"客厅铺地砖", "ke4 ting1 pu1 di4 zhuan1"}, Case{"床铺很软", "chuang2 pu4 hen3 ruan3"},
    Case{"秋冬皮肤干，容易起皮", "qiu1 dong1 pi2 fu1 gan1 rong2 yi4 qi3 pi2"},
    Case{"力气干活", "li4 qi4 gan4 huo2"}, Case{"适合干皮", "shi4 he2 gan1 pi2"},
    Case{"调一下座椅", "tiao2 yi1 xia4 zuo4 yi3"}, Case{"他调了调琴弦", "ta1 tiao2 le5 tiao2 qin2 xian2"},
    Case{"调到北京工作", "diao4 dao4 bei3 jing1 gong1 zuo4"}, Case{"用量筒量取液体", "yong4 liang2 tong3 liang2 qu3 ye4 ti3"},
    Case{"倒在化妆棉上", "dao4 zai4 hua4 zhuang1 mian2 shang4"}, Case{"倒在地上", "dao3 zai4 di4 shang4"},
    Case{"只能当零食", "zhi3 neng2 dang4 ling2 shi2"}, Case{"当早餐准备好时", "dang1 zao3 can1 zhun3 bei4 hao3 shi2"},
    Case{"全军就地扎营", "quan2 jun1 jiu4 di4 zha1 ying2"},
    Case{"可能是得了耳螨", "ke3 neng2 shi4 de2 le5 er3 man3"}, Case{"容易得结石", "rong2 yi4 de2 jie2 shi2"},
    Case{"你还得去看病", "ni3 hai2 dei3 qu4 kan4 bing4"}, Case{"速度快得让人窒息", "su4 du4 kuai4 de5 rang4 ren2 zhi4 xi1"},
    Case{"秦将白起", "qin2 jiang4 bai2 qi3"}, Case{"韩将于明年访华", "han2 jiang1 yu2 ming2 nian2 fang3 hua2"},
    Case{"这首曲子好弹吗", "zhe4 shou3 qu3 zi5 hao3 tan2 ma5"}, Case{"一弹就是一下午", "yi1 tan2 jiu4 shi4 yi1 xia4 wu3"},
    Case{"一部长达七卷的巨著", "yi1 bu4 chang2 da2 qi1 juan4 de5 ju4 zhu4"},
    Case{"部长达成协议", "bu4 zhang3 da2 cheng2 xie2 yi4"},
    Case{"单行注释", "dan1 hang2 zhu4 shi4"}, Case{"单行道", "dan1 xing2 dao4"},
    Case{"五行代码", "wu3 hang2 dai4 ma3"}, Case{"五行相生", "wu3 xing2 xiang1 sheng1"},
    Case{"另起一行", "ling4 qi3 yi1 hang2"}, Case{"函数重载", "han2 shu4 chong2 zai4"},
    Case{"重载卡车", "zhong4 zai4 ka3 che1"}, Case{"手机中招了", "shou3 ji1 zhong4 zhao1 le5"},
    Case{"中招考试", "zhong1 zhao1 kao3 shi4"}, Case{"请了两天假", "qing3 le5 liang3 tian1 jia4"},
    Case{"他打中单的", "ta1 da3 zhong1 dan1 de5"}, Case{"打中目标", "da3 zhong4 mu4 biao1"},
    Case{"模具", "mu2 ju4"}, Case{"转载", "zhuan3 zai3"}, Case{"命令行", "ming4 ling4 hang2"},
    Case{"压轴", "ya1 zhou4"}, Case{"白术", "bai2 zhu2"}, Case{"字帖", "zi4 tie4"}, Case{"微调", "wei1 tiao2"},
    Case{"曲子弹得很熟", "qu3 zi5 tan2 de5 hen3 shu2"}, Case{"他弹起了吉他", "ta1 tan2 qi3 le5 ji2 ta1"},
    Case{"他把整首曲子弹完了", "ta1 ba3 zheng3 shou3 qu3 zi5 tan2 wan2 le5"},
    Case{"一颗子弹", "yi1 ke1 zi3 dan4"}, Case{"他把画卷了起来", "ta1 ba3 hua4 juan3 le5 qi3 lai2"},
    Case{"一幅画卷", "yi1 fu2 hua4 juan4"}, Case{"包袱抖得特别响", "bao1 fu2 dou3 de5 te4 bie2 xiang3"},
    Case{"刻画得栩栩如生", "ke4 hua4 de5 xu3 xu3 ru2 sheng1"},
    Case{"一口气干了十个小时", "yi1 kou3 qi4 gan4 le5 shi2 ge4 xiao3 shi2"},
    Case{"捞出沥干", "lao1 chu1 li4 gan1"}, Case{"小吴将报告交给了我", "xiao3 wu2 jiang1 bao4 gao4 jiao1 gei3 le5 wo3"},
    Case{"调一下监控", "diao4 yi1 xia4 jian1 kong4"}, Case{"五里铺路口", "wu3 li3 pu4 lu4 kou3"},
    Case{"这一枪打中单兵", "zhe4 yi1 qiang1 da3 zhong4 dan1 bing1"}, Case{"参加中招", "can1 jia1 zhong1 zhao1"},
    Case{"唱了一首曲", "chang4 le5 yi1 shou3 qu3"}, Case{"黄河首曲", "huang2 he2 shou3 qu1"},
    Case{"第五行", "di4 wu3 hang2"}, Case{"第五行政区", "di4 wu3 xing2 zheng4 qu1"},
    Case{"首行缩进", "shou3 hang2 suo1 jin4"}, Case{"尝试重连", "chang2 shi4 chong2 lian2"},
    Case{"请先去重", "qing3 xian1 qu4 chong2"}, Case{"失去重心", "shi1 qu4 zhong4 xin1"}));

// Novels, chats and the almanac: the young master (少), towards someone or blunt (冲), getting
// along (处), hit by a blow (中), fate (命中), settling (了断), forcing (强扭).
INSTANTIATE_TEST_SUITE_P(NovelsAndChats, PolyphoneTest, testing::Values(
    Case{"少侠饶命", "shao4 xia2 rao2 ming4"}, Case{"少帮主", "shao4 bang1 zhu3"},
    Case{"他很少主动说话", "ta1 hen3 shao3 zhu3 dong4 shuo1 hua4"},
    Case{"冲我笑", "chong4 wo3 xiao4"}, Case{"说话这么冲", "shuo1 hua4 zhe4 me5 chong4"},
    Case{"冲进火场", "chong1 jin4 huo3 chang3"},
    Case{"我们处不来", "wo3 men5 chu3 bu4 lai2"}, Case{"他们处得挺好", "ta1 men5 chu3 de5 ting3 hao3"},
    Case{"此处不准停车", "ci3 chu4 bu4 zhun3 ting2 che1"},
    Case{"中掌之人", "zhong4 zhang3 zhi1 ren2"}, Case{"其中剑法最好", "qi2 zhong1 jian4 fa3 zui4 hao3"},
    Case{"命中注定", "ming4 zhong1 zhu4 ding4"}, Case{"命中缺水", "ming4 zhong1 que1 shui3"},
    Case{"命中目标", "ming4 zhong4 mu4 biao1"}, Case{"做个了断", "zuo4 ge4 liao3 duan4"},
    Case{"他吃了断头饭", "ta1 chi1 le5 duan4 tou2 fan4"}, Case{"强扭的瓜不甜", "qiang3 niu3 de5 gua1 bu4 tian2"},
    Case{"转一圈", "zhuan4 yi1 quan1"}, Case{"倒飞出去", "dao4 fei1 chu1 qu4"},
    Case{"称心如意", "chen4 xin1 ru2 yi4"}, Case{"躺在血泊中", "tang3 zai4 xue4 po1 zhong1"},
    Case{"会议中掌声经久不息", "hui4 yi4 zhong1 zhang3 sheng1 jing1 jiu3 bu4 xi1"},
    Case{"吴成中箭受伤", "wu2 cheng2 zhong4 jian4 shou4 shang1"},
    Case{"谨防中招", "jin3 fang2 zhong4 zhao1"}, Case{"小心中招", "xiao3 xin1 zhong4 zhao1"},
    Case{"喉咙干痛", "hou2 long2 gan1 tong4"}, Case{"领先同行至少半年", "ling3 xian1 tong2 hang2 zhi4 shao3 ban4 nian2"},
    Case{"同行之间的竞争", "tong2 hang2 zhi1 jian1 de5 jing4 zheng1"}, Case{"一路同行", "yi1 lu4 tong2 xing2"},
    Case{"与他同行", "yu3 ta1 tong2 xing2"}, Case{"用清水冲他的眼睛", "yong4 qing1 shui3 chong1 ta1 de5 yan3 jing1"},
    Case{"他病得很重连饭都吃不下", "ta1 bing4 de5 hen3 zhong4 lian2 fan4 dou1 chi1 bu4 xia4"},
    Case{"专辑的首曲", "zhuan1 ji2 de5 shou3 qu3"}, Case{"调一下监控的角度", "tiao2 yi1 xia4 jian1 kong4 de5 jiao3 du4"},
    Case{"命中带有标记的靶船", "ming4 zhong4 dai4 you3 biao1 ji4 de5 ba3 chuan2"},
    Case{"排成五行", "pai2 cheng2 wu3 hang2"}, Case{"这只是开始", "zhe4 zhi3 shi4 kai1 shi3"},
    Case{"这只猫", "zhe4 zhi1 mao1"}, Case{"我也得过这种病", "wo3 ye3 de2 guo4 zhe4 zhong3 bing4"},
    Case{"你也得过来", "ni3 ye3 dei3 guo4 lai2"}));

// Shops, bookings and lab reports: to stay (待), to stock up (囤), coffee-coloured (咖), too long
// (长), sewn (缝), all are (为), the far side (背).
INSTANTIATE_TEST_SUITE_P(ShopsAndReports, PolyphoneTest, testing::Values(
    Case{"在家待了三天", "zai4 jia1 dai1 le5 san1 tian1"}, Case{"在车里待着", "zai4 che1 li3 dai1 zhe5"},
    Case{"等待着", "deng3 dai4 zhe5"}, Case{"多囤点", "duo1 tun2 dian3"}, Case{"粮囤", "liang2 dun4"},
    Case{"浅咖", "qian3 ka1"}, Case{"咖喱", "ga1 li2"}, Case{"裤子长了一截", "ku4 zi5 chang2 le5 yi1 jie2"},
    Case{"头发长了", "tou2 fa4 zhang3 le5"}, Case{"缝得很结实", "feng2 de5 hen3 jie1 shi2"},
    Case{"均为现做", "jun1 wei2 xian4 zuo4"}, Case{"在月背着陆", "zai4 yue4 bei4 zhuo2 lu4"},
    Case{"背着书包", "bei1 zhe5 shu1 bao1"}, Case{"北斗导航", "bei3 dou3 dao3 hang2"},
    Case{"就当没发生过", "jiu4 dang4 mei2 fa1 sheng1 guo4"}, Case{"就当时的情况而言", "jiu4 dang1 shi2 de5 qing2 kuang4 er2 yan2"},
    Case{"炸糊了", "zha2 hu2 le5"}, Case{"高志航率机迎击", "gao1 zhi4 hang2 shuai4 ji1 ying2 ji1"},
    Case{"孩子长到1.8米", "hai2 zi5 zhang3 dao4 yi1 dian3 ba1 mi3"},
    Case{"这条路长到看不见尽头", "zhe4 tiao2 lu4 chang2 dao4 kan4 bu5 jian4 jin4 tou2"},
    Case{"看好随身物品", "kan1 hao3 sui2 shen1 wu4 pin3"}, Case{"很看好这个年轻人", "hen3 kan4 hao3 zhe4 ge4 nian2 qing1 ren2"},
    Case{"在家看孩子", "zai4 jia1 kan1 hai2 zi5"}, Case{"去看孩子", "qu4 kan4 hai2 zi5"},
    Case{"双方发生口角", "shuang1 fang1 fa1 sheng1 kou3 jue2"}, Case{"口角流血", "kou3 jiao3 liu2 xue4"},
    Case{"倒掉剩菜", "dao4 diao4 sheng4 cai4"}, Case{"大树倒掉了", "da4 shu4 dao3 diao4 le5"},
    Case{"哀乐响起", "ai1 yue4 xiang3 qi3"}, Case{"喜怒哀乐", "xi3 nu4 ai1 le4"},
    Case{"中箭坠马", "zhong4 jian4 zhui4 ma3"}, Case{"今年是中招改革", "jin1 nian2 shi4 zhong1 zhao1 gai3 ge2"},
    Case{"少主见状", "shao4 zhu3 jian4 zhuang4"}, Case{"那只会说话的鹦鹉", "na4 zhi1 hui4 shuo1 hua4 de5 ying1 wu3"},
    Case{"囤里的米", "dun4 li3 de5 mi3"}, Case{"衣服上长了霉", "yi1 fu2 shang4 zhang3 le5 mei2"},
    Case{"放长到两米", "fang4 chang2 dao4 liang3 mi3"}, Case{"均为此事", "jun1 wei4 ci3 shi4"},
    Case{"背着陆地的方向游去", "bei4 zhe5 lu4 di4 de5 fang1 xiang4 you2 qu4"}, Case{"就当他面说", "jiu4 dang1 ta1 mian4 shuo1"},
    Case{"你就当他面试没通过", "ni3 jiu4 dang4 ta1 mian4 shi4 mei2 tong1 guo4"},
    Case{"均为此次比赛的获奖者", "jun1 wei2 ci3 ci4 bi3 sai4 de5 huo4 jiang3 zhe3"},
    Case{"一囤就是三年", "yi1 tun2 jiu4 shi4 san1 nian2"}, Case{"年轻人少主见", "nian2 qing1 ren2 shao3 zhu3 jian4"},
    Case{"剩菜都要倒掉了", "sheng4 cai4 dou1 yao4 dao4 diao4 le5"}, Case{"看好你的钱包", "kan1 hao3 ni3 de5 qian2 bao1"},
    Case{"面包长霉了", "mian4 bao1 zhang3 mei2 le5"},
    Case{"回家看孩子一次", "hui2 jia1 kan4 hai2 zi5 yi1 ci4"}, Case{"不看好自己的前途", "bu4 kan4 hao3 zi4 ji3 de5 qian2 tu2"},
    Case{"房子要倒掉了", "fang2 zi5 yao4 dao3 diao4 le5"}, Case{"哀乐中年", "ai1 le4 zhong1 nian2"},
    Case{"调一下档案的原件", "diao4 yi1 xia4 dang4 an4 de5 yuan2 jian4"}));

// Clinical notes and period dramas. 卒中 reads cu4 zhong4. 石 is dan4 as a measure of grain but shi2
// in 一石二鸟. 斗 is dou3 as a measure (一斗米) and dou4 as fighting (一斗起来). 着 is zhuo2 when it starts a
// clause as "send" (着人去请), and zhe5 right after a verb (跟着人去, 扶着人去).
INSTANTIATE_TEST_SUITE_P(ClinicsAndPalaceDramas, PolyphoneTest, testing::Values(
    Case{"卒中后遗症", "cu4 zhong4 hou4 yi2 zheng4"}, Case{"未闻及干湿啰音", "wei4 wen2 ji2 gan1 shi1 luo2 yin1"},
    Case{"卧床久了容易长压疮", "wo4 chuang2 jiu3 le5 rong2 yi4 zhang3 ya1 chuang1"}, Case{"微创手术", "wei1 chuang1 shou3 shu4"},
    Case{"王嬷嬷", "wang2 mo2 mo5"}, Case{"三更时分", "san1 geng1 shi2 fen1"}, Case{"更加", "geng4 jia1"},
    Case{"五十万石粮食", "wu3 shi2 wan4 dan4 liang2 shi2"}, Case{"一石二鸟", "yi1 shi2 er4 niao3"},
    Case{"才高八斗", "cai2 gao1 ba1 dou3"}, Case{"战斗", "zhan4 dou4"}, Case{"三十三重天", "san1 shi2 san1 chong2 tian1"},
    Case{"着人去请太医", "zhuo2 ren2 qu4 qing3 tai4 yi1"}, Case{"跟着人去", "gen1 zhe5 ren2 qu4"},
    Case{"护士扶着人去做检查", "hu4 shi4 fu2 zhe5 ren2 qu4 zuo4 jian3 cha2"}, Case{"等着刑部的批文", "deng3 zhe5 xing2 bu4 de5 pi1 wen2"},
    Case{"时间长压力大", "shi2 jian1 chang2 ya1 li4 da4"}, Case{"腿上长血栓了", "tui3 shang4 zhang3 xue4 shuan1 le5"},
    Case{"他们一斗起来就没完", "ta1 men5 yi1 dou4 qi3 lai2 jiu4 mei2 wan2"}, Case{"一斗米", "yi1 dou3 mi3"},
    Case{"应付差事", "ying4 fu4 chai1 shi5"}));

// Offices and reports. 所处 reads chu3, while 假 is jia4 as leave and jia3 as false. 重发 is chong2 as
// resending but zhong4 before 发电机. 得 is dei3 as "must" and de2 before an illness (得重病). A text
// that begins with a full-width comma still reads its first word: "，得令而去" expects de2.
INSTANTIATE_TEST_SUITE_P(OfficesShopsAndReports, PolyphoneTest, testing::Values(
    Case{"公司所处行业情况", "gong1 si1 suo3 chu3 hang2 ye4 qing2 kuang4"}, Case{"请勿外传", "qing3 wu4 wai4 chuan2"},
    Case{"把时间空出来", "ba3 shi2 jian1 kong4 chu1 lai2"}, Case{"补周五的假", "bu3 zhou1 wu3 de5 jia4"},
    Case{"这是假的", "zhe4 shi4 jia3 de5"}, Case{"每10股转4股", "mei3 shi2 gu3 zhuan3 si4 gu3"},
    Case{"散客和散货", "san3 ke4 he2 san3 huo4"}, Case{"重发一遍", "chong2 fa1 yi1 bian4"},
    Case{"重发电机", "zhong4 fa1 dian4 ji1"}, Case{"老板催得紧", "lao3 ban3 cui1 de5 jin3"},
    Case{"请重填申请表", "qing3 chong2 tian2 shen1 qing3 biao3"}, Case{"房屋空置率较高", "fang2 wu1 kong4 zhi4 lv4 jiao4 gao1"},
    Case{"您得回老家一趟", "nin2 dei3 hui2 lao3 jia1 yi1 tang4"}, Case{"得看具体情况", "dei3 kan4 ju4 ti3 qing2 kuang4"},
    Case{"一般是后端的问题", "yi1 ban1 shi4 hou4 duan1 de5 wen4 ti2"}, Case{"这汉子端的了得", "zhe4 han4 zi5 duan1 di4 liao3 de5"},
    Case{"一零一零转十进制", "yi1 ling2 yi1 ling2 zhuan3 shi2 jin4 zhi4"}, Case{"二进制数一一零一", "er4 jin4 zhi4 shu4 yi1 yi1 ling2 yi1"},
    Case{"得重病的人", "de2 zhong4 bing4 de5 ren2"}, Case{"任务重报酬低", "ren4 wu4 zhong4 bao4 chou2 di1"},
    Case{"属于超重边缘，得开始减脂了", "shu3 yu2 chao1 zhong4 bian1 yuan2 dei3 kai1 shi3 jian3 zhi1 le5"},
    Case{"约400千卡，得跑40分钟", "yue1 si4 bai3 qian1 ka3 dei3 pao3 si4 shi2 fen1 zhong1"}, Case{"，得令而去", "de2 ling4 er2 qu4"},
    Case{"七天内应付的款项", "qi1 tian1 nei4 ying1 fu4 de5 kuan3 xiang4"},
    Case{"本周内应对全部账目进行核查", "ben3 zhou1 nei4 ying1 dui4 quan2 bu4 zhang4 mu4 jin4 xing2 he2 cha2"},
    Case{"大货车倒库比小车难", "da4 huo4 che1 dao4 ku4 bi3 xiao3 che1 nan2"}, Case{"电脑涨得厉害", "dian4 nao3 zhang3 de5 li4 hai4"},
    Case{"这种事我见得多了", "zhe4 zhong3 shi4 wo3 jian4 de5 duo1 le5"}, Case{"营销噱头", "ying2 xiao1 xue2 tou2"}));

// Building sites, clinics and driving schools. 内应 after a span of time is ying1 ("should", as in
// 两天内应付清), but ying4 as a noun (敌人安插的内应). 给水 is ji3 as water supply and gei3 when 给 is "to"
// (他给水管公司). The Latin "PPR" leaves nothing in its row's syllables.
INSTANTIATE_TEST_SUITE_P(SitesClinicsAndDrivingSchools, PolyphoneTest, testing::Values(
    Case{"混凝土浇筑后12h内应覆盖", "hun4 ning2 tu3 jiao1 zhu4 hou4 shi2 er4 xiao3 shi2 nei4 ying1 fu4 gai4"},
    Case{"两天内应付清", "liang3 tian1 nei4 ying1 fu4 qing1"}, Case{"敌人安插的内应", "di2 ren2 an1 cha1 de5 nei4 ying4"},
    Case{"施工单位应对进场材料进行检验", "shi1 gong1 dan1 wei4 ying1 dui4 jin4 chang3 cai2 liao4 jin4 xing2 jian3 yan4"},
    Case{"施工方应对措施不力", "shi1 gong1 fang1 ying4 dui4 cuo4 shi1 bu4 li4"},
    Case{"他应对检查很有一套", "ta1 ying4 dui4 jian3 cha2 hen3 you3 yi1 tao4"},
    Case{"新技术将在三年内应用于临床", "xin1 ji4 shu4 jiang1 zai4 san1 nian2 nei4 ying4 yong4 yu2 lin2 chuang2"},
    Case{"他三天内应付了五拨记者", "ta1 san1 tian1 nei4 ying4 fu4 le5 wu3 bo1 ji4 zhe3"},
    Case{"年底仓库要倒库", "nian2 di3 cang1 ku4 yao4 dao3 ku4"}, Case{"她脸涨得通红", "ta1 lian3 zhang4 de5 tong1 hong2"},
    Case{"教练让我倒了三把库", "jiao4 lian4 rang4 wo3 dao4 le5 san1 ba3 ku4"}, Case{"再放手刹", "zai4 fang4 shou3 sha1"},
    Case{"孩子眯着眼看书", "hai2 zi5 mi1 zhe5 yan3 kan4 shu1"}, Case{"着眼于未来", "zhuo2 yan3 yu2 wei4 lai2"},
    Case{"种一颗牙", "zhong4 yi1 ke1 ya2"}, Case{"三种牙膏", "san1 zhong3 ya2 gao1"}, Case{"钢筋绑扎", "gang1 jin1 bang3 za1"},
    Case{"室内给水管采用PPR管", "shi4 nei4 ji3 shui3 guan3 cai3 yong4 guan3"},
    Case{"他给水管公司打了电话", "ta1 gei3 shui3 guan3 gong1 si1 da3 le5 dian4 hua4"},
    Case{"开车前必须系安全带", "kai1 che1 qian2 bi4 xu1 ji4 an1 quan2 dai4"}, Case{"镜片比原来的薄很多", "jing4 pian4 bi3 yuan2 lai2 de5 bao2 hen3 duo1"}));

// Cars, classes and essays. 刹 is sha1 for braking and cha4 in 古刹. 太行 is hang2 as the mountains and
// xing2 in 不太行. 重读 is chong2 as retaking a course and zhong4 as stressing a word. 露头 is lou4
// except in 崭露头角 (lu4), and 好读书 is hao4 where 最好 does not come before it.
INSTANTIATE_TEST_SUITE_P(CarsClassesAndEssays, PolyphoneTest, testing::Values(
    Case{"车辆自动刹停了", "che1 liang4 zi4 dong4 sha1 ting2 le5"}, Case{"一脚就刹得住", "yi1 jiao3 jiu4 sha1 de5 zhu4"},
    Case{"古刹", "gu3 cha4"}, Case{"充电速度不太行", "chong1 dian4 su4 du4 bu4 tai4 xing2"},
    Case{"太行山", "tai4 hang2 shan1"}, Case{"考不过可以免费重读", "kao3 bu4 guo4 ke3 yi3 mian3 fei4 chong2 du2"},
    Case{"这个字要重读", "zhe4 ge4 zi4 yao4 zhong4 du2"}, Case{"教会孩子独立思考", "jiao1 hui4 hai2 zi5 du2 li4 si1 kao3"},
    Case{"教会学校", "jiao4 hui4 xue2 xiao4"}, Case{"老师押中考点", "lao3 shi1 ya1 zhong4 kao3 dian3"},
    Case{"把面团切成长条", "ba3 mian4 tuan2 qie1 cheng2 chang2 tiao2"}, Case{"孩子成长", "hai2 zi5 cheng2 zhang3"},
    Case{"颜色更深", "yan2 se4 geng4 shen1"}, Case{"更深人静", "geng1 shen1 ren2 jing4"},
    Case{"形散神不散", "xing2 san3 shen2 bu4 san3"}, Case{"这篇文章写得很散", "zhe4 pian1 wen2 zhang1 xie3 de5 hen3 san3"},
    Case{"把蛋液倒到模具里", "ba3 dan4 ye4 dao4 dao4 mu2 ju4 li3"}, Case{"他倒到床上就睡", "ta1 dao3 dao4 chuang2 shang4 jiu4 shui4"},
    Case{"干红葡萄酒", "gan1 hong2 pu2 tao2 jiu3"}, Case{"要做到露头就打", "yao4 zuo4 dao4 lou4 tou2 jiu4 da3"},
    Case{"在文坛崭露头角", "zai4 wen2 tan2 zhan3 lu4 tou2 jiao3"}, Case{"他从小好读书", "ta1 cong2 xiao3 hao4 du2 shu1"},
    Case{"要历史地看待", "yao4 li4 shi3 de5 kan4 dai4"}, Case{"不能一味地追求速度", "bu4 neng2 yi1 wei4 de5 zhui1 qiu2 su4 du4"},
    Case{"他深入地下", "ta1 shen1 ru4 di4 xia4"}, Case{"终于翻过太行了", "zhong1 yu2 fan1 guo4 tai4 hang2 le5"},
    Case{"更深露重", "geng1 shen1 lu4 zhong4"}, Case{"只能重读一两个词", "zhi3 neng2 zhong4 du2 yi1 liang3 ge4 ci2"},
    Case{"嫌疑人仍在羁押中", "xian2 yi2 ren2 reng2 zai4 ji1 ya1 zhong1"}, Case{"这病得住院", "zhe4 bing4 dei3 zhu4 yuan4"}, Case{"你最好读书去", "ni3 zui4 hao3 du2 shu1 qu4"}));

// Gear, games and gossip. Chess rows read 相 as xiang4 and 将 as jiang4, though 将军 stays jiang1. 一打
// is da3 as a blow and da2 as a dozen. Units differ too: "144Hz" expects he4 zi1, while the K of
// "4000K" and the A of "A调" leave no syllable.
INSTANTIATE_TEST_SUITE_P(GearGamesAndGossip, PolyphoneTest, testing::Values(
    Case{"衣服脏了", "yi1 fu2 zang1 le5"}, Case{"脏得不行", "zang1 de5 bu4 xing2"}, Case{"五脏六腑", "wu3 zang4 liu4 fu3"},
    Case{"这张照片过曝了", "zhe4 zhang1 zhao4 pian4 guo4 bao4 le5"}, Case{"碟刹比圈刹可靠", "die2 sha1 bi3 quan1 sha1 ke3 kao4"},
    Case{"超量程了", "chao1 liang4 cheng2 le5"}, Case{"客厅长6米", "ke4 ting1 chang2 liu4 mi3"},
    Case{"科长一名", "ke1 zhang3 yi1 ming2"}, Case{"家里我是老幺", "jia1 li3 wo3 shi4 lao3 yao1"},
    Case{"文成公主入藏", "wen2 cheng2 gong1 zhu3 ru4 zang4"}, Case{"敦煌藏经洞", "dun1 huang2 cang2 jing1 dong4"},
    Case{"她是家中长女", "ta1 shi4 jia1 zhong1 zhang3 nv3"}, Case{"他考了三次都考不中", "ta1 kao3 le5 san1 ci4 dou1 kao3 bu4 zhong4"},
    Case{"按数子法计算", "an4 shu3 zi3 fa3 ji4 suan4"}, Case{"绍兴古称会稽", "shao4 xing1 gu3 cheng1 kuai4 ji1"},
    Case{"网友曝出聊天记录", "wang3 you3 bao4 chu1 liao2 tian1 ji4 lu4"}, Case{"人生不能重来", "ren2 sheng1 bu4 neng2 chong2 lai2"},
    Case{"箱子太重来回搬很累", "xiang1 zi5 tai4 zhong4 lai2 hui2 ban1 hen3 lei4"},
    Case{"腰头有点勒", "yao1 tou2 you3 dian3 lei1"}, Case{"袜口不勒脚", "wa4 kou3 bu4 lei1 jiao3"}, Case{"勒索", "le4 suo3"},
    Case{"一边嗑瓜子一边看", "yi1 bian1 ke4 gua1 zi3 yi1 bian1 kan4"}, Case{"坐下来唠嗑", "zuo4 xia4 lai2 lao4 ke1"},
    Case{"她即将当妈妈了", "ta1 ji2 jiang1 dang1 ma1 ma5 le5"}, Case{"把他当朋友", "ba3 ta1 dang4 peng2 you3"},
    Case{"袖子要卷两道", "xiu4 zi5 yao4 juan3 liang3 dao4"}, Case{"裤腿卷一卷", "ku4 tui3 juan3 yi1 juan3"},
    Case{"买了一卷胶带", "mai3 le5 yi1 juan3 jiao1 dai4"}, Case{"全书共三卷", "quan2 shu1 gong4 san1 juan4"},
    Case{"第一卷", "di4 yi1 juan4"}, Case{"我们要长相守", "wo3 men5 yao4 chang2 xiang1 shou3"},
    Case{"他长相很好", "ta1 zhang3 xiang4 hen3 hao3"}, Case{"面料挺括", "mian4 liao4 ting3 gua1"},
    // 调 said alone is to adjust; to move people, fetch a file, or a key, it is diao4.
    Case{"先调曝光，再调光圈", "xian1 tiao2 bao4 guang1 zai4 tiao2 guang1 quan1"},
    Case{"白平衡不好调", "bai2 ping2 heng2 bu4 hao3 tiao2"}, Case{"板子调了三天", "ban3 zi5 tiao2 le5 san1 tian1"},
    Case{"调了三个人过来", "diao4 le5 san1 ge4 ren2 guo4 lai2"}, Case{"他被调走了", "ta1 bei4 diao4 zou3 le5"},
    Case{"调一下监控", "diao4 yi1 xia4 jian1 kong4"}, Case{"这首歌的调太高", "zhe4 shou3 ge1 de5 diao4 tai4 gao1"},
    Case{"他唱歌总是走调", "ta1 chang4 ge1 zong3 shi4 zou3 diao4"}, Case{"调吏部主事", "diao4 li4 bu4 zhu3 shi4"},
    Case{"同年调江苏省委任副书记", "tong2 nian2 diao4 jiang1 su1 sheng3 wei3 ren4 fu4 shu1 ji4"},
    Case{"年羹尧被调为杭州将军", "nian2 geng1 yao2 bei4 diao4 wei2 hang2 zhou1 jiang1 jun1"},
    Case{"领导就把我调了", "ling3 dao3 jiu4 ba3 wo3 diao4 le5"}, Case{"歌手临场降了调", "ge1 shou3 lin2 chang3 jiang4 le5 diao4"},
    Case{"这首歌用A调唱", "zhe4 shou3 ge1 yong4 diao4 chang4"}, Case{"色温调到4000K", "se4 wen1 tiao2 dao4 si4 qian1"},
    Case{"屏幕刷新率调到144Hz", "ping2 mu4 shua1 xin1 lv4 tiao2 dao4 yi1 bai3 si4 shi2 si4 he4 zi1"},
    Case{"一打五还活着", "yi1 da3 wu3 hai2 huo2 zhe5"}, Case{"买了一打鸡蛋", "mai3 le5 yi1 da2 ji1 dan4"},
    Case{"一发648元", "yi1 fa1 liu4 bai3 si4 shi2 ba1 yuan2"}, Case{"千钧一发", "qian1 jun1 yi1 fa4"},
    Case{"不然长不了肌肉", "bu4 ran2 zhang3 bu4 liao3 ji1 rou4"}, Case{"好景长不了", "hao3 jing3 chang2 bu4 liao3"},
    Case{"他被调到5G项目组", "ta1 bei4 diao4 dao4 wu3 xiang4 mu4 zu3"}, Case{"上调利率", "shang4 tiao2 li4 lv4"},
    Case{"我们去冈仁波齐转山", "wo3 men5 qu4 gang1 ren2 bo1 qi2 zhuan4 shan1"}, Case{"用APP调一下亮度", "yong4 tiao2 yi1 xia4 liang4 du4"},
    Case{"这个老师教得很好", "zhe4 ge4 lao3 shi1 jiao1 de5 hen3 hao3"}, Case{"腿酸得不行", "tui3 suan1 de5 bu4 xing2"},
    Case{"跑步时前脚掌着地", "pao3 bu4 shi2 qian2 jiao3 zhang3 zhao2 di4"}, Case{"他跟着地图走", "ta1 gen1 zhe5 di4 tu2 zou3"},
    Case{"这座庙里供着关公", "zhe4 zuo4 miao4 li3 gong4 zhe5 guan1 gong1"},
    Case{"红方相三进五", "hong2 fang1 xiang4 san1 jin4 wu3"}, Case{"黑将4平5", "hei1 jiang4 si4 ping2 wu3"},
    Case{"开局先飞相", "kai1 ju2 xian1 fei1 xiang4"}, Case{"将军", "jiang1 jun1"}, Case{"二五八做将", "er4 wu3 ba1 zuo4 jiang4"}, Case{"提供在线服务", "ti2 gong1 zai4 xian4 fu2 wu4"}));

// Notices, draws and banks; idioms and lessons; salons; school sums; standards, patents and
// live sport. Each rule's other sense stays beside it.
INSTANTIATE_TEST_SUITE_P(NoticesLessonsSumsAndPatents, PolyphoneTest, testing::Values(
    Case{"请业主将电动车停放到指定区域", "qing3 ye4 zhu3 jiang1 dian4 dong4 che1 ting2 fang4 dao4 zhi3 ding4 qu1 yu4"},
    Case{"球队主将受伤", "qiu2 dui4 zhu3 jiang4 shou4 shang1"},
    Case{"地址已更改为人民路", "di4 zhi3 yi3 geng1 gai3 wei2 ren2 min2 lu4"}, Case{"更改善了", "geng4 gai3 shan4 le5"},
    Case{"一等奖中出8注", "yi1 deng3 jiang3 zhong4 chu1 ba1 zhu4"}, Case{"终于在上周中了头奖", "zhong1 yu2 zai4 shang4 zhou1 zhong4 le5 tou2 jiang3"},
    Case{"在活动中了解到", "zai4 huo2 dong4 zhong1 liao3 jie3 dao4"}, Case{"两罚全中", "liang3 fa2 quan2 zhong4"},
    Case{"在比赛中得到奖金", "zai4 bi3 sai4 zhong1 de2 dao4 jiang3 jin1"}, Case{"评奖中出现问题", "ping2 jiang3 zhong1 chu1 xian4 wen4 ti2"},
    Case{"这是外来种", "zhe4 shi4 wai4 lai2 zhong3"}, Case{"这栋楼长100米", "zhe4 dong4 lou2 chang2 yi1 bai3 mi3"},
    Case{"一把将门推开", "yi1 ba3 jiang1 men2 tui1 kai1"}, Case{"考试得了第一名", "kao3 shi4 de2 le5 di4 yi1 ming2"},
    Case{"全中国人民", "quan2 zhong1 guo2 ren2 min2"}, Case{"请填写开户行", "qing3 tian2 xie3 kai1 hu4 hang2"},
    Case{"他行卡取现", "ta1 hang2 ka3 qu3 xian4"}, Case{"干垃圾", "gan1 la1 ji1"}, Case{"本楼楼长", "ben3 lou2 lou2 zhang3"},
    Case{"不载旅客", "bu4 zai4 lv3 ke4"}, Case{"孩子们兴高采烈地跑", "hai2 zi5 men5 xing4 gao1 cai3 lie4 de5 pao3"},
    Case{"喂马、劈柴", "wei4 ma3 pi1 chai2"}, Case{"吃一堑，长一智", "chi1 yi1 qian4 zhang3 yi1 zhi4"},
    Case{"安步当车", "an1 bu4 dang4 che1"}, Case{"舍近求远", "she3 jin4 qiu2 yuan3"}, Case{"记性差", "ji4 xing4 cha4"},
    Case{"头发长回来了", "tou2 fa4 zhang3 hui2 lai2 le5"}, Case{"好景长不了", "hao3 jing3 chang2 bu4 liao3"},
    Case{"长白头发", "zhang3 bai2 tou2 fa4"}, Case{"长白山", "chang2 bai2 shan1"}, Case{"睡个懒觉", "shui4 ge4 lan3 jiao4"},
    Case{"我觉少", "wo3 jiao4 shao3"}, Case{"她头上别了一个发夹", "ta1 tou2 shang4 bie2 le5 yi1 ge4 fa4 jia1"},
    Case{"金星与火星合相", "jin1 xing1 yu3 huo3 xing1 he2 xiang4"}, Case{"强迫症", "qiang3 po4 zheng4"},
    Case{"每隔5米种一棵", "mei3 ge2 wu3 mi3 zhong4 yi1 ke1"}, Case{"把树苗种完", "ba3 shu4 miao2 zhong4 wan2"},
    Case{"这种完全不同", "zhe4 zhong3 wan2 quan2 bu4 tong2"}, Case{"鸡有多少只", "ji1 you3 duo1 shao3 zhi1"},
    Case{"多少只能这样", "duo1 shao3 zhi3 neng2 zhe4 yang4"}, Case{"差倍问题", "cha1 bei4 wen4 ti2"},
    Case{"每月还多少元", "mei3 yue4 huan2 duo1 shao3 yuan2"}, Case{"杯中盛有盐水", "bei1 zhong1 cheng2 you3 yan2 shui3"},
    Case{"从里面量", "cong2 li3 mian4 liang2"}, Case{"分针转过90°", "fen1 zhen1 zhuan4 guo4 jiu3 shi2 du4"},
    Case{"至少得答对几道", "zhi4 shao3 dei3 da2 dui4 ji3 dao4"}, Case{"场均能得25分", "chang3 jun1 neng2 de2 er4 shi2 wu3 fen1"},
    Case{"一共应付多少元", "yi1 gong4 ying1 fu4 duo1 shao3 yuan2"}, Case{"他应付三场考试", "ta1 ying4 fu4 san1 chang3 kao3 shi4"},
    Case{"四舍五入", "si4 she3 wu3 ru4"}, Case{"削成圆锥", "xiao1 cheng2 yuan2 zhui1"},
    Case{"图1为本发明实施例提供的示意图", "tu2 yi1 wei2 ben3 fa1 ming2 shi2 shi1 li4 ti2 gong1 de5 shi4 yi4 tu2"},
    Case{"盖板可拆卸地连接于壳体", "gai4 ban3 ke3 chai1 xie4 de5 lian2 jie1 yu2 ke2 ti3"}, Case{"可用地块", "ke3 yong4 di4 kuai4"},
    Case{"应从同批产品中抽样", "ying1 cong2 tong2 pi1 chan3 pin3 zhong1 chou1 yang4"}, Case{"大肠菌群", "da4 chang2 jun1 qun2"},
    Case{"所述压板", "suo3 shu4 ya1 ban3"}, Case{"夹紧机构", "jia1 jin3 ji1 gou4"}, Case{"尺寸超差", "chi3 cun4 chao1 cha1"},
    Case{"分差缩小", "fen1 cha1 suo1 xiao3"}, Case{"平面磨削", "ping2 mian4 mo2 xiao1"}, Case{"直塞球", "zhi2 sai1 qiu2"},
    // 漂 floats, bleaches where hair or dye is near, and is pretty in 漂亮.
    Case{"船漂了很远", "chuan2 piao1 le5 hen3 yuan3"}, Case{"在水上漂着", "zai4 shui3 shang4 piao1 zhe5"},
    Case{"漂过的头发特别干", "piao3 guo4 de5 tou2 fa4 te4 bie2 gan1"}, Case{"漂完再染", "piao3 wan2 zai4 ran3"},
    Case{"她长得很漂亮", "ta1 zhang3 de5 hen3 piao4 liang4"}));

// Livestreams, ships, mines, the grid and farms; classical prose as school notes teach it.
INSTANTIATE_TEST_SUITE_P(StreamsShipsFarmsAndClassics, PolyphoneTest, testing::Values(
    Case{"拼团失败将自动退款", "pin1 tuan2 shi1 bai4 jiang1 zi4 dong4 tui4 kuan3"}, Case{"残兵败将", "can2 bing1 bai4 jiang4"},
    Case{"颜色更正一点", "yan2 se4 geng4 zheng4 yi1 dian3"}, Case{"更正这个错误", "geng1 zheng4 zhe4 ge4 cuo4 wu4"},
    Case{"均匀地铺满锅底", "jun1 yun2 de5 pu1 man3 guo1 di3"}, Case{"晚上打地铺", "wan3 shang4 da3 di4 pu4"},
    Case{"不准在坡上调头", "bu4 zhun3 zai4 po1 shang4 diao4 tou2"}, Case{"船长366米", "chuan2 chang2 san1 bai3 liu4 shi2 liu4 mi3"},
    Case{"船长在值班", "chuan2 zhang3 zai4 zhi2 ban1"}, Case{"保修期为12个月", "bao3 xiu1 qi1 wei2 shi2 er4 ge4 yue4"},
    Case{"可以倒着放", "ke3 yi3 dao4 zhe5 fang4"}, Case{"树倒着", "shu4 dao3 zhe5"}, Case{"把锅晃一晃", "ba3 guo1 huang4 yi1 huang4"},
    Case{"能塞一件毛衣", "neng2 sai1 yi1 jian4 mao2 yi1"}, Case{"把牛系在树上", "ba3 niu2 ji4 zai4 shu4 shang4"},
    Case{"吃什么都吐", "chi1 shen2 me5 dou1 tu4"}, Case{"A相电压偏低", "xiang4 dian4 ya1 pian1 di1"},
    Case{"发生单相接地故障", "fa1 sheng1 dan1 xiang4 jie1 di4 gu4 zhang4"}, Case{"单相思", "dan1 xiang1 si1"},
    Case{"两相情愿", "liang3 xiang1 qing2 yuan4"}, Case{"再调200单过来", "zai4 diao4 er4 bai3 dan1 guo4 lai2"},
    Case{"有3档调温", "you3 san1 dang4 tiao2 wen1"}, Case{"人太多，得排队", "ren2 tai4 duo1 dei3 pai2 dui4"},
    Case{"牛圈要铺干土", "niu2 juan4 yao4 pu1 gan1 tu3"}, Case{"仔猪断奶", "zi3 zhu1 duan4 nai3"}, Case{"发现猪只咳嗽", "fa1 xian4 zhu1 zhi1 ke2 sou4"},
    Case{"稻渔综合种养", "dao4 yu2 zong1 he2 zhong4 yang3"}, Case{"巷道掘进", "hang4 dao4 jue2 jin4"}, Case{"钻井深度", "zuan1 jing3 shen1 du4"},
    Case{"压载水", "ya1 zai4 shui3"}, Case{"干散货", "gan1 san3 huo4"}, Case{"在3天内还箱", "zai4 san1 tian1 nei4 huan2 xiang1"},
    Case{"这款唇釉不拔干", "zhe4 kuan3 chun2 you4 bu4 ba2 gan1"}, Case{"他磨磨蹭蹭的", "ta1 mo2 mo2 ceng4 ceng4 de5"},
    Case{"嗟夫", "jie1 fu2"}, Case{"舍生取义", "she3 sheng1 qu3 yi4"}, Case{"不足为外人道也", "bu4 zu2 wei4 wai4 ren2 dao4 ye3"},
    Case{"故天将降大任于是人也", "gu4 tian1 jiang1 jiang4 da4 ren4 yu2 shi4 ren2 ye3"}, Case{"不亦说乎", "bu4 yi4 yue4 hu1"},
    Case{"吾日三省吾身", "wu2 ri4 san1 xing3 wu2 shen1"}, Case{"《五柳先生传》", "wu3 liu3 xian1 sheng1 zhuan4"},
    Case{"她把饭盛好", "ta1 ba3 fan4 cheng2 hao3"}, Case{"商品颜色更正", "shang1 pin3 yan2 se4 geng1 zheng4"},
    Case{"油价上调头一回", "you2 jia4 shang4 tiao2 tou2 yi1 hui2"}, Case{"船长40岁", "chuan2 zhang3 si4 shi2 sui4"},
    Case{"他吃葡萄连皮都吐", "ta1 chi1 pu2 tao2 lian2 pi2 dou1 tu3"}, Case{"小A相中了", "xiao3 xiang1 zhong4 le5"},
    Case{"B相和C相正常", "xiang4 he2 xiang4 zheng4 chang2"}, Case{"这窝小猪只剩三头了", "zhe4 wo1 xiao3 zhu1 zhi3 sheng4 san1 tou2 le5"},
    Case{"他调了三个台", "ta1 tiao2 le5 san1 ge4 tai2"},
    // Beijing speech in stories; school notices.
    Case{"好好儿学", "hao3 hao1 r5 xue2"}, Case{"快来人哪", "kuai4 lai2 ren2 na5"}, Case{"你去哪", "ni3 qu4 na3"},
    Case{"闷在屋里", "men1 zai4 wu1 li3"}, Case{"奔四十的人了", "ben4 si4 shi2 de5 ren2 le5"}, Case{"数了又数", "shu3 le5 you4 shu3"},
    Case{"带件薄外套", "dai4 jian4 bao2 wai4 tao4"}, Case{"勤奋好学", "qin2 fen4 hao4 xue2"},
    Case{"这门课很好学", "zhe4 men2 ke4 hen3 hao3 xue2"}, Case{"在家教孩子", "zai4 jia1 jiao1 hai2 zi5"},
    Case{"请家教", "qing3 jia1 jiao4"}, Case{"我们一起和面", "wo3 men5 yi1 qi3 huo2 mian4"},
    // Laboratories.
    Case{"合并有机相", "he2 bing4 you3 ji1 xiang4"}, Case{"减压浓缩得粗品", "jian3 ya1 nong2 suo1 de2 cu1 pin3"},
    Case{"过滤得很干净", "guo4 lv4 de5 hen3 gan1 jing4"}, Case{"用PBS重悬细胞", "yong4 chong2 xuan2 xi4 bao1"},
    Case{"种于96孔板", "zhong4 yu2 jiu3 shi2 liu4 kong3 ban3"}, Case{"大肠杆菌", "da4 chang2 gan3 jun1"},
    Case{"结扎血管", "jie2 za1 xue4 guan3"}, Case{"用橡胶塞塞紧瓶口", "yong4 xiang4 jiao1 sai1 sai1 jin3 ping2 kou3"},
    Case{"水相用乙酸乙酯萃取", "shui3 xiang4 yong4 yi3 suan1 yi3 zhi3 cui4 qu3"}, Case{"萍水相逢", "ping2 shui3 xiang1 feng2"},
    Case{"意气相投", "yi4 qi4 xiang1 tou2"}, Case{"点校本", "dian3 jiao4 ben3"}, Case{"碰倒平板电脑", "peng4 dao3 ping2 ban3 dian4 nao3"},
    Case{"浓缩得差不多了", "nong2 suo1 de5 cha4 bu5 duo1 le5"}, Case{"提拔干部", "ti2 ba2 gan4 bu4"},
    // Games, nursery rhymes and picture books.
    Case{"吓得出了一身冷汗", "xia4 de5 chu1 le5 yi1 shen1 leng3 han4"}, Case{"他得出了结论", "ta1 de2 chu1 le5 jie2 lun4"},
    Case{"大招没中", "da4 zhao1 mei2 zhong4"}, Case{"他做了解说", "ta1 zuo4 le5 jie3 shuo1"}, Case{"园长妈妈", "yuan2 zhang3 ma1 ma5"},
    Case{"边唱边数鸭子", "bian1 chang4 bian1 shu3 ya1 zi5"}, Case{"跟我一起数", "gen1 wo3 yi1 qi3 shu3"}, Case{"这个数", "zhe4 ge4 shu4"},
    Case{"雨哗哗地下着", "yu3 hua1 hua1 de5 xia4 zhe5"}, Case{"地下室", "di4 xia4 shi4"}, Case{"三三得九", "san1 san1 de2 jiu3"},
    Case{"一只只小鸭子", "yi1 zhi1 zhi1 xiao3 ya1 zi5"}, Case{"大门冲南", "da4 men2 chong4 nan2"}, Case{"找呀找", "zhao3 ya5 zhao3"},
    Case{"呀，下雪了", "ya1 xia4 xue3 le5"}, Case{"门呀的一声开了", "men2 ya1 de5 yi1 sheng1 kai1 le5"},
    Case{"以气相为流动相", "yi3 qi4 xiang4 wei2 liu2 dong4 xiang4"}, Case{"反应结束后，水相呈弱碱性", "fan3 ying4 jie2 shu4 hou4 shui3 xiang4 cheng2 ruo4 jian3 xing4"},
    Case{"山水相连", "shan1 shui3 xiang1 lian2"}, Case{"把油和水相混合", "ba3 you2 he2 shui3 xiang1 hun4 he2"},
    Case{"明明地下一层就有停车场", "ming2 ming2 di4 xia4 yi1 ceng2 jiu4 you3 ting2 che1 chang3"},
    // English lessons and their answer keys.
    Case{"第一空填什么", "di4 yi1 kong4 tian2 shen2 me5"}, Case{"天空很蓝", "tian1 kong1 hen3 lan2"},
    Case{"那个空瓶子别扔", "na4 ge4 kong1 ping2 zi5 bie2 reng1"}, Case{"每个空两分", "mei3 ge4 kong4 liang3 fen1"},
    Case{"作文词数不少于80", "zuo4 wen2 ci2 shu4 bu4 shao3 yu2 ba1 shi2"}, Case{"全靠蒙", "quan2 kao4 meng1"},
    Case{"内蒙古", "nei4 meng3 gu3"},
    // Fans, charts and stages.
    Case{"获得金曲奖", "huo4 de2 jin1 qu3 jiang3"}, Case{"离第一只差200票", "li2 di4 yi1 zhi3 cha4 liang3 bai3 piao4"},
    Case{"这只差不多", "zhe4 zhi1 cha4 bu5 duo1"}, Case{"摘得桂冠", "zhai1 de2 gui4 guan1"}, Case{"梳个背头", "shu1 ge4 bei1 tou2"},
    Case{"第一只差点掉进水里", "di4 yi1 zhi1 cha4 dian3 diao4 jin4 shui3 li3"}, Case{"葡萄摘得很快", "pu2 tao2 zhai1 de5 hen3 kuai4"},
    Case{"别划走", "bie2 hua2 zou3"}, Case{"往上划", "wang3 shang4 hua2"}, Case{"你可得小心点儿", "ni3 ke3 dei3 xiao3 xin1 dian3 r5"},
    Case{"玩儿得正高兴", "wan2 r5 de5 zheng4 gao1 xing4"}, Case{"这事儿得抓紧办", "zhe4 shi4 r5 dei3 zhua1 jin3 ban4"},
    Case{"这首主打曲的曲风偏复古", "zhe4 shou3 zhu3 da3 qu3 de5 qu3 feng1 pian1 fu4 gu3"}, Case{"京藏高速", "jing1 zang4 gao1 su4"}, Case{"两茶匙盐", "liang3 cha2 chi2 yan2"},
    Case{"球队主将从现在起缺席", "qiu2 dui4 zhu3 jiang4 cong2 xian4 zai4 qi3 que1 xi2"}, Case{"主打曲面屏设计", "zhu3 da3 qu1 mian4 ping2 she4 ji4"}));

// Machine shops, speeches and letters, opera, museums, gazetteers, screens and campuses; beside
// each, the other sense the rule keeps.
INSTANTIATE_TEST_SUITE_P(ShopsSpeechesStagesAndCampuses, PolyphoneTest, testing::Values(
    Case{"采用顺铣", "cai3 yong4 shun4 xi3"}, Case{"铣刀单价", "xi3 dao1 dan1 jia4"}, Case{"萧铣自称梁公", "xiao1 xian3 zi4 cheng1 liang2 gong1"},
    Case{"专用夹具", "zhuan1 yong4 jia1 ju4"}, Case{"调质处理", "tiao2 zhi4 chu3 li3"}, Case{"车削不锈钢", "che1 xiao1 bu4 xiu4 gang1"},
    Case{"主要原因为刀具磨损", "zhu3 yao4 yuan2 yin1 wei2 dao1 ju4 mo2 sun3"},
    Case{"我们依依不舍地告别", "wo3 men5 yi1 yi1 bu4 she3 de5 gao4 bie2"}, Case{"同舍生皆被绮绣", "tong2 she4 sheng1 jie1 bei4 qi3 xiu4"},
    Case{"住在学生宿舍", "zhu4 zai4 xue2 sheng1 su4 she4"},
    Case{"换我背他", "huan4 wo3 bei1 ta1"}, Case{"背他写的那首诗", "bei4 ta1 xie3 de5 na4 shou3 shi1"},
    Case{"请拨打零五七一八八八八六六六六转二", "qing3 bo1 da3 ling2 wu3 qi1 yi1 ba1 ba1 ba1 ba1 liu4 liu4 liu4 liu4 zhuan3 er4"},
    Case{"每分钟三千转", "mei3 fen1 zhong1 san1 qian1 zhuan4"},
    Case{"政府为国家重点保护动物建立保护区", "zheng4 fu3 wei4 guo2 jia1 zhong4 dian3 bao3 hu4 dong4 wu4 jian4 li4 bao3 hu4 qu1"},
    Case{"他找原因为自己辩解", "ta1 zhao3 yuan2 yin1 wei4 zi4 ji3 bian4 jie3"}, Case{"机床的大轴", "ji1 chuang2 de5 da4 zhou2"},
    Case{"生于北京长于上海", "sheng1 yu2 bei3 jing1 zhang3 yu2 shang4 hai3"}, Case{"裙子能长一点吗", "qun2 zi5 neng2 chang2 yi1 dian3 ma5"}, Case{"爸爸背孩子上楼", "ba4 ba5 bei1 hai2 zi5 shang4 lou2"},
    Case{"把课文背下来", "ba3 ke4 wen2 bei4 xia4 lai2"}, Case{"我背他的诗", "wo3 bei4 ta1 de5 shi1"},
    Case{"生在红旗下，长在春风里", "sheng1 zai4 hong2 qi2 xia4 zhang3 zai4 chun1 feng1 li3"}, Case{"他长于书法", "ta1 chang2 yu2 shu1 fa3"},
    Case{"钟乳石每长1厘米", "zhong1 ru3 shi2 mei3 zhang3 yi1 li2 mi3"}, Case{"墓室长约3米", "mu4 shi4 chang2 yue1 san1 mi3"},
    Case{"信写得有点长了", "xin4 xie3 de5 you3 dian3 chang2 le5"}, Case{"头发长了", "tou2 fa4 zhang3 le5"},
    Case{"地就包给别人种吧", "di4 jiu4 bao1 gei3 bie2 ren2 zhong4 ba5"}, Case{"就这种吧", "jiu4 zhe4 zhong3 ba5"},
    Case{"别再干重活了", "bie2 zai4 gan4 zhong4 huo2 le5"}, Case{"被校长抓了个正着", "bei4 xiao4 zhang3 zhua1 le5 ge4 zheng4 zhao2"},
    Case{"一五一十地告诉我", "yi1 wu3 yi1 shi2 de5 gao4 su4 wo3"}, Case{"一针一线地缝好了", "yi1 zhen1 yi1 xian4 de5 feng2 hao3 le5"},
    Case{"墙上的地缝", "qiang2 shang4 de5 di4 feng4"}, Case{"财主眼红得不得了", "cai2 zhu3 yan3 hong2 de5 bu4 de2 liao3"},
    Case{"该种为我国特有种", "gai1 zhong3 wei2 wo3 guo2 te4 you3 zhong3"}, Case{"为我国培养人才", "wei4 wo3 guo2 pei2 yang3 ren2 cai2"},
    Case{"也改名为将军村", "ye3 gai3 ming2 wei2 jiang1 jun1 cun1"},
    Case{"这个铜壶是盛酒用的", "zhe4 ge4 tong2 hu2 shi4 cheng2 jiu3 yong4 de5"}, Case{"可以盛三两米饭", "ke3 yi3 cheng2 san1 liang3 mi3 fan4"},
    Case{"进入盛水期", "jin4 ru4 sheng4 shui3 qi1"}, Case{"净角俗称花脸", "jing4 jue2 su2 cheng1 hua1 lian3"},
    Case{"村东头的磨坊", "cun1 dong1 tou2 de5 mo4 fang2"}, Case{"大轴是最后一出戏", "da4 zhou4 shi4 zui4 hou4 yi1 chu1 xi4"},
    Case{"釉色发色浓艳", "you4 se4 fa1 se4 nong2 yan4"}, Case{"她的发色很好看", "ta1 de5 fa4 se4 hen3 hao3 kan4"},
    Case{"他在山洞里住了三宿", "ta1 zai4 shan1 dong4 li3 zhu4 le5 san1 xiu3"}, Case{"二十八宿", "er4 shi2 ba1 xiu4"},
    Case{"河堤多处决口", "he2 di1 duo1 chu4 jue2 kou3"}, Case{"中文信息处理", "zhong1 wen2 xin4 xi1 chu3 li3"},
    Case{"叶片着生于茎的顶端", "ye4 pian4 zhuo2 sheng1 yu2 jing1 de5 ding3 duan1"}, Case{"玉米和大豆间作", "yu4 mi3 he2 da4 dou4 jian4 zuo4"},
    Case{"把东西藏好", "ba3 dong1 xi1 cang2 hao3"}, Case{"西藏自治区", "xi1 zang4 zi4 zhi4 qu1"},
    Case{"论文降重", "lun4 wen2 jiang4 chong2"}, Case{"被抽中的同学", "bei4 chou1 zhong4 de5 tong2 xue2"},
    Case{"剧组长达半年的拍摄", "ju4 zu3 chang2 da2 ban4 nian2 de5 pai1 she4"}, Case{"团长达成协议", "tuan2 zhang3 da2 cheng2 xie2 yi4"},
    // Car owners, forums and serials, children's lessons.
    Case{"百分之八十只需十八分钟", "bai3 fen1 zhi1 ba1 shi2 zhi3 xu1 shi2 ba1 fen1 zhong1"}, Case{"三只需要喂", "san1 zhi1 xu1 yao4 wei4"},
    Case{"方向盘一打", "fang1 xiang4 pan2 yi1 da3"}, Case{"一打鸡蛋", "yi1 da2 ji1 dan4"}, Case{"我顺手买了一打", "wo3 shun4 shou3 mai3 le5 yi1 da2"},
    Case{"这五只需分开", "zhe4 wu3 zhi1 xu1 fen1 kai1"}, Case{"具有多重含义", "ju4 you3 duo1 chong2 han2 yi4"},
    Case{"一年能长五公分", "yi1 nian2 neng2 zhang3 wu3 gong1 fen1"}, Case{"我表妹调了岗", "wo3 biao3 mei4 diao4 le5 gang3"},
    Case{"这周更冷", "zhe4 zhou1 geng4 leng3"}, Case{"追更多的梦想", "zhui1 geng4 duo1 de5 meng4 xiang3"}, Case{"这款C卷刘海", "zhe4 kuan3 juan3 liu2 hai3"},
    Case{"一拧就着", "yi1 ning3 jiu4 zhao2"}, Case{"里程表被调过", "li3 cheng2 biao3 bei4 tiao2 guo4"},
    Case{"他被调过来", "ta1 bei4 diao4 guo4 lai2"}, Case{"嗖地一下", "sou1 de5 yi1 xia4"},
    Case{"作者还没更", "zuo4 zhe3 hai2 mei2 geng1"}, Case{"三更半夜", "san1 geng1 ban4 ye4"}, Case{"躺着也中枪", "tang3 zhe5 ye3 zhong4 qiang1"},
    Case{"有多重", "you3 duo1 zhong4"}, Case{"多重身份", "duo1 chong2 shen1 fen4"},
    Case{"把鱼种在院子里", "ba3 yu2 zhong4 zai4 yuan4 zi5 li3"}, Case{"选好树种", "xuan3 hao3 shu4 zhong3"},
    Case{"教弟弟写字", "jiao1 di4 di5 xie3 zi4"}, Case{"每空2分", "mei3 kong4 liang3 fen1"}, Case{"长呀长", "zhang3 ya5 zhang3"},
    Case{"A卷", "juan4"}, Case{"中国少年先锋队", "zhong1 guo2 shao4 nian2 xian1 feng1 dui4"},
    // Menus, lawyers' answers, clinics.
    Case{"干锅花菜", "gan1 guo1 hua1 cai4"}, Case{"曲奇饼干", "qu1 qi2 bing3 gan1"}, Case{"一整只烤鸭", "yi1 zheng3 zhi1 kao3 ya1"},
    Case{"鱼丸很Q弹", "yu2 wan2 hen3 tan2"}, Case{"先调一碗酱汁", "xian1 tiao2 yi1 wan3 jiang4 zhi1"},
    Case{"烙得两面焦黄", "lao4 de5 liang3 mian4 jiao1 huang2"}, Case{"已经传了三代", "yi3 jing1 chuan2 le5 san1 dai4"},
    Case{"不见经传", "bu4 jian4 jing1 zhuan4"}, Case{"借钱不还怎么办", "jie4 qian2 bu4 huan2 zen3 me5 ban4"},
    Case{"到底还不还", "dao4 di3 huan2 bu4 huan2"}, Case{"还不如", "hai2 bu4 ru2"}, Case{"你可以多分", "ni3 ke3 yi3 duo1 fen1"},
    Case{"给小三转了五万", "gei3 xiao3 san1 zhuan3 le5 wu3 wan4"}, Case{"私了还是走保险", "si1 liao3 hai2 shi4 zou3 bao3 xian3"},
    Case{"苔薄白，脉细数", "tai1 bo2 bai2 mai4 xi4 shuo4"}, Case{"月经不调", "yue4 jing1 bu4 tiao2"},
    Case{"订单满30只需再付1元", "ding4 dan1 man3 san1 shi2 zhi3 xu1 zai4 fu4 yi1 yuan2"}, Case{"每只需缴纳", "mei3 zhi1 xu1 jiao3 na4"},
    Case{"麻将一打就是一整天", "ma2 jiang4 yi1 da3 jiu4 shi4 yi1 zheng3 tian1"}, Case{"白昼可长二十多个小时", "bai2 zhou4 ke3 chang2 er4 shi2 duo1 ge4 xiao3 shi2"},
    Case{"从仓库调一箱橙汁过来", "cong2 cang1 ku4 diao4 yi1 xiang1 cheng2 zhi1 guo4 lai2"}, Case{"你为什么还不还书", "ni3 wei4 shen2 me5 hai2 bu4 huan2 shu1"},
    Case{"现在还吗", "xian4 zai4 hai2 ma5"}, Case{"坚持日更", "jian1 chi2 ri4 geng1"}, Case{"把豆腐泡在淡盐水里", "ba3 dou4 fu3 pao4 zai4 dan4 yan2 shui3 li3"},
    Case{"还清醒吗", "hai2 qing1 xing3 ma5"}, Case{"转了好几圈", "zhuan4 le5 hao3 ji3 quan1"}, Case{"孩子卡了鱼刺", "hai2 zi5 qia3 le5 yu2 ci4"},
    Case{"一首钢琴曲", "yi1 shou3 gang1 qin2 qu3"},
    // News and people talking.
    Case{"对王某处以行政拘留", "dui4 wang2 mou3 chu3 yi3 xing2 zheng4 ju1 liu2"}, Case{"船上载着货物", "chuan2 shang4 zai4 zhe5 huo4 wu4"},
    Case{"任命张三为国家发展和改革委员会主任", "ren4 ming4 zhang1 san1 wei2 guo2 jia1 fa1 zhan3 he2 gai3 ge2 wei3 yuan2 hui4 zhu3 ren4"},
    Case{"骗得钱财", "pian4 de2 qian2 cai2"}, Case{"嗯，好的", "ng4 hao3 de5"}, Case{"哦，我明白了", "o4 wo3 ming2 bai2 le5"},
    Case{"知道啦知道啦", "zhi1 dao4 la5 zhi1 dao4 la5"}, Case{"啦啦队", "la1 la1 dui4"}, Case{"哆啦美", "duo1 la1 mei3"}, Case{"啦啦啦", "la1 la1 la1"}, Case{"都长这么高了", "dou1 zhang3 zhe4 me5 gao1 le5"},
    Case{"修个手机得多少钱", "xiu1 ge4 shou3 ji1 dei3 duo1 shao3 qian2"}, Case{"待半个多月", "dai1 ban4 ge4 duo1 yue4"},
    Case{"一发工资就花光", "yi1 fa1 gong1 zi1 jiu4 hua1 guang1"}, Case{"千钧一发", "qian1 jun1 yi1 fa4"},
    Case{"这件事待三天后再说吧", "zhe4 jian4 shi4 dai4 san1 tian1 hou4 zai4 shuo1 ba5"},
    Case{"她在老家待三天后离开了", "ta1 zai4 lao3 jia1 dai1 san1 tian1 hou4 li2 kai1 le5"}, Case{"把大家骗得团团转", "ba3 da4 jia1 pian4 de5 tuan2 tuan2 zhuan4"},
    Case{"腰背双肩酸痛", "yao1 bei4 shuang1 jian1 suan1 tong4"},
    Case{"今年改种大豆", "jin1 nian2 gai3 zhong4 da4 dou4"}, Case{"这种满足感", "zhe4 zhong3 man3 zu2 gan3"},
    Case{"眼泪止不住地流", "yan3 lei4 zhi3 bu4 zhu4 de5 liu2"}, Case{"背双肩包", "bei1 shuang1 jian1 bao1"},
    // Homes and their repairs.
    Case{"用干布擦", "yong4 gan1 bu4 ca1"}, Case{"晒得不够干", "shai4 de5 bu4 gou4 gan1"}, Case{"免费上门量房", "mian3 fei4 shang4 men2 liang2 fang2"},
    Case{"先和水泥", "xian1 huo2 shui3 ni2"}, Case{"水泥和砂浆", "shui3 ni2 he2 sha1 jiang1"}, Case{"碰折了", "peng4 she2 le5"},
    Case{"折了一只纸鹤", "zhe2 le5 yi1 zhi1 zhi3 he4"}, Case{"磕着碰着", "ke1 zhao2 peng4 zhao2"},
    Case{"书页被压折了", "shu1 ye4 bei4 ya1 zhe2 le5"}, Case{"要和水泥厂签合同", "yao4 he2 shui3 ni2 chang3 qian1 he2 tong2"},
    Case{"这么多活儿，够干的了", "zhe4 me5 duo1 huo2 r5 gou4 gan4 de5 le5"}, Case{"摸着西装", "mo1 zhe5 xi1 zhuang1"},
    Case{"你到底还不还钱", "ni3 dao4 di3 huan2 bu4 huan2 qian2"}, Case{"鸡蛋一打就是十二个", "ji1 dan4 yi1 da2 jiu4 shi4 shi2 er4 ge4"},
    // Offices and travels.
    Case{"请着正装", "qing3 zhuo2 zheng4 zhuang1"}, Case{"带薪假", "dai4 xin1 jia4"}, Case{"入职前要背调", "ru4 zhi2 qian2 yao4 bei4 diao4"},
    Case{"正月初三", "zheng1 yue4 chu1 san1"}, Case{"夕发朝至", "xi1 fa1 zhao1 zhi4"}, Case{"房间里的迷你吧", "fang2 jian1 li3 de5 mi2 ni3 ba1"}, Case{"片尾曲", "pian4 wei3 qu3"}, Case{"道路弯曲", "dao4 lu4 wan1 qu1"},
    Case{"一人分饰两角", "yi1 ren2 fen1 shi4 liang3 jue2"}, Case{"《还珠格格》", "huan2 zhu1 ge2 ge2"}));

// 儿 rolls the syllable before it (r5) as a suffix; a child or a son, a name and a foreign name
// keep it (er2).
INSTANTIATE_TEST_SUITE_P(Erhua, PolyphoneTest, testing::Values(
    Case{"我昨儿个去了", "wo3 zuo2 r5 ge4 qu4 le5"}, Case{"花儿", "hua1 r5"}, Case{"说段儿相声", "shuo1 duan4 r5 xiang4 sheng1"},
    Case{"蒸羊羔儿", "zheng1 yang2 gao1 r5"}, Case{"女儿", "nv3 er2"}, Case{"婴儿", "ying1 er2"}, Case{"幸运儿", "xing4 yun4 er2"},
    Case{"托儿所", "tuo1 er2 suo3"}, Case{"他有一儿一女", "ta1 you3 yi1 er2 yi1 nv3"}, Case{"上官婉儿", "shang4 guan1 wan3 er2"},
    Case{"帖木儿帝国", "tie1 mu4 er2 di4 guo2"}, Case{"小儿科", "xiao3 er2 ke1"}, Case{"低体重儿", "di1 ti3 zhong4 er2"},
    Case{"膝下无儿", "xi1 xia4 wu2 er2"}, Case{"鹿儿岛", "lu4 er2 dao3"}, Case{"婉儿和蓉儿", "wan3 er2 he2 rong2 er2"}));

// 了 as the potential complement "can" (liao3) after 得 or 不 where it ends the phrase, and in
// 了得; the aspect particle le5 everywhere else.
INSTANTIATE_TEST_SUITE_P(PotentialComplement, PolyphoneTest, testing::Values(
    Case{"你走得了吗", "ni3 zou3 de5 liao3 ma5"}, Case{"病好得了吗", "bing4 hao3 de5 liao3 ma5"},
    Case{"我受得了", "wo3 shou4 de5 liao3"}, Case{"这事你做得了吗", "zhe4 shi4 ni3 zuo4 de5 liao3 ma5"},
    Case{"我吃得了三碗饭", "wo3 chi1 de5 liao3 san1 wan3 fan4"}, Case{"你去不了吧", "ni3 qu4 bu4 liao3 ba5"},
    Case{"功夫真了得", "gong1 fu1 zhen1 liao3 de5"}, Case{"他得了感冒", "ta1 de2 le5 gan3 mao4"},
    Case{"我记得了", "wo3 ji4 de5 le5"}, Case{"病好了", "bing4 hao3 le5"}));

// Particles, suffixes and doubled kin terms take tone 5: 们, 子, 了, 妈妈 and 哥哥. 哪儿 and 一点儿 roll 儿 as
// r5. 子 is not neutral in every word, though: 儿子 keeps er2 for 儿 and 分子 keeps zi3.
INSTANTIATE_TEST_SUITE_P(NeutralTones, PolyphoneTest, testing::Values(
    Case{"我们", "wo3 men5"}, Case{"桌子", "zhuo1 zi5"}, Case{"妈妈", "ma1 ma5"},
    Case{"哥哥", "ge1 ge5"}, Case{"奶奶", "nai3 nai5"}, Case{"吃了", "chi1 le5"},
    Case{"哪儿", "na3 r5"}, Case{"一会儿", "yi1 hui4 r5"}, Case{"儿子", "er2 zi5"}, Case{"一点儿", "yi1 dian3 r5"},
    Case{"分子", "fen1 zi3"}));

// A neutral tone outside the particles and suffixes is read in full: the table's full form of
// the word, or the tone of the character it repeats, not the character's usual reading.
INSTANTIATE_TEST_SUITE_P(NeutralInFull, PolyphoneTest, testing::Values(
    Case{"部分", "bu4 fen4"}, Case{"胡同", "hu2 tong4"}, Case{"嚷嚷", "rang1 rang1"},
    Case{"结结巴巴", "jie1 jie1 ba1 ba1"}, Case{"看看", "kan4 kan4"}, Case{"时候", "shi2 hou4"}));

// Traditional characters read as their simplified forms; the text keeps what was written.
INSTANTIATE_TEST_SUITE_P(Traditional, PolyphoneTest, testing::Values(
    Case{"銀行", "yin2 hang2"}, Case{"長大", "zhang3 da4"}, Case{"音樂", "yin1 yue4"},
    Case{"他們", "ta1 men5"}, Case{"為什麼", "wei4 shen2 me5"}, Case{"重新開始", "chong2 xin1 kai1 shi3"}));

// Words the reading table writes with a character that is the simplified form of one sense only
// (乾 qian2, 徵 zheng1, 復 fu4 as in 復辟): the other senses read as their own simplified form.
INSTANTIATE_TEST_SUITE_P(OneOfTwoTraditionalForms, PolyphoneTest, testing::Values(
    Case{"饼干", "bing3 gan1"}, Case{"晒干", "shai4 gan1"}, Case{"干杯", "gan1 bei1"},
    Case{"干脆", "gan1 cui4"}, Case{"口干咽燥", "kou3 gan1 yan1 zao4"}, Case{"干部", "gan4 bu4"},
    Case{"桑乾河", "sang1 gan1 he2"}, Case{"乾隆", "qian2 long2"},
    Case{"征得同意", "zheng1 de2 tong2 yi4"}, Case{"应征", "ying4 zheng1"}, Case{"复辟", "fu4 bi4"}));

// The same Case rows as PolyphoneTest, but checked against the readings after sandhi.
class SandhiTest : public testing::TestWithParam<Case> {};

// One body for every row of each SandhiTest instantiation.
TEST_P(SandhiTest, SpokenReadings) {
  // Passing true selects the spoken field. In these rows the expected strings change only 一 and 不
  // away from their dictionary tones. A sandhi that altered any other syllable would break a row;
  // third tones, for instance, stay as they are, as DictionaryReadingsStayBeforeSandhi checks.
  EXPECT_EQ(Syllables(GetParam().text, true), GetParam().expected) << GetParam().text;
}

// Read from the rows: 一 becomes yi2 before a fourth tone (一个, 一样) and yi4 before the other tones
// (一起, 一天, 一年, 一百). It becomes yi5 between a doubled verb (看一看), and keeps yi1 alone, at the end
// of a word or as an ordinal (一, 第一, 统一, 十一, 一月). 不 becomes bu2 only before a fourth tone (不对,
// 不是). 看不见 keeps the dictionary's bu5.
INSTANTIATE_TEST_SUITE_P(YiAndBu, SandhiTest, testing::Values(
    Case{"一个", "yi2 ge4"}, Case{"一起", "yi4 qi3"}, Case{"一样", "yi2 yang4"},
    Case{"一天", "yi4 tian1"}, Case{"一年", "yi4 nian2"}, Case{"看一看", "kan4 yi5 kan4"},
    Case{"第一", "di4 yi1"}, Case{"统一", "tong3 yi1"}, Case{"十一", "shi2 yi1"},
    Case{"一月", "yi1 yue4"}, Case{"1984年", "yi1 jiu3 ba1 si4 nian2"}, Case{"一百", "yi4 bai3"},
    Case{"一", "yi1"}, Case{"不对", "bu2 dui4"}, Case{"不是", "bu2 shi4"}, Case{"不好", "bu4 hao3"},
    Case{"不来", "bu4 lai2"}, Case{"看不见", "kan4 bu5 jian4"}, Case{"一会儿", "yi2 hui4 r5"},
    Case{"一步一步走", "yi2 bu4 yi2 bu4 zou3"}, Case{"一点一滴", "yi4 dian3 yi4 di1"},
    // 度一度 is "once" where the first 度 ends a word (温度一度超过), not a doubled verb.
    Case{"温度一度超过", "wen1 du4 yi2 du4 chao1 guo4"}, Case{"试一试", "shi4 yi5 shi4"},
    Case{"我们来看一看", "wo3 men5 lai2 kan4 yi5 kan4"}, Case{"看了一看", "kan4 le5 yi5 kan4"},
    Case{"比一比", "bi3 yi5 bi3"},
    // A size up or down (大一号) against a building's number.
    Case{"要买大一号的", "yao4 mai3 da4 yi2 hao4 de5"}, Case{"北大一号楼", "bei3 da4 yi1 hao4 lou2"},
    Case{"一号难求", "yi2 hao4 nan2 qiu2"},
    // A clock time, then a word in 一 (三点一刻 keeps the quarter's sandhi too).
    Case{"凌晨1点一定要睡", "ling2 chen2 yi1 dian3 yi2 ding4 yao4 shui4"}, Case{"6点一般就醒", "liu4 dian3 yi4 ban1 jiu4 xing3"},
    Case{"券后17.1起", "quan4 hou4 shi2 qi1 dian3 yi1 qi3"},
    Case{"一带一路", "yi2 dai4 yi2 lu4"}));

// 一 said as a number keeps its tone where the sandhi would make it "a" or "as soon as"; the
// same characters in those senses keep the sandhi.
INSTANTIATE_TEST_SUITE_P(YiAsANumber, SandhiTest, testing::Values(
    Case{"一是加强管理", "yi1 shi4 jia1 qiang2 guan3 li3"},
    Case{"买一送一", "mai3 yi1 song4 yi1"}, Case{"押一付三", "ya1 yi1 fu4 san1"}, Case{"假一赔十", "jia3 yi1 pei2 shi2"},
    Case{"成交800.1亿美元", "cheng2 jiao1 ba1 bai3 dian3 yi1 yi4 mei3 yuan2"},
    Case{"余杭区文一西路969号", "yu2 hang2 qu1 wen2 yi1 xi1 lu4 jiu3 bai3 liu4 shi2 jiu3 hao4"},
    Case{"①乙方违约", "yi1 yi3 fang1 wei2 yue1"}, Case{"选项一和选项二", "xuan3 xiang4 yi1 he2 xuan3 xiang4 er4"},
    Case{"一加一等于二", "yi1 jia1 yi1 deng3 yu2 er4"}, Case{"一比二", "yi1 bi3 er4"}, Case{"数字一的写法", "shu4 zi4 yi1 de5 xie3 fa3"},
    Case{"一月一日", "yi1 yue4 yi1 ri4"}, Case{"一到十", "yi1 dao4 shi2"}, Case{"一等奖", "yi1 deng3 jiang3"},
    Case{"下午一点开会", "xia4 wu3 yi1 dian3 kai1 hui4"}, Case{"一点钟", "yi1 dian3 zhong1"}, Case{"一点半", "yi1 dian3 ban4"},
    Case{"有一点累", "you3 yi4 dian3 lei4"}, Case{"一到家就睡", "yi2 dao4 jia1 jiu4 shui4"},
    Case{"一比较就知道", "yi4 bi3 jiao4 jiu4 zhi1 dao4"}, Case{"一日三餐", "yi2 ri4 san1 can1"},
    Case{"约14.1亿人", "yue1 shi2 si4 dian3 yi1 yi4 ren2"}, Case{"0.1秒", "ling2 dian3 yi1 miao3"},
    Case{"下午一点一刻", "xia4 wu3 yi1 dian3 yi2 ke4"}, Case{"三点一刻", "san1 dian3 yi2 ke4"},
    Case{"H1N1病毒", "yi1 yi1 bing4 du2"}, Case{"F1赛车", "yi1 sai4 che1"}, Case{"OK一下", "yi2 xia4"},
    Case{"Windows一直", "yi4 zhi2"}, Case{"二比一战胜", "er4 bi3 yi1 zhan4 sheng4"},
    // A number set apart by spaces is read as if written close.
    Case{"只剩 1 个名额了", "zhi3 sheng4 yi2 ge4 ming2 e2 le5"}, Case{"等 1 分钟再试", "deng3 yi4 fen1 zhong1 zai4 shi4"},
    Case{"一日到十日", "yi1 ri4 dao4 shi2 ri4"}, Case{"元旦1.1", "yuan2 dan4 yi1 dian3 yi1"},
    Case{"一点一滴", "yi4 dian3 yi4 di1"}, Case{"一点一点", "yi4 dian3 yi4 dian3"},
    Case{"数一数二", "shu3 yi1 shu3 er4"}, Case{"病例一例", "bing4 li4 yi2 li4"},
    Case{"杠铃片一片20kg", "gang4 ling2 pian4 yi2 pian4 er4 shi2 qian1 ke4"},
    // A rank or a level by its number, raised; counting from one (从一开始就 is "from the start").
    Case{"段位从钻石一升到了大师", "duan4 wei4 cong2 zuan4 shi2 yi1 sheng1 dao4 le5 da4 shi1"},
    Case{"技能等级从Lv.1升到Lv.10", "ji4 neng2 deng3 ji2 cong2 yi1 sheng1 dao4 shi2"},
    Case{"他一升到经理就变了", "ta1 yi4 sheng1 dao4 jing1 li3 jiu4 bian4 le5"},
    Case{"不是从1开始。", "bu2 shi4 cong2 yi1 kai1 shi3"}, Case{"从一开始就错了", "cong2 yi4 kai1 shi3 jiu4 cuo4 le5"},
    Case{"一打五还活着", "yi1 da3 wu3 hai2 huo2 zhe5"}, Case{"一发648元", "yi4 fa1 liu4 bai3 si4 shi2 ba1 yuan2"},
    Case{"看一看两边", "kan4 yi5 kan4 liang3 bian1"},
    // A floor keeps it, a layer takes the sandhi; firsts and ranks keep it.
    Case{"住在一层", "zhu4 zai4 yi1 ceng2"}, Case{"一层是大厅", "yi1 ceng2 shi4 da4 ting1"},
    Case{"刷一层蛋液", "shua1 yi4 ceng2 dan4 ye4"}, Case{"厚厚的一层冰", "hou4 hou4 de5 yi4 ceng2 bing1"},
    Case{"一季度", "yi1 ji4 du4"}, Case{"一审判决", "yi1 shen3 pan4 jue2"},
    Case{"一线城市", "yi1 xian4 cheng2 shi4"}, Case{"一线希望", "yi2 xian4 xi1 wang4"},
    Case{"一级医院", "yi1 ji2 yi1 yuan4"}, Case{"上一级", "shang4 yi4 ji2"},
    Case{"安全等级为一级。", "an1 quan2 deng3 ji2 wei2 yi1 ji2"}, Case{"他降了一级。", "ta1 jiang4 le5 yi4 ji2"},
    Case{"1型糖尿病", "yi1 xing2 tang2 niao4 bing4"}, Case{"地下一层", "di4 xia4 yi1 ceng2"},
    Case{"商场一层有很多专柜", "shang1 chang3 yi1 ceng2 you3 hen3 duo1 zhuan1 gui4"},
    Case{"更上一层楼", "geng4 shang4 yi4 ceng2 lou2"}, Case{"奋战在抗疫一线", "fen4 zhan4 zai4 kang4 yi4 yi1 xian4"},
    Case{"他上一年级了", "ta1 shang4 yi1 nian2 ji2 le5"}, Case{"市一中", "shi4 yi1 zhong1"},
    Case{"设在大楼的一层", "she4 zai4 da4 lou2 de5 yi1 ceng2"}, Case{"搬到了一层", "ban1 dao4 le5 yi1 ceng2"},
    Case{"从一层走到了十八层", "cong2 yi1 ceng2 zou3 dao4 le5 shi2 ba1 ceng2"},
    Case{"上面铺了一层", "shang4 mian4 pu1 le5 yi4 ceng2"}, Case{"小区一层", "xiao3 qu1 yi1 ceng2"},
    Case{"透进一线阳光", "tou4 jin4 yi2 xian4 yang2 guang1"}, Case{"连成一线", "lian2 cheng2 yi2 xian4"},
    Case{"但仍有一线转机", "dan4 reng2 you3 yi2 xian4 zhuan3 ji1"}, Case{"深入一线", "shen1 ru4 yi1 xian4"},
    Case{"在溪浪河一线组织防御", "zai4 xi1 lang4 he2 yi1 xian4 zu3 zhi1 fang2 yu4"},
    Case{"他的工资比我高出一级", "ta1 de5 gong1 zi1 bi3 wo3 gao1 chu1 yi4 ji2"},
    Case{"要一级一级往上报", "yao4 yi4 ji2 yi4 ji2 wang3 shang4 bao4"},
    Case{"这一季度比上一季度", "zhe4 yi2 ji4 du4 bi3 shang4 yi2 ji4 du4"},
    Case{"房租一季度一交", "fang2 zu1 yi2 ji4 du4 yi4 jiao1"},
    Case{"只有一层", "zhi3 you3 yi4 ceng2"}, Case{"每栋一层都有大堂", "mei3 dong4 yi1 ceng2 dou1 you3 da4 tang2"},
    Case{"透进一线明亮的光", "tou4 jin4 yi2 xian4 ming2 liang4 de5 guang1"}, Case{"前往一线看望", "qian2 wang3 yi1 xian4 kan4 wang4"},
    Case{"把一把花瓣", "ba3 yi4 ba3 hua1 ban4"}, Case{"门口有一级台阶", "men2 kou3 you3 yi4 ji2 tai2 jie1"},
    Case{"隔着一层", "ge2 zhe5 yi4 ceng2"}, Case{"一层楼高", "yi4 ceng2 lou2 gao1"},
    // A unit of a block, a phase of a building work, a first team; the past month and a set
    // of lessons count.
    Case{"5号楼1单元302", "wu3 hao4 lou2 yi1 dan1 yuan2 san1 ling2 er4"},
    Case{"学完一单元", "xue2 wan2 yi4 dan1 yuan2"}, Case{"地铁3号线一期工程", "di4 tie3 san1 hao4 xian4 yi1 qi1 gong1 cheng2"},
    Case{"一期交房了，二期还在建设", "yi1 qi1 jiao1 fang2 le5 er4 qi1 hai2 zai4 jian4 she4"},
    Case{"每一期都看，二期也看", "mei3 yi4 qi1 dou1 kan4 er4 qi1 ye3 kan4"}, Case{"一期杂志", "yi4 qi1 za2 zhi4"},
    Case{"一面、二面均为线上面试", "yi1 mian4 er4 mian4 jun1 wei2 xian4 shang4 mian4 shi4"}, Case{"一面挂了", "yi1 mian4 gua4 le5"},
    Case{"他一面走一面唱", "ta1 yi2 mian4 zou3 yi2 mian4 chang4"},
    Case{"入选最佳阵容一阵", "ru4 xuan3 zui4 jia1 zhen4 rong2 yi1 zhen4"}, Case{"刮了一阵风", "gua1 le5 yi2 zhen4 feng1"},
    Case{"近一月上涨", "jin4 yi2 yue4 shang4 zhang3"}, Case{"2024年一月", "er4 ling2 er4 si4 nian2 yi1 yue4"},
    Case{"临近一月中旬", "lin2 jin4 yi1 yue4 zhong1 xun2"}, Case{"接近一月底", "jie1 jin4 yi1 yue4 di3"},
    Case{"AD一人拿下四杀", "yi4 ren2 na2 xia4 si4 sha1"}, Case{"一发成功率", "yi1 fa1 cheng2 gong1 lv4"},
    // A weekday keeps it, once a week does not; nor does 明星一般, where 星 ends a word.
    Case{"周一晚上", "zhou1 yi1 wan3 shang4"}, Case{"每周一次", "mei3 zhou1 yi2 ci4"},
    Case{"一周一次就够了", "yi4 zhou1 yi2 ci4 jiu4 gou4 le5"}, Case{"这位男星一向很低调", "zhe4 wei4 nan2 xing1 yi2 xiang4 hen3 di1 diao4"},
    Case{"明星一般都有经纪人", "ming2 xing1 yi4 ban1 dou1 you3 jing1 ji4 ren2"},
    // A file of the chess board is a number; 车一进隧道 is "as soon as".
    Case{"车一进一", "che1 yi1 jin4 yi1"}, Case{"车一平二，马八进七", "che1 yi1 ping2 er4 ma3 ba1 jin4 qi1"},
    Case{"车一进隧道就没信号", "che1 yi2 jin4 sui4 dao4 jiu4 mei2 xin4 hao4"},
    Case{"对数据做归一化", "dui4 shu4 ju4 zuo4 gui1 yi1 hua4"}, Case{"统一思想，统一行动", "tong3 yi1 si1 xiang3 tong3 yi1 xing2 dong4"},
    Case{"缺一不可", "que1 yi1 bu4 ke3"}, Case{"科目一考试", "ke1 mu4 yi1 kao3 shi4"},
    Case{"科目一定要过", "ke1 mu4 yi2 ding4 yao4 guo4"}, Case{"唯一一次", "wei2 yi1 yi2 ci4"},
    Case{"如图1所示", "ru2 tu2 yi1 suo3 shi4"}, Case{"一张图一看就懂", "yi4 zhang1 tu2 yi2 kan4 jiu4 dong3"},
    Case{"实物和图一样", "shi2 wu4 he2 tu2 yi2 yang4"}, Case{"新方案一公布", "xin1 fang1 an4 yi4 gong1 bu4"},
    Case{"表1 不同模型的性能", "biao3 yi1 bu4 tong2 mo2 xing2 de5 xing4 neng2"}, Case{"表一不小心摔了", "biao3 yi2 bu4 xiao3 xin1 shuai1 le5"},
    Case{"处理3最好，处理1次之", "chu3 li3 san1 zui4 hao3 chu3 li3 yi1 ci4 zhi1"},
    Case{"处理一次之后", "chu3 li3 yi2 ci4 zhi1 hou4"},
    Case{"VIP加一年", "jia1 yi4 nian2"}, Case{"每3周一个疗程", "mei3 san1 zhou1 yi2 ge4 liao2 cheng2"},
    Case{"按N+1赔偿", "an4 jia1 yi1 pei2 chang2"}, Case{"车位比1:1.2", "che1 wei4 bi3 yi1 bi3 yi1 dian3 er4"}, Case{"每只眼各滴1滴", "mei3 zhi1 yan3 ge4 di1 yi4 di1"}, Case{"本合同一式两份", "ben3 he2 tong2 yi2 shi4 liang3 fen4"},
    Case{"系统一下子就崩了", "xi4 tong3 yi2 xia4 zi5 jiu4 beng1 le5"}, Case{"每天两点一线", "mei3 tian1 liang3 dian3 yi2 xian4"},
    // A claim, an example or a reply code by its number.
    Case{"根据权利要求1所述", "gen1 ju4 quan2 li4 yao1 qiu2 yi1 suo3 shu4"}, Case{"与实施例1相同", "yu3 shi2 shi1 li4 yi1 xiang1 tong2"},
    Case{"回复1办理", "hui2 fu4 yi1 ban4 li3"}, Case{"请回复一下", "qing3 hui2 fu4 yi2 xia4"},
    Case{"方阵最外面一层有多少人", "fang1 zhen4 zui4 wai4 mian4 yi4 ceng2 you3 duo1 shao3 ren2"},
    // A countdown's last number, a time the next day, a dose a head, order one and get two.
    Case{"3、2、1上车！", "san1 er4 yi1 shang4 che1"}, Case{"次日1点", "ci4 ri4 yi1 dian3"},
    Case{"每头一头份", "mei3 tou2 yi4 tou2 fen4"}, Case{"二、一旦发生", "er4 yi2 dan4 fa1 sheng1"},
    Case{"今日一点也不冷", "jin1 ri4 yi4 dian3 ye3 bu4 leng3"}, Case{"一分钱一壶", "yi4 fen1 qian2 yi4 hu2"},
    Case{"这种说法不一定对", "zhe4 zhong3 shuo1 fa3 bu4 yi2 ding4 dui4"}, Case{"说法不一，莫衷一是", "shuo1 fa3 bu4 yi1 mo4 zhong1 yi1 shi4"},
    Case{"一分钱一分货", "yi4 fen1 qian2 yi4 fen1 huo4"}, Case{"PD-1抑制剂", "yi1 yi4 zhi4 ji4"}, Case{"G1期", "yi1 qi1"},
    Case{"SUV一代比一代强", "yi2 dai4 bi3 yi2 dai4 qiang2"}, Case{"GPS一类的", "yi2 lei4 de5"}, Case{"拿下一血", "na2 xia4 yi1 xue4"}, Case{"拍一发二", "pai1 yi1 fa1 er4"}, Case{"把锅晃一晃", "ba3 guo1 huang4 yi5 huang4"},
    Case{"婚礼一结束", "hun1 li3 yi4 jie2 shu4"}, Case{"礼拜一上班", "li3 bai4 yi1 shang4 ban1"},
    Case{"有一说一", "you3 yi1 shuo1 yi1"},
    // A train or a bus route by its number, first class and a day more; 一路顺风 and a count go on.
    Case{"乘坐G1次列车", "cheng2 zuo4 yi1 ci4 lie4 che1"}, Case{"试了iPad一次", "shi4 le5 yi2 ci4"},
    Case{"开往1路终点站", "kai1 wang3 yi1 lu4 zhong1 dian3 zhan4"}, Case{"旅游专线游1路，", "lv3 you2 zhuan1 xian4 you2 yi1 lu4"},
    Case{"一路顺风", "yi2 lu4 shun4 feng1"}, Case{"一路站到郑州", "yi2 lu4 zhan4 dao4 zheng4 zhou1"},
    Case{"一路车流不断", "yi2 lu4 che1 liu2 bu2 duan4"}, Case{"一等以上座位", "yi1 deng3 yi3 shang4 zuo4 wei4"},
    Case{"次日+1抵达", "ci4 ri4 jia1 yi1 di3 da2"}, Case{"次日加一天", "ci4 ri4 jia1 yi4 tian1"}));

// Both fields come from the same readings: the pinyin of 一个不对 stays yi1 ge4 bu4 dui4. The sandhi
// rows above read 一个 as yi2 ge4 and 不对 as bu2 dui4, so sandhi writes only the spoken field and
// leaves the dictionary reading in place.
TEST(SandhiTest, DictionaryReadingsStayBeforeSandhi) {
  // Passing false here checks the dictionary field. The 你好 line below passes true, so even the
  // spoken field keeps both third tones.
  EXPECT_EQ(Syllables("一个不对", false), "yi1 ge4 bu4 dui4");
  // Third tones are the voice's own business: left as they are.
  EXPECT_EQ(Syllables("你好", true), "ni3 hao3");
}

// ReadFrontend should keep the traditional character in each reading's text while taking its
// reading from the simplified form.
TEST(ReadTextTest, TraditionalTextIsKept) {
  // A container of Reading values, with one element per Han character for this input.
  const auto readings = ReadFrontend("銀行");
  // ASSERT rather than EXPECT: a wrong count ends the test here, so the indexed reads below never
  // run past the end of the vector.
  ASSERT_EQ(readings.size(), 2u);
  // The text is the character as it was written, 銀, not its simplified form 银. The Traditional
  // suite only shows that the pinyin matches.
  EXPECT_EQ(readings[0].text, "銀");
  // The pinyin is the reading of the simplified 银. LexiconTest checks the character mapping itself
  // through Simplified.
  EXPECT_EQ(readings[0].pinyin, "yin2");
}

// Checks the kinds and texts of the readings for a sentence that mixes Han, an English product
// name, ASCII and full-width punctuation, and full-width Latin letters.
TEST(ReadTextTest, SplitsHanLatinAndPauses) {
  using K = Reading::Kind;
  // Unlike Syllables, this calls ReadText with the built-in lexicon passed in explicitly. The same
  // BuiltInLexicon() is used in the tests below.
  const auto readings = ReadText(BuiltInLexicon(), "我用Visual Studio Code, 好!Ｗｏｒｄ。");
  // Pairs of kind and text. Comparing whole vectors checks the number of readings, their order and
  // each field in one EXPECT_EQ.
  std::vector<std::pair<K, std::string>> got;
  // Only kind and text are kept. Empty pinyin and spoken fields are checked in a separate loop
  // below.
  for (const auto& r : readings) got.emplace_back(r.kind, r.text);
  // A Latin run spans the spaces between its words, so "Visual Studio Code" is one reading. The
  // pause ", " holds the comma and the space after it, while "!" and "。" are pauses on their own.
  // Full-width "Ｗｏｒｄ" comes back as ASCII "Word", so Latin text is normalised, unlike Han text,
  // which keeps its traditional form. Each Han character is its own reading: 我 and 用 are separate.
  const std::vector<std::pair<K, std::string>> expected = {
      {K::Han, "我"},   {K::Han, "用"},   {K::Latin, "Visual Studio Code"}, {K::Pause, ", "},
      {K::Han, "好"},   {K::Pause, "!"},  {K::Latin, "Word"},               {K::Pause, "。"}};
  // Fails on any extra, missing or reordered reading, as well as on a wrong kind or text.
  EXPECT_EQ(got, expected);
  // Every non-Han reading is checked, not just the first. Syllables relies on skipping them
  // without losing any sound.
  for (const auto& r : readings) {
    if (r.kind != K::Han) {
      // Both fields empty. A Latin or Pause reading carrying pinyin would be pronounced as
      // Mandarin.
      EXPECT_TRUE(r.pinyin.empty() && r.spoken.empty());
    }
  }
}

// Pinyin with tone marks goes to the Mandarin voice, syllable by syllable; English words stay
// English, also beside a pinyin name, and pinyin without marks stays English on its own.
TEST(ReadTextTest, TonedPinyinIsReadAsMandarin) {
  // A toned syllable is read as written (zhòng gives zhong4), so "重 zhòng" expects zhong4 twice.
  // In "xiàmian" the unmarked second syllable becomes mian5, while the characters 下面 read xia4
  // mian4. The full-width colon and commas add no syllables.
  EXPECT_EQ(Syllables("生词：重 zhòng，下面 xiàmian", false), "sheng1 ci2 zhong4 zhong4 xia4 mian4 xia4 mian5");
  // Capital letters, commas and the final period do not stop the pinyin being read. Multi-syllable
  // words are split, so Mǎkè gives ma3 ke4 and Měiguó gives mei3 guo2.
  EXPECT_EQ(Syllables("Wǒ jiào Mǎkè, wǒ shì Měiguó rén.", false), "wo3 jiao4 ma3 ke4 wo3 shi4 mei3 guo2 ren2");
  // ǜ becomes lv4. The apostrophe in Xī'ān separates xi1 from an1. "fāngàn" is expected to split
  // as fang1 an4, not fan1 gan4.
  EXPECT_EQ(Syllables("绿 lǜ，西安 Xī'ān，fāngàn", false), "lv4 lv4 xi1 an1 xi1 an1 fang1 an4");
  using K = Reading::Kind;
  // Collects kind and text to show where the toned pinyin starts and stops among English words.
  std::vector<std::pair<K, std::string>> got;
  // The input mixes English words, a toned pinyin name, an accented English word and three pinyin
  // syllables of which only two are toned.
  for (const auto& r : ReadText(BuiltInLexicon(), "Visit Qīnghǎi and long café, nǐ hǎo ma")) got.emplace_back(r.kind, r.text);
  // Qīnghǎi is split into two Han readings, one per syllable. "and long café" stays one Latin run,
  // even though "long" could be toneless pinyin. The toneless "ma" after "nǐ hǎo" stays Latin, so
  // a syllable without a mark is read as pinyin only inside a marked word, as with xiàmian above.
  const std::vector<std::pair<K, std::string>> expected = {
      {K::Latin, "Visit"}, {K::Han, "Qīng"}, {K::Han, "hǎi"}, {K::Latin, "and long café"},
      {K::Han, "nǐ"},      {K::Han, "hǎo"},  {K::Latin, "ma"}};
  // Requires exactly these seven readings, in this order.
  EXPECT_EQ(got, expected);
  // Pinyin with no tone marks stays English, so no Han readings and no syllables come out.
  EXPECT_EQ(Syllables("Beijing nihao", false), "");
  // Accented letters alone do not make pinyin. résumé does not split into syllables, so it stays
  // Latin and yields nothing.
  EXPECT_EQ(Syllables("my résumé", false), "");
  // A long word that almost splits into syllables is tried once, not every way (this one took
  // the splitting back and forth past any patience).
  std::string almost = "zhòng";
  // Builds a word of zhòng followed by 5000 copies of "an", which is 10,000 letters that each
  // split cleanly as a syllable.
  for (int k = 0; k < 5000; ++k) almost += "an";
  // The final "q" cannot end any syllable, so the whole word fails to split and nothing is read,
  // not even the toned zhòng at its start. A word becomes pinyin only if all of it splits. The
  // test finishes only if the failed split is not retried at every position.
  EXPECT_EQ(Syllables(almost + "q", false), "");
}

// A note on grammar names the particles 得 and 地 in quotes; a count's unit stands in brackets.
TEST(ReadTextTest, QuotedParticlesAndBracketedUnits) {
  // 得 named in full-width quotes reads as the particle de5. In ordinary text it could be de2 or
  // dei3.
  EXPECT_EQ(Syllables("“得”连接动词和补语", false), "de5 lian2 jie1 dong4 ci2 he2 bu3 yu3");
  // ASCII double quotes are escaped in the literal and give the same result for 地, which reads de5
  // rather than di4.
  EXPECT_EQ(Syllables("\"地\"放在状语后", false), "de5 fang4 zai4 zhuang4 yu3 hou4");
  // Without quotes, 得 standing alone before a comma keeps de2. So the quotes, and not the
  // character alone, bring about de5 in the two lines above.
  EXPECT_EQ(Syllables("得，就这么办", false), "de2 jiu4 zhe4 me5 ban4");
  // Digits are read as whole numbers (35 as san1 shi2 wu3), and "-" and "=" are read as jian3 and
  // deng3 yu2. The 只 inside full-width brackets is the measure word zhi1, not the adverb zhi3.
  EXPECT_EQ(Syllables("35-12=23（只）", false), "san1 shi2 wu3 jian3 shi2 er4 deng3 yu2 er4 shi2 san1 zhi1");
}

// 嗯 and 哦 change their reading with the punctuation that follows them, and with whether they end a
// question or stand in one.
TEST(ReadTextTest, ACryBeforeAQuestionMarkAsks) {
  // 嗯 directly before a question mark is ng2, a query.
  EXPECT_EQ(Syllables("嗯？你说什么？", false), "ng2 ni3 shuo1 shen2 me5");
  // Before a comma the same character is ng4, an assent.
  EXPECT_EQ(Syllables("嗯，好的", false), "ng4 hao3 de5");
  EXPECT_EQ(Syllables("哦？真的吗？", false), "o2 zhen1 de5 ma5");
  // 哦 is o2 before the question mark in the line above and o4 here before a comma, matching the
  // pattern of 嗯.
  EXPECT_EQ(Syllables("哦，我明白了", false), "o4 wo3 ming2 bai2 le5");
  // A question mark alone is not enough: 嗯 as the object of 回了一个 keeps ng4.
  EXPECT_EQ(Syllables("他只回了一个嗯？", false), "ta1 zhi3 hui2 le5 yi1 ge4 ng4");
  // 哦 at the end of a question after other words is the neutral o5, not o2.
  EXPECT_EQ(Syllables("今天好冷哦？", false), "jin1 tian1 hao3 leng3 o5");
}

// Checks that input which is not valid UTF-8 still produces readings rather than disappearing.
TEST(ReadTextTest, BadInputIsReadNotDropped) {
  // Empty input gives an empty vector, with no pause or placeholder reading.
  EXPECT_TRUE(ReadText(BuiltInLexicon(), "").empty());
  // The length is passed explicitly: 9 bytes, made of 好 as three UTF-8 bytes, three stray bytes,
  // then 好 again. The hex escapes end where 好 begins, because 好's bytes are not hexadecimal
  // digits.
  const auto readings = ReadText(BuiltInLexicon(), std::string("好\xFF\xC0\x80好", 9));
  // The three stray bytes form one reading rather than three, and both 好 are still read on either
  // side of it.
  ASSERT_EQ(readings.size(), 3u);
  // The stray bytes become a Pause, so they are not pronounced and produce no syllables.
  EXPECT_EQ(readings[1].kind, Reading::Kind::Pause);
  EXPECT_EQ(readings[1].text, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // one U+FFFD a byte
}

// Checks the built-in dictionary's size and two lookups that the readers above depend on.
TEST(LexiconTest, BuiltInDictionaryHasAGeneralSegmentersWords) {
  // A floor on the number of words, not an exact count, so the dictionary can grow without this
  // line changing.
  EXPECT_GT(BuiltInLexicon().WordCount(), 300000u);
  // The usual reading of 好 is hao3, the one Syllables gives where no word or rule picks another,
  // as in 你好.
  EXPECT_EQ(BuiltInLexicon().UsualReading(U'好'), "hao3");
  // A char32_t lookup from a traditional character to its simplified form. The Traditional suite
  // relies on this mapping for its readings.
  EXPECT_EQ(BuiltInLexicon().Simplified(U'們'), U'们');
}

// Checks that the lexicon constructor accepts an intact copy of the built-in data and throws
// std::runtime_error for each kind of damage tried here.
TEST(LexiconTest, DamagedDataIsRefused) {
  // BuiltInLexicon() supplies ByteSize(), the length of the built-in data, so the copy below
  // covers exactly what the built-in lexicon uses.
  const auto& lexicon = BuiltInLexicon();
  // The bytes are copied from the built-in symbol into a vector, so damage is done to the copy and
  // never to the data BuiltInLexicon() reads from.
  std::vector<unsigned char> copy(velarn_frontend_lexicon_begin, velarn_frontend_lexicon_begin + lexicon.ByteSize());
  // The intact copy must load without an exception. Otherwise every throw below would prove
  // nothing about damage.
  EXPECT_NO_THROW(Lexicon(copy.data(), copy.size()));
  // Dropping only the last four bytes must be refused, so a length shorter than the full data is
  // rejected even when the header is whole.
  EXPECT_THROW(Lexicon(copy.data(), copy.size() - 4), std::runtime_error);
  // Ten bytes must also be refused, showing that a buffer far too short for the data does not
  // load.
  EXPECT_THROW(Lexicon(copy.data(), 10), std::runtime_error);
  // A fresh copy, so that only the first byte differs from the intact data.
  auto wrongMagic = copy;
  // Changes byte 0 alone, so any throw comes from that byte.
  wrongMagic[0] = 'X';
  // Only byte 0 differs from the intact copy, and it must still be refused.
  EXPECT_THROW(Lexicon(wrongMagic.data(), wrongMagic.size()), std::runtime_error);
  // Every section offset and count pushed out of bounds in turn.
  for (std::size_t field = 8; field < sizeof(format::Header); field += 4) {
    // Each step starts from a fresh copy, so exactly one header word is damaged at a time and a
    // throw can be tied to that word.
    auto damaged = copy;
    // Writes 0x7F into the last byte of the word that begins at field, leaving its other three
    // bytes as they were.
    damaged[field + 3] = 0x7F;
    // Every damaged word must be refused. The streamed byte index names the word that loaded
    // anyway, if one does.
    EXPECT_THROW(Lexicon(damaged.data(), damaged.size()), std::runtime_error) << "header byte " << field;
  }
}

}  // namespace
}  // namespace velarn::frontend
