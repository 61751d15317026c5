// The words the polyphone rules look for around a character: what follows 为 when it means
// "for", what 倒 pours, what 还 pays back, and the like. The rules that use them are in
// Polyphones.cpp; each table names the readings it decides.
#pragma once

#include <string_view>

namespace velarn::frontend::polyphone_words {

// 为 (wei4, "for"): the verb of what is done for someone, later in the clause (为运动员加油,
// 为客户提供服务), not "to be" (面积为100平方米, 以此为例).
inline constexpr std::u32string_view kForSomeone[] = {
    U"着想", U"服务", U"加油", U"提供", U"工作", U"准备", U"付出", U"作出", U"做出", U"操心",
    U"担心", U"骄傲", U"自豪", U"高兴", U"欢呼", U"祈祷", U"鼓掌", U"庆祝", U"奋斗", U"努力",
    U"牺牲", U"效力", U"争光", U"买单", U"辩护", U"打工", U"贡献", U"祝福", U"助威", U"做",
    U"干杯", U"办理", U"推荐", U"发放", U"感动", U"报答", U"看病", U"缴纳", U"治病",
    U"让座",
};
// 为 …而奋斗: for a purpose.
inline constexpr std::u32string_view kForThat[] = {U"而奋斗", U"而努力", U"而战", U"而感动",
                                                   U"而骄傲", U"而自豪", U"而读书", U"而学习",
                                                   U"而工作", U"而活", U"而建", U"而修建",
                                                   U"而设", U"而成立", U"而创作", U"而写",
                                                   U"而制定"};
// 为 …奠定了基础, 为 …提供了参考: what a study lays or gives for what follows.
inline constexpr std::u32string_view kLaidFor[] = {U"奠定", U"打下了基础", U"打下基础", U"提供了参考", U"提供参考",
                                                   U"提供了依据", U"提供依据", U"提供了借鉴", U"提供借鉴",
                                                   U"提供了理论依据", U"提供理论依据", U"提供了科学依据",
                                                   U"提供科学依据", U"提供了新思路", U"提供新思路", U"提供了思路"};
// 为 right before whom something is done for: 为企业减负, 为群众办实事.
inline constexpr std::u32string_view kBeneficiaries[] = {
    U"企业", U"群众", U"百姓", U"社会", U"国家", U"患者", U"孩子", U"学生", U"用户", U"客户",
    U"家庭", U"员工", U"农民", U"老人", U"消费者", U"考生", U"乘客", U"读者", U"观众", U"居民",
    U"别人", U"他人"};
// 为 right before a purpose: 为避免停机, 为确保安全 ("in order to").
inline constexpr std::u32string_view kInOrderTo[] = {U"避免", U"确保", U"防止", U"保障", U"保证",
                                                     U"减少", U"方便", U"满足", U"纪念", U"庆祝",
                                                     U"迎接", U"配合", U"进一步", U"切实",
                                                     U"应对", U"适应", U"加快", U"推动", U"促进",
                                                     U"落实", U"贯彻", U"解决"};
// 为 (wei2, "is") before a length of working days: 公示期为五个工作日.
inline constexpr std::u32string_view kWorkingDays[] = {U"工作日"};

// 划 (hua2): what is cut (划两刀, 划了一道口子).
inline constexpr std::u32string_view kCuts[] = {U"刀", U"口子", U"伤口", U"痕"};
// 倒 (dao4): what it pours into or onto, or pours (倒一杯水, 倒在碗里, 倒在化妆棉上, 倒点油;
// 倒在水里 falls).
inline constexpr std::u32string_view kVessels[] = {U"杯", U"碗", U"勺", U"瓶", U"壶", U"盆",
                                                   U"锅", U"盘", U"桶", U"碟", U"盏", U"匙",
                                                   U"手心", U"掌心", U"化妆棉", U"棉片"};
inline constexpr std::u32string_view kLiquids[] = {U"水", U"油", U"酒", U"茶", U"汤", U"醋", U"奶"};

// 行 (hang2): what comes in lines (这行代码).
inline constexpr std::u32string_view kLinesOf[] = {U"代码", U"字", U"文字", U"命令", U"数据",
                                                   U"注释", U"诗", U"公式", U"日志", U"文本",
                                                   U"输入", U"函数", U"字符串", U"缩进"};
// 还 (huan2): debts one pays back (还信用卡, 还不上贷款).
inline constexpr std::u32string_view kDebts[] = {U"信用卡", U"花呗", U"借呗", U"白条",
                                                 U"房贷", U"车贷", U"贷款", U"网贷",
                                                 U"利息", U"本金", U"欠款", U"账单"};
// 量 (liang2): what is measured (量一次体温).
inline constexpr std::u32string_view kMeasured[] = {U"体温", U"血压", U"身高", U"体重",
                                                    U"血糖", U"尺寸", U"腰围"};
// 背 (bei1): people carried on the back (爸爸背孩子上楼).
inline constexpr std::u32string_view kCarriedPeople[] = {U"孩子", U"老人", U"女儿", U"儿子", U"父亲", U"母亲",
                                                         U"爸爸", U"妈妈", U"爷爷", U"奶奶", U"伤员", U"病人"};
// 为 (wei2): what a kind is in a country (为我国特有种, 为国家一级保护动物).
inline constexpr std::u32string_view kRanksOfAKind[] = {U"特有", U"独有", U"一级", U"二级", U"重点", U"珍稀",
                                                        U"首批", U"首个", U"第一", U"唯一", U"最大", U"最早"};
// 为 (wei4): what is done for a kind that ranks in a country (为国家重点保护动物建立保护区).
inline constexpr std::u32string_view kDoneForAKind[] = {U"建立", U"制定", U"设立", U"开辟", U"修建", U"建设",
                                                        U"培养", U"培训", U"救助", U"保驾护航"};
// 教 (jiao1): people taught (教同学们做题).
inline constexpr std::u32string_view kTaughtPeople[] = {U"同学", U"学生们", U"孩子们", U"小朋友", U"孙子",
                                                        U"孙女", U"徒弟", U"新人", U"新手"};
// 着 (zhuo2): clothes put on (请着正装).
inline constexpr std::u32string_view kWorn[] = {U"正装", U"工装", U"便装", U"泳装", U"西装", U"制服", U"校服",
                                                U"礼服", U"汉服", U"军装", U"戎装", U"盛装", U"工作服", U"防护服",
                                                U"外套", U"大衣", U"毛衣", U"棉衣", U"棉服", U"羽绒服", U"风衣", U"夹克",
                                                U"衬衫", U"长袖", U"短袖", U"单衣", U"薄衫"};
// 和 (huo2): what a builder mixes with water (先和水泥).
inline constexpr std::u32string_view kMortars[] = {U"水泥", U"砂浆", U"灰浆", U"混凝土", U"石灰"};
// 发 (fa1): what is paid out (一发工资就花光).
inline constexpr std::u32string_view kPaidOut[] = {U"工资", U"奖金", U"红包", U"钱", U"薪水"};
// 一发 (yi1 fa1): the first serve of tennis, before its figures (一发成功率, 一发得分率); 一 keeps
// its tone there, an ordinal.
inline constexpr std::u32string_view kServeFigures[] = {U"成功率", U"得分", U"进区率", U"胜率", U"失误"};
// 待 (dai1): how long one stays (待半个多月, 待两三天).
inline constexpr std::u32string_view kStays[] = {U"天", U"月", U"年", U"周", U"星期", U"小时", U"钟头", U"久"};
// 处 (chu3): penalties imposed right after it (处警告, 处拘留), and the words of a penalty
// after it and an amount (处五十元以上二百元以下罚款).
inline constexpr std::u32string_view kImposed[] = {U"警告", U"拘留", U"暂扣", U"吊销", U"罚款",
                                                   U"罚金", U"有期徒刑", U"拘役", U"管制"};
inline constexpr std::u32string_view kPenalties[] = {U"罚款", U"罚金", U"以下", U"以上",
                                                     U"徒刑", U"拘役", U"拘留"};
// What a fine is counted on, right after 处 (处违法所得二倍以上十倍以下的罚款).
inline constexpr std::u32string_view kPenaltyBases[] = {U"违法所得", U"非法所得", U"违法收入", U"违法经营额",
                                                        U"货值金额", U"应纳税款", U"未缴税款", U"少缴税款",
                                                        U"工程合同价款", U"合同价款", U"涉案金额", U"销售额"};
// 炸 (zha2): what frying does and takes (炸至金黄, 炸两分钟).
inline constexpr std::u32string_view kFrying[] = {U"金黄", U"酥脆", U"焦黄", U"分钟", U"秒",
                                                  U"遍", U"油锅", U"定型", U"变色", U"浮起"};
// 没 (mo4): what water rises over (没过膝盖).
inline constexpr std::u32string_view kOverWhat[] = {U"膝盖", U"头顶", U"脚踝", U"腰", U"小腿",
                                                    U"胸口", U"脖子", U"食材", U"表面", U"车轮"};
// 调 (tiao2): settings a device is turned to (调至静音, 调到最大).
inline constexpr std::u32string_view kSettings[] = {U"静音", U"震动", U"振动", U"最大", U"最小",
                                                    U"最高", U"最低", U"模式", U"频道",
                                                    U"中小火", U"中大火", U"中火", U"大火",
                                                    U"小火", U"文火"};
// 长 (zhang3): what grows on a body, after 长不了 (长不了肌肉 "can't grow muscle").
inline constexpr std::u32string_view kGrowths[] = {U"肌肉", U"肉", U"个子", U"个儿", U"膘", U"头发", U"胡子"};
// 调 (tiao2): levels a setting is turned to, where they end the phrase (画质调到中等).
inline constexpr std::u32string_view kSettingLevels[] = {U"中等", U"标准", U"自动", U"高清", U"超清",
                                                         U"流畅"};
// 着 (zhe5) after 穿 or 睡: how a thing feels in use (穿着很舒服 "comfortable to wear").
inline constexpr std::u32string_view kFeelings[] = {U"舒服", U"舒适", U"合身", U"暖和",
                                                    U"凉快", U"显瘦", U"难受", U"宽松",
                                                    U"透气", U"踏实", U"挺好"};

// 率 (shuai4, "to lead") right before the force led: 率大军, 率残部, 率全家.
inline constexpr std::u32string_view kLedForces[] = {U"大军", U"残部", U"精兵", U"主力", U"亲兵",
                                                      U"水师", U"全军", U"全家", U"全体", U"舰队",
                                                      U"本部", U"所部", U"机群", U"国民军", U"新四军"};

// 背上 (bei1 shang4, "took on") before what is carried: 背上了, 背上书包, 背上房贷.
inline constexpr std::u32string_view kCarriedLoads[] = {U"了", U"书包", U"包袱", U"房贷", U"贷款",
                                                        U"债", U"一身债", U"骂名", U"罪名",
                                                        U"黑锅", U"行囊", U"行李", U"背包"};

// 呛得 (qiang4): the eyes and tears of a stinging smell (呛得直流眼泪).
inline constexpr std::u32string_view kStungEyes[] = {U"眼泪", U"流泪", U"睁不开", U"眼睛"};

// 应付 (ying1 fu4, "payable") before what a balance sheet owes: 应付账款, 应付职工薪酬.
inline constexpr std::u32string_view kPayables[] = {U"账款", U"款", U"利息", U"票据", U"职工薪酬",
                                                    U"股利", U"债券", U"税费"};

// 削 (xiao1, "to pare") a little before what is pared: 削个苹果, 削了皮.
inline constexpr std::u32string_view kPared[] = {U"苹果", U"梨", U"皮", U"铅笔", U"土豆", U"萝卜"};
// Characters of girls' given names, which 儿 follows as a name's ending (婉儿, 蓉儿), not as
// the suffix; and the sounds of foreign names before their 儿 (帖木儿, 莫卧儿, 笛卡儿). The
// dictionary's generator reads the words in 儿 by the same lists.
inline constexpr std::u32string_view kGivenNames = U"婉蓉雪灵萍芸莺玉凤兰梅菊香翠琴秀娟婷倩妍媛瑶婕娇莲荷霞云春秋冬夏宝喜福";
inline constexpr std::u32string_view kForeignNameEnds = U"木卧卡兀孛都哈尔";
// Owners whose X主 is followed by 将 "will" (业主将, 车主将), not by 主将, a leading general.
inline constexpr std::u32string_view kOwners = U"业车户房店失货买卖雇债物船摊机楼博群";
// Steps of a laboratory's work before 得, "and so obtain" (浓缩得粗品, 过滤得滤液).
inline constexpr std::u32string_view kLabSteps[] = {U"浓缩", U"过滤", U"抽滤", U"结晶", U"纯化", U"旋蒸", U"萃取",
                                                    U"蒸馏", U"重结晶"};
// Where something is tied (系在树上, 系在腰上).
inline constexpr std::u32string_view kTiedTo[] = {U"树", U"腰", U"手", U"脖", U"头", U"桩", U"门", U"车", U"杆", U"柱", U"绳"};
// Goods counted as they are moved between stores (调200单过来).
inline constexpr std::u32string_view kGoodsCounts[] = {U"单", U"件", U"箱", U"批", U"吨"};
// What planted trees are counted in (种五棵, 每行种八株), and what a hand turns through.
inline constexpr std::u32string_view kPlantCounts[] = {U"棵", U"株", U"行", U"排", U"亩"};
inline constexpr std::u32string_view kTurns[] = {U"度", U"圈"};
// 卡 (qia3, "stuck") in the throat: 卡在喉咙里, 卡在嗓子眼.
inline constexpr std::u32string_view kThroat[] = {U"喉", U"嗓", U"咽", U"脖", U"食道"};

// 应对 (ying1 dui4, "shall … towards") in a contract: what a party shall do about something
// (乙方应对其员工的行为负责).
inline constexpr std::u32string_view kContractDuties[] = {U"负责", U"负主要", U"进行", U"承担", U"予以", U"赔偿",
                                                          U"保密", U"审核", U"检查", U"支付", U"提供",
                                                          U"作出", U"做出", U"履行", U"处理"};

// 南无 (na1 mo2, "namo") before whom it honours: 南无阿弥陀佛.
inline constexpr std::u32string_view kHonoured[] = {U"阿弥陀佛", U"观世音", U"本师", U"大悲", U"地藏",
                                                    U"药师", U"释迦", U"佛"};
// 老子 (lao3 zi3) the philosopher: what follows his name.
inline constexpr std::u32string_view kPhilosophersWords[] = {U"认为", U"曰", U"说过", U"主张", U"思想",
                                                            U"哲学", U"提出", U"的思想", U"的哲学",
                                                            U"和庄子", U"与庄子", U"道德经", U"是道家",
                                                            U"创立", U"著", U"云"};
// 老子 (lao3 zi3): who or what names the philosopher just before (孔子和老子, 道家创始人老子).
inline constexpr std::u32string_view kPhilosophersBefore[] = {U"孔子", U"庄子", U"孟子", U"道家", U"思想家",
                                                              U"哲学家", U"创始人"};

// 回调 (hui2 tiao2, a price falling back): what follows it in market talk (回调了, 等回调再加,
// 回调幅度), and (hui2 diao4) the words of a program's callback (回调函数).
inline constexpr std::u32string_view kAfterPullBack[] = {U"了", U"到", U"至", U"再", U"幅度", U"压力", U"空间",
                                                         U"整理", U"风险", U"买入", U"加仓", U"低吸"};
inline constexpr std::u32string_view kCallbackWords[] = {U"函数", U"接口", U"方法", U"地址", U"机制", U"事件",
                                                         U"参数", U"处理", U"通知", U"对象", U"链接", U"类型"};

// 系 (ji4, "to tie") before one of what is tied: 系一个铃铛, 系一根绳子.
inline constexpr std::u32string_view kTied[] = {U"铃", U"绳", U"带", U"结", U"扣", U"围巾", U"领带"};

// 种 (zhong4, "to plant") right before a crop: 种水稻, 种大豆.
inline constexpr std::u32string_view kCrops[] = {U"水稻", U"大豆", U"蔬菜", U"粮食", U"庄稼", U"果树",
                                                 U"土豆", U"红薯", U"花生", U"小麦", U"玉米", U"棉花"};
// 结 (jie1, fruit set) before the fruit: 结满了果子.
inline constexpr std::u32string_view kFruits[] = {U"果", U"籽", U"瓜", U"穗", U"桃", U"枣", U"梨"};

// 得 (de2, "to catch") before an illness: 容易得结石, 得了皮肤病.
inline constexpr std::u32string_view kIllnesses[] = {U"病", U"癌", U"炎", U"症", U"感冒", U"结石", U"螨",
                                                     U"瘟", U"癣", U"疮", U"流感", U"肺结核", U"糖尿"};
// 调 (diao4) a moment after 调一下: what is fetched or moved (调一下监控, 调一下人手), not set.
inline constexpr std::u32string_view kFetched[] = {U"监控", U"录像", U"记录", U"资料", U"档案", U"人手",
                                                   U"人员", U"人过来", U"人来", U"骨干", U"兵", U"岗"};
// 看好 (kan1 hao3, "to watch over") before what is watched: 看好随身物品.
// 同行 (tong2 hang2, "peers in the trade") after what one is measured against, and before
// what peers share (领先同行, 同行之间; 与他同行, 一路同行 travel together).
inline constexpr std::u32string_view kOutdonePeers[] = {U"领先", U"超过", U"超越", U"远超", U"优于",
                                                        U"高于", U"低于", U"胜过", U"落后于", U"业内",
                                                        U"各位", U"许多", U"很多", U"不少"};
inline constexpr std::u32string_view kAmongPeers[] = {U"们", U"之间", U"相轻", U"是冤家", U"竞争",
                                                      U"相比", U"眼中", U"眼里"};
// 卷 (juan3) after a count: a roll of something (一卷胶带, 这卷卫生纸), not a volume.
inline constexpr std::u32string_view kRolls[] = {U"胶带", U"胶卷", U"胶片", U"卫生纸", U"纸", U"布", U"钢丝",
                                                 U"铁丝", U"绳", U"毛线", U"保鲜膜", U"地毯", U"席子", U"能拍"};
// 长 (chang2) before a number: a length (客厅长6米), in one of these units.
inline constexpr std::u32string_view kLengthUnits[] = {U"米", U"公里", U"尺", U"寸", U"丈"};
// 长 (zhang3): what a growing thing gains a year (一年能长五公分, 一个月能长三斤).
inline constexpr std::u32string_view kGrowthUnits[] = {U"公分", U"厘米", U"斤", U"公斤", U"cm"};
// 调 (diao4) before where someone is posted: 调中央办公厅, 调县委宣传部, 后调北京军区.
inline constexpr std::u32string_view kPostings[] = {U"中央", U"县委", U"省委", U"市委", U"国家", U"国务院",
                                                    U"军区", U"机关", U"总部", U"部队", U"地方", U"基层",
                                                    U"省里", U"县里", U"市里", U"东北", U"西北", U"华北",
                                                    U"华东", U"华南", U"西南", U"中南"};
// 调 (diao4) a few words before the body someone is posted to: 调江苏省委, 调中国科学院, 上调天津队.
inline constexpr std::u32string_view kPostingBodies[] = {U"省委", U"市委", U"县委", U"区委", U"党委", U"军区",
                                                         U"科学院", U"研究所", U"研究院", U"办公厅", U"政府",
                                                         U"宣传部", U"组织部", U"统战部", U"队"};
// 倒 (dao4) into a mould or a tin of baking: 倒到模具里.
inline constexpr std::u32string_view kMoulds[] = {U"模具", U"烤盘", U"模子", U"容器", U"杯子", U"八分满", U"七分满"};
// 教会 (jiao1) before whom it taught: 教会孩子, 教会学生.
inline constexpr std::u32string_view kTaughtTo[] = {U"孩子", U"学生", U"大家", U"自己", U"徒弟"};
// 地 (de5) after these words: how something is done (历史地看待, 科学地分析, 一味地追求).
inline constexpr std::u32string_view kMannerWords[] = {U"历史", U"科学", U"辩证", U"系统", U"战略", U"整体",
                                                       U"艺术", U"本能", U"机械", U"策略", U"理性", U"感性",
                                                       U"客观", U"主观", U"全面", U"片面", U"全局", U"综合",
                                                       U"一味", U"实事求是", U"凝神", U"创造性", U"有效",
                                                       U"有序", U"稳步", U"深入", U"切实", U"充分", U"广泛"};
// 种 (zhong4) a few words before the tooth it implants: 种一颗牙.
inline constexpr std::u32string_view kTeeth[] = {U"牙"};
// 重 (zhong4) after what is heavy, before the next clause: 任务重交期紧, 分量重定价低.
inline constexpr std::u32string_view kHeavyThings[] = {U"任务", U"分量", U"担子", U"负担", U"口味", U"压力",
                                                       U"病情", U"伤势", U"工作", U"责任", U"份量"};
// 倒库 (dao3) where a store is spoken of: moving its stock (仓库要倒库, 粮站倒库晾晒).
inline constexpr std::u32string_view kStores[] = {U"仓", U"粮", U"货物", U"存货", U"供销", U"晾晒", U"库存"};
// 倒 (dao4) before the bay a learner reverses into: 倒了三把库, 多倒几把库.
inline constexpr std::u32string_view kParkingBay[] = {U"把库", U"次库"};
inline constexpr std::u32string_view kWatchedOver[] = {U"随身", U"财物", U"物品", U"行李", U"钱包"};
// 倒掉 (dao4, "to pour away") before what is left over: 倒掉剩菜.
inline constexpr std::u32string_view kLeftovers[] = {U"剩", U"垃圾", U"积水", U"渣"};
// 当 (dang4, "to serve as") before a meal: 只能当零食, 别当饭吃.
inline constexpr std::u32string_view kMeals[] = {U"零食", U"主食", U"饭", U"早餐", U"早饭", U"午餐",
                                                 U"晚餐", U"夜宵", U"点心", U"水喝", U"宵夜"};

// 当日 (dang4, that same day): an event the day is of (比赛当日, 事发当日), and what holds
// for the day (当日有效, 当日往返).
inline constexpr std::u32string_view kEventsOfTheDay[] = {U"比赛", U"事发", U"案发", U"入住", U"出发", U"开幕",
                                                          U"活动", U"考试", U"婚礼", U"上市", U"发行", U"购票",
                                                          U"乘车", U"登机", U"之变", U"签约", U"签订", U"交付",
                                                          U"付款", U"放款", U"交房", U"入职", U"离职"};
// 当月 (dang4, that same month): what is paid, owed or docked for the month (支付当月利息, 扣减当月
// 服务费, 当月工资当月发).
inline constexpr std::u32string_view kPaidForTheMonth[] = {U"工资", U"利息", U"服务费", U"租金", U"房租", U"费用",
                                                           U"账单", U"发放", U"发", U"结清", U"到账", U"还清",
                                                           U"社保", U"绩效", U"奖金", U"薪资", U"薪酬", U"应付"};
inline constexpr std::u32string_view kPaymentsOfTheMonth[] = {U"支付", U"扣减", U"扣除", U"计入", U"结算", U"缴纳",
                                                              U"发放", U"扣发", U"于"};
inline constexpr std::u32string_view kHeldForTheDay[] = {U"有效", U"往返", U"到账", U"到期", U"内", U"起", U"截止",
                                                         U"下午", U"上午", U"晚上", U"凌晨", U"早上", U"中午",
                                                         U"达", U"送达", U"发货", U"到货"};
// 正当 (dang4, legitimate) before what is so (正当 经营, 正当 手段).
inline constexpr std::u32string_view kLegitimateThings[] = {U"防卫", U"权益", U"权利", U"理由", U"利益", U"经营",
                                                            U"手段", U"途径", U"渠道", U"收入", U"竞争", U"程序",
                                                            U"行为", U"要求", U"需求", U"职业", U"业务", U"合理",
                                                            U"合法", U"关系", U"防御"};
// 分子 (fen4): the kinds of people of a group (犯罪分子, 知识分子); a molecule or a numerator
// is fen1.
inline constexpr std::u32string_view kKindsOfMembers[] = {
    U"犯罪", U"不法", U"违法", U"作案", U"恐怖", U"极端", U"激进", U"分裂", U"台独", U"黑恶", U"涉黑", U"涉恶",
    U"敌对", U"反动", U"叛乱", U"革命", U"右派", U"左派", U"右倾", U"地主", U"富农", U"异己", U"投机", U"捣乱",
    U"破坏", U"腐败", U"贪腐", U"贩毒", U"变节", U"可疑", U"危险", U"暴力", U"暴恐", U"邪教", U"好战", U"顽劣",
    U"首要", U"骨干", U"核心", U"残余", U"知识", U"积极", U"先进", U"进步", U"落后", U"优秀", U"活跃", U"特权",
    U"工农", U"五类", U"坏", U"不良", U"中坚", U"精英", U"主义", U"派", U"势力", U"团伙"};
// 只 (zhi1): an animal counted by (一)只 after a verb and 了 (养了只猫, 买了只小狗).
inline constexpr std::u32string_view kAnimals = U"猫狗鸡鸭鹅兔鸟羊猴虾蟹龟鼠蛙熊虎狼鹰鸽雀鹦仓蜘蚊苍蝴蜜";
// 难处 (nan2 chu3, hard to get along with): how much so (这人很难处, 比较难处), and the people
// one deals with (难处的同事).
inline constexpr std::u32string_view kDegreesOfSo[] = {U"很", U"太", U"挺", U"较", U"真", U"最", U"特别", U"非常",
                                                       U"有点", U"有些", U"好", U"蛮", U"更", U"不"};
inline constexpr std::u32string_view kPeopleDealtWith[] = {U"人", U"同事", U"客户", U"领导", U"上司", U"邻居", U"婆婆",
                                                           U"老板", U"家伙", U"亲戚", U"室友", U"主"};
// 落 (la4, left behind by mistake): what one forgets somewhere (作业落在家里了, 钥匙落在车上了),
// and where it was left.
inline constexpr std::u32string_view kLeftBehindThings[] = {
    U"作业", U"作业本", U"书包", U"钥匙", U"手机", U"钱包", U"雨伞", U"伞", U"课本", U"外套", U"眼镜", U"充电器",
    U"水杯", U"身份证", U"证件", U"电脑", U"耳机", U"帽子", U"东西", U"包", U"书", U"卡", U"本子", U"文件"};
inline constexpr std::u32string_view kPlacesLeftAt[] = {
    U"家里", U"家", U"学校", U"教室", U"车上", U"车里", U"出租车上", U"公交车上", U"地铁上", U"公司", U"办公室",
    U"宿舍", U"店里", U"饭店", U"酒店", U"餐厅", U"房间", U"座位上", U"单位", U"那儿", U"那里", U"这儿", U"这里",
    U"会议室", U"工位上", U"工位", U"出租车里", U"地铁里", U"网约车上", U"图书馆", U"食堂", U"健身房", U"前台"};
// 长 (chang2, long): what takes a while or stretches, said to be a bit long (周期长了点, 时间长了些).
inline constexpr std::u32string_view kLongSpans[] = {U"周期", U"时间", U"工期", U"时长", U"篇幅", U"流程", U"距离",
                                                     U"路程", U"过程", U"战线", U"间隔", U"文章", U"视频", U"假期",
                                                     U"会议", U"队伍", U"名字", U"句子", U"标题", U"等待"};
// 落 (la4, fallen behind): the work or the lessons one has not kept up with (落下了不少工作, 功课落下了).
inline constexpr std::u32string_view kWorkFallenBehindOn[] = {U"工作", U"功课", U"课程", U"进度", U"作业", U"学业",
                                                              U"课"};
// 调 (diao4, a note of a perfume) after 前, 中 or 后: what it smells of (前调柑橘, 后调檀香).
inline constexpr std::u32string_view kScentNotes[] = {
    U"柑橘", U"柠檬", U"佛手柑", U"香柠檬", U"葡萄柚", U"橙花", U"玫瑰", U"茉莉", U"檀香", U"雪松", U"麝香", U"琥珀",
    U"香草", U"木质", U"花香", U"果香", U"广藿香", U"铃兰", U"鸢尾", U"胡椒", U"薰衣草", U"沉香", U"乌木", U"皮革",
    U"白茶", U"绿茶", U"栀子", U"桂花", U"百合", U"牡丹", U"小苍兰", U"岩兰草", U"香根草", U"苔藓", U"海洋"};

}  // namespace velarn::frontend::polyphone_words
